/*
 * Reads commands from standard input, one to a line, and answers each with a line of JSON until
 * the input ends.
 */
#include <iostream>

#include "engine/log.h"
#include "puppet.h"

int main(int argc, char** argv) try {
    engine::keepStandardStreamsHarmless();
    const shell::CommandLine options = shell::readCommandLine(shell::Program::Puppet, argc, argv);
    if (options.exitStatus) return *options.exitStatus;
    // Declared before the puppet, so it is released after the puppet is gone.
    const device::FolderLock lock(options.settings.dataDir);
    if (lock.heldElsewhere()) {
        engine::debugLine(shell::alreadyRunning);
        return 1;
    }
    puppet::Puppet puppet(options);
    // The flush lets a program at the other end of a pipe wait for each answer.
    for (std::string line; std::getline(std::cin, line);) std::cout << puppet.answer(line) << std::endl;
    return 0;
} catch (const std::exception& error) {
    engine::debugLine(std::string("puppet: ") + error.what());
    return 1;
}
