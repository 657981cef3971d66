#include <gmock/gmock.h>

#include <fmt/core.h>

#include <functional>
#include <memory>
#include <utility>

#include "factory/worker.h"
#include "party/decorator.h"
#include "play/carrier.h"
#include "recipes/bowl_plays.h"
#include "serving/shopkeeper.h"
#include "table/chef.h"

namespace {

using engine::Point;
using support::Player;

constexpr double awayMs = 1000;

using Take = std::function<std::unique_ptr<Player>()>;
using Landed = std::function<std::string(const Player&)>;

/// A carrier of the game, from the moment its thing is in hand with the finger down.
struct Carry {
    std::string_view name;
    /// Makes the player, and takes the thing into the hand.
    Take take;
    /// Where a release would land the thing, at this moment: some targets move.
    std::function<Point(const Player&)> target;
    /// Where a release lands it nowhere.
    Point beside;
    /// What a landing changes, as the screen shows it.
    Landed landed;
    /// The thing carried, whose place tells whether a miss sent it home; none where a press carries nothing.
    std::string_view thing;
};

/// The frames of the clips named `prefix` and a number, from 1 to `count`.
Landed framesOf(std::string_view prefix, int count) {
    return [prefix, count](const Player& player) {
        std::string frames;
        for (int number = 1; number <= count; ++number) {
            frames += fmt::format("{} ", player.frame(engine::numbered(prefix, number)));
        }
        return frames;
    };
}

/// The frame of one clip, under a word that names it.
Landed frameOf(std::string_view word, std::string_view path) {
    return [word, path](const Player& player) { return fmt::format("{} {}", word, player.frame(path)); };
}

/// Where the thing is after what the finger did, once a flight home is over, and what has landed.
std::string outcome(Player& player, const Carry& carry) {
    player.wait(play::Carrier::flightMs + 100);
    const engine::Node* dragged = player.stage().input().dragged();
    const engine::Node* thing = carry.thing.empty() ? nullptr : player.find(carry.thing);
    std::string where = "gone";
    if (dragged) {
        where = "in hand";
    } else if (thing && thing->shown()) {
        where = fmt::format("at {:.0f}, {:.0f}", thing->position().x, thing->position().y);
    }
    return where + "; landed: " + carry.landed(player);
}

/// Takes what is in hand towards `to`, over six frames, with the button held.
void glide(Player& player, const std::function<Point()>& to) {
    const Point from = player.stage().input().position();
    for (int frame = 1; frame <= 6; ++frame) {
        player.move(from + (to() - from) * (frame / 6.0));
        player.waitFrames(1);
    }
}

/// At a step of a recipe, the press on the item once it listens.
Take cookTaking(const recipes::Course& course, int step, std::string_view item) {
    return [&course, step, item] {
        auto player = std::make_unique<recipes::Cook>(course, step);
        player->pickUp(item);
        return player;
    };
}

/// At a step of the cook recipe, the press where the hint hand points.
Take chefTakingHinted(int step) {
    return [step] {
        auto player = std::make_unique<table::Chef>(step);
        player->press(player->hinted());
        return player;
    };
}

/// On a day of the serving game, from its first frame of play.
Take shopkeeperTaking(int day, std::function<void(serving::Shopkeeper&)> take) {
    return [day, take = std::move(take)] {
        auto player = std::make_unique<serving::Shopkeeper>(serving::Shopkeeper::Start{.level = day});
        player->startDay();
        take(*player);
        return player;
    };
}

std::function<Point(const Player&)> centreOf(std::string_view path) {
    return [path](const Player& player) { return player.centreOf(path); };
}

/// A carry into a recipe's bowl.
Carry intoTheBowl(std::string_view name, Take take, std::string_view thing) {
    return {.name = name,
            .take = std::move(take),
            .target = centreOf("bowlhit"),
            .beside = {1000, 200},
            .landed = frameOf("bowl", "bowl"),
            .thing = thing};
}

const Carry carries[] = {
    intoTheBowl(
        "the shared hand, by a snap-back drop: cone recipe 2 step 4",
        [] {
            auto player = std::make_unique<recipes::Cook>(recipes::cone2Course, 4);
            recipes::followBowlUntil(*player, [&] { return player->armed("item1"); });
            player->pickUp("item1");
            return player;
        },
        "item1"),
    intoTheBowl("the shared hand, kept in hand: an egg of cone recipe 3 step 2",
                cookTaking(recipes::cone3Course, 2, "egg2"), "egg"),
    {.name = "the moving tray: brownie step 4",
     .take = cookTaking(recipes::brownieCourse, 4, "cups_mc"),
     .target = centreOf("muffin_mc.cup1"),
     .beside = {1100, 680},
     .landed = framesOf("muffin_mc.cup", 6),
     .thing = "cup"},
    {.name = "a topping onto cup 1: brownie step 8",
     .take = cookTaking(recipes::brownieCourse, 8, "cone1"),
     .target = centreOf("cup1.hh"),
     .beside = {640, 740},
     .landed = framesOf("cup", 4),
     .thing = "cone1"},
    {.name = "the table engine, by a snap-back drop: the cook recipe's step 4",
     .take = chefTakingHinted(4),
     .target = centreOf("mixer_mc.hit_mc"),
     .beside = {1100, 650},
     .landed = frameOf("mixer", "mixer_mc"),
     .thing = "egg_mc"},
    {.name = "the table engine, kept in hand: a paper cup of the cook recipe's step 7",
     .take = chefTakingHinted(7),
     .target = centreOf("muffin_mc.cup6.hit_mc"),
     .beside = {1100, 650},
     .landed = framesOf("muffin_mc.cup", 6),
     .thing = "cupFitDrag"},
    {.name = "the first choice of the feast: the cook recipe's step 13",
     .take =
         [] {
             auto player = std::make_unique<table::Chef>(13);
             player->wait(2100);
             player->tap("clip1");
             player->wait(1300);
             player->press(player->pointOn("change_mc.mc1"));
             return player;
         },
     .target = centreOf("tray6_mc.cone1"),
     .beside = {640, 100},
     .landed = frameOf("cone", "tray6_mc.cone1.mc1"),
     .thing = "fruit_mc"},
    {.name = "the serving game's hand, an ice cream to the customer: day 1",
     .take = shopkeeperTaking(1,
                              [](serving::Shopkeeper& player) {
                                  const std::string place = player.build({});
                                  player.nextCustomer();
                                  player.press(player.pointOn(place));
                              }),
     // Where the first customer stands.
     .target =
         [](const Player&) {
             return Point{540, 260};
         },
     .beside = {640, 420},
     .landed = [](const Player& player) { return player.text("score_txt"); },
     .thing = "iceCream"},
    {.name = "the serving game's hand, a cone to the machine: day 1",
     .take = shopkeeperTaking(1, [](serving::Shopkeeper& player) { player.press(player.pointOn("cone_mc")); }),
     .target = centreOf("machin.mac.hit"),
     .beside = {640, 420},
     .landed = [](const Player& player) { return fmt::format("cone {}", player.sees("machin.cn1")); },
     .thing = "level1.c1"},
    {.name = "the serving game's hand, nuts onto an ice cream on the tray: day 5",
     .take = shopkeeperTaking(5,
                              [](serving::Shopkeeper& player) {
                                  player.carry(player.build({}), "hole1");
                                  player.press(player.pointOn("nut1"));
                              }),
     .target = centreOf("ic1"),
     .beside = {640, 420},
     .landed =
         [](const Player& player) {
             return fmt::format("nuts {}", dynamic_cast<const serving::Shopkeeper&>(player).read("ic1", "g").nuts);
         },
     .thing = "level1.spp1"},
    {.name = "the factory, which carries nothing: a press held on a machine's button",
     .take =
         [] {
             auto player = std::make_unique<factory::Worker>();
             player->start();
             player->press(player->pointOn("bgClip1.b2"));
             return player;
         },
     .target = centreOf("bgClip1.c1"),
     .beside = {640, 420},
     .landed = framesOf("ipanel1_mc.p", 6)},
    {.name = "party mode, which carries nothing: a press held on a design",
     .take =
         [] {
             auto player = std::make_unique<party::Decorator>(support::Setup{
                 .settings = {.ads = shell::AdOffer::Off}, .stores = {{"partyMode", R"({"partyLevels":1})"}}});
             player->tap("playGame_btn");
             player->awaitRound();
             player->openPage(party::Kind::Icing);
             // The icing that the target shows, which stays on the cone.
             player->press(player->pointOn(engine::numbered("clips_mc.icing", player->wanted(party::Kind::Icing))));
             return player;
         },
     .target =
         [](const Player& player) {
             const int worn = dynamic_cast<const party::Decorator&>(player).worn(party::Kind::Icing);
             return player.centreOf(engine::numbered("clips_mc.icing", worn == 1 ? 2 : 1));
         },
     .beside = {640, 700},
     .landed =
         [](const Player& player) {
             return fmt::format("icing {}", dynamic_cast<const party::Decorator&>(player).worn(party::Kind::Icing));
         }},
};

/// What a release beside the target leaves.
std::string missBeside(const Carry& carry) {
    const auto twin = carry.take();
    glide(*twin, [&] { return carry.beside; });
    twin->release(carry.beside);
    return outcome(*twin, carry);
}

/// Each carrier is cut off over its target by the game's leaving, lifts the finger there after the return, and taps
/// the resume dialog where it lies over the target. One twin lets go beside the target; another plays the same
/// without the leaving, so that the release, or the tap, lands the thing.
TEST(CutOffCarry, IsAMissInEveryCarrierAsAReleaseBesideTheTarget) {
    for (const Carry& carry : carries) {
        SCOPED_TRACE(carry.name);
        const std::string miss = missBeside(carry);
        const auto hit = carry.take();
        glide(*hit, [&] { return carry.target(*hit); });
        hit->wait(awayMs);
        hit->release(carry.target(*hit));
        hit->tap(carry.target(*hit));
        ASSERT_NE(outcome(*hit, carry), miss) << "the target takes the thing";

        const auto player = carry.take();
        glide(*player, [&] { return carry.target(*player); });
        player->device().setActive(false);
        player->wait(awayMs);
        player->device().setActive(true);
        player->release(carry.target(*player));
        const Point target = carry.target(*player);
        ASSERT_TRUE(player->node("resume_ui").contains(player->stage().input().pick(target)));
        player->tap(target);
        EXPECT_FALSE(player->sees("resume_ui"));
        EXPECT_EQ(outcome(*player, carry), miss);
    }
}

/// The back key, with the finger down over the target, asks whether to leave; the finger is lifted over that
/// dialog, and No is tapped.
TEST(CutOffCarry, IsNoDropWhereTheLeaveDialogTakesTheFinger) {
    for (const Carry& carry : carries) {
        SCOPED_TRACE(carry.name);
        const std::string miss = missBeside(carry);
        const auto player = carry.take();
        glide(*player, [&] { return carry.target(*player); });
        player->device().pressKey(device::Key::Back, 0);
        player->wait(awayMs);
        const Point target = carry.target(*player);
        ASSERT_TRUE(player->node("leaveui").contains(player->stage().input().pick(target)));
        player->release(target);
        player->tap("leaveui_no");
        EXPECT_FALSE(player->sees("leave_ui"));
        EXPECT_EQ(outcome(*player, carry), miss);
    }
}

}  // namespace
