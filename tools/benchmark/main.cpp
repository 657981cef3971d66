// Plays through the whole game and prints how fast and how large it is:
//
//   build/benchmark frames [TOUR]   the cost of each picture at 1920 x 1080
//   build/benchmark memory          memory and the share of a core at 1280 x 768, over ten rounds
//   build/benchmark fetching        the longest frame while a request meets each fault of a server
//   xvfb-run -s '-screen 0 1280x768x24' build/benchmark window [PROGRAM]
//                                   the real game (or another build of it): launch, memory, and the share of a core
//                                   on the title and on two still screens

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "device/http.h"
#include "process.h"
#include "render/renderer.h"
#include "stand_in_server/server.h"
#include "support/assets.h"
#include "support/scene.h"
#include "tours.h"

namespace benchmark {
namespace {

/// The time that pictures take: all that happened since the one before, the scripted player's
/// own looking included, and the drawing.
struct Costs {
    std::vector<float> ms;
    double worst = 0;
    std::string worstPlace;
    double gameMs = 0;

    /// Of all threads.
    double busyMs = 0;

    double percentile(double share) {
        const auto at = ms.begin() + static_cast<std::ptrdiff_t>(static_cast<double>(ms.size()) * share);
        std::nth_element(ms.begin(), at, ms.end());
        return *at;
    }
};

Costs measure(const Tour& tour, int width, int height) {
    render::Renderer renderer(support::studio(), width, height);
    Costs costs;
    double last = 0;
    const auto spectator = [&](const support::Player& player) {
        renderer.draw(player.stage().root());
        const double now = realMs();
        // The first picture belongs to the launch.
        const double cost = last > 0 ? now - last : 0;
        costs.ms.push_back(static_cast<float>(cost));
        costs.gameMs = player.now();
        if (cost > costs.worst) {
            costs.worst = cost;
            costs.worstPlace = fmt::format("{} {} at {:.0f} ms", player.page(), player.piece(), player.now());
        }
        renderer.catchUp();
        last = realMs();
    };
    const double before = busyMs(getpid());
    tour.play({.spectator = spectator});
    costs.busyMs = busyMs(getpid()) - before;
    return costs;
}

void printFrames(const std::string& only) {
    fmt::print("{:10} {:>8} {:>8} {:>8} {:>8}  (ms at 1920 x 1080)\n", "tour", "pictures", "median", "99th", "worst");
    Costs all;
    for (const Tour& tour : tours()) {
        if (!only.empty() && tour.name != only) continue;
        Costs costs = measure(tour, 1920, 1080);
        fmt::print("{:10} {:8} {:8.2f} {:8.2f} {:8.1f}  {}\n", tour.name, costs.ms.size(), costs.percentile(0.5),
                   costs.percentile(0.99), costs.worst, costs.worstPlace);
        all.ms.insert(all.ms.end(), costs.ms.begin(), costs.ms.end());
        all.worst = std::max(all.worst, costs.worst);
    }
    if (!all.ms.empty())
        fmt::print("{:10} {:8} {:8.2f} {:8.2f} {:8.1f}\n", "all", all.ms.size(), all.percentile(0.5),
                   all.percentile(0.99), all.worst);
}

void printMemory() {
    constexpr int rounds = 10;
    for (int round = 1; round <= rounds; ++round) {
        for (const Tour& tour : tours()) {
            const Costs costs = measure(tour, 1280, 768);
            if (round == 1)
                fmt::print("{:10} {:4.1f}% of a core, peak so far {:.1f} MiB\n", tour.name,
                           100 * costs.busyMs / costs.gameMs, memoryOf(getpid(), "VmHWM"));
        }
        fmt::print("after round {:2}: {:.1f} MiB resident, peak {:.1f} MiB\n", round, memoryOf(getpid(), "VmRSS"),
                   memoryOf(getpid(), "VmHWM"));
        std::fflush(stdout);
    }
}

/// Asking, and each frame until the answer comes, as the loop runs them: none may wait for the network.
void printFetching() {
    using Fault = stand_in::Answer::Fault;
    stand_in::Server server;
    server.set("/hang", {.fault = Fault::Hang});
    server.set("/reset", {.body = "a start", .fault = Fault::Reset});
    server.set("/big", {std::string(2000, 'x')});
    server.set("/moved", {.status = 301, .location = "/big"});
    const std::pair<const char*, device::HttpRequest> requests[] = {
        {"a hang", {.url = server.url() + "/hang", .timeoutMs = 300}},
        {"a reset", {.url = server.url() + "/reset"}},
        {"too long", {.url = server.url() + "/big", .mostBytes = 1000}},
        {"a redirect", {.url = server.url() + "/moved"}},
        {"no server", {.url = "http://127.0.0.1:1/"}},
    };
    fmt::print("{:12} {:>8} {:>8} {:>8}  (ms)\n", "request", "frames", "longest", "answer");
    support::Scene scene;
    device::Http http(scene.stage);
    for (const auto& [name, request] : requests) {
        bool answered = false;
        const double began = realMs();
        http.send(scene.scope, request, [&](const device::HttpResponse&) { answered = true; });
        double longest = realMs() - began;
        int frames = 0;
        for (; !answered; ++frames) {
            const double frameBegan = realMs();
            scene.waitFrames(1);
            longest = std::max(longest, realMs() - frameBegan);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        fmt::print("{:12} {:8} {:8.2f} {:8.1f}\n", name, frames, longest, realMs() - began);
    }
}

/// Where the player clicks on the way from the title to the recipe menu, as the game headless shows it.
std::vector<Stop> stillScreens() {
    support::Player player;
    player.toTitle();
    player.waitFor("play_btn");
    const engine::Point play = player.pointOn("play_btn");
    player.tap(play);
    player.waitFor("cooking_btn");
    const engine::Point cooking = player.pointOn("cooking_btn");
    return {{.name = "title", .settleMs = 12000},
            {.name = "mode select", .click = play},
            {.name = "recipe menu", .click = cooking}};
}

void printWindow(std::string program) {
    if (program.empty()) program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("sugarswirl");
    const auto figures = watchWindow(program, stillScreens());
    fmt::print("first picture after {:.0f} ms, peak {:.1f} MiB\n", figures.firstPictureMs, figures.peakMiB);
    for (const StopFigures& stop : figures.stops)
        fmt::print("{:12} {:4.2f}% of a core, {:.1f} MiB resident\n", stop.name, 100 * stop.busyShare,
                   stop.residentMiB);
}

}  // namespace
}  // namespace benchmark

int main(int argc, char** argv) try {
    support::library().keepEverything(false);
    const std::string what = argc > 1 ? argv[1] : "";
    if (what.empty() || what == "frames") benchmark::printFrames(argc > 2 ? argv[2] : "");
    if (what.empty() || what == "memory") benchmark::printMemory();
    if (what == "window") benchmark::printWindow(argc > 2 ? argv[2] : "");
    if (what == "fetching") benchmark::printFetching();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "benchmark: {}\n", error.what());
    return 1;
}
