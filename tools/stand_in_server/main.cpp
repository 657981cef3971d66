#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>
#include <thread>

#include "device/files.h"
#include "stand_in_server/samples.h"

int main(int argc, char** argv) try {
    int port = 8765;
    stand_in::Samples samples;
    CLI::App parser("Stands in for the publisher's server and the developer's site", "stand_in_server");
    parser.add_option("--port", port, "On 127.0.0.1; 0 takes any free one")->capture_default_str();
    parser.add_option("--games", samples.games, "The length of the more-games list")->check(CLI::Range(0, 1000));
    parser.add_option("--banner-version", samples.bannerVersion, "1: three thumbnails; 2: the carousel");
    CLI11_PARSE(parser, argc, argv);

    // Without an install folder value() throws, and the program ends with status 1.
    render::Studio studio(device::findInstallFolder().value() + "/assets");
    stand_in::Server server(port);
    stand_in::serveSamples(server, studio, samples);
    // Printed in the form of options, with the port really taken, which matters when 0 was asked
    // for.
    std::cout << "--publisher-url " << server.url() << " --site-url " << server.url() << std::endl;
    // Looks for new requests five times a second; each is handed over, and so printed, once.
    for (;; std::this_thread::sleep_for(std::chrono::milliseconds(200))) {
        for (const auto& request : server.takeRequests())
            std::cout << request.target << ' ' << request.body << std::endl;
    }
} catch (const std::exception& error) {
    std::cerr << "stand_in_server: " << error.what() << '\n';
    return 1;
}
