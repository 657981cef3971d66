#pragma once

#include <optional>
#include <set>

#include "engine/clip.h"
#include "serving/rules/ice_cream.h"
#include "support/player.h"

namespace serving {

/// Plays the serving game as a person would: reads the wishes off the bubbles, and takes time over every move.
class Shopkeeper : public support::Player {
public:
    static constexpr double moveMs = 300;

    struct Start {
        int level = 1;
        int coins = 0;
        double slowdown = 0;
    };

    /// Goes as far as the day panel. A progress store given in `setup` takes the place of `start`.
    explicit Shopkeeper(const Start& start, support::Setup setup = {});

    void enterShop();
    /// Presses a panel's button once the panel has come to rest.
    void choose(std::string_view button);
    /// From the day panel through every other to the first frame of play.
    void startDay();
    void waitForClosing();

    /// Taps, and takes a moment.
    void touch(std::string_view path);
    void carry(std::string_view from, std::string_view to) { drag(from, to, moveMs); }

    /// The slot of the unserved customer who has waited longest, once there is one.
    int nextCustomer();
    IceCream wishAt(int slot) const { return read(customer(slot) + ".disp1.ice_mc1", "d"); }
    IceCream read(const std::string& path, std::string_view layerPrefix) const;
    /// Builds it, and returns the path of the place where it then stands.
    std::string build(const IceCream& iceCream);
    void handOver(const std::string& from, int slot);
    /// Gives the next customer what they wish for, and returns the slot.
    int serveNext();
    void serveUntil(int coins);

    int number(std::string_view field) const { return std::stoi(text(field)); }
    int score() const { return number("score_txt"); }
    int total() const { return number("fn_txt"); }
    static std::string customer(int slot) { return engine::numbered("man_mc", slot); }

private:
    void select(std::string_view selector, int kind, std::string_view next, std::string_view previous);

    std::set<std::uint64_t> served_;
};

}  // namespace serving
