#include "engine/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

void dropLine(int /*signal*/) {}

}  // namespace

void debugLine(std::string_view line) {
    // A line may quote a server, whose escape sequences must not reach the terminal.
    std::string plain(line);
    std::ranges::replace_if(
        plain, [](unsigned char byte) { return byte < ' ' && byte != '\n'; }, ' ');
    std::fprintf(stderr, "%s\n", plain.c_str());
}

void debugLogLine(std::string_view line) {
    const char* const wanted = std::getenv("SUGARSWIRL_DEBUG");
    if (wanted && *wanted) debugLine(line);
}

void keepStandardStreamsHarmless() {
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        if (::fcntl(stream, F_GETFD) < 0) ::open("/dev/null", O_RDWR);
    }
    // A handler of its own, not SIG_IGN: what the game starts, such as a browser, gets the usual one back.
    struct sigaction action {};
    action.sa_handler = dropLine;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    struct sigaction former {};
    sigaction(SIGPIPE, nullptr, &former);
    if (former.sa_handler == SIG_DFL) sigaction(SIGPIPE, &action, nullptr);
}

}  // namespace engine
