/*
 * Plays shifts at the factory through a Worker and checks them by what the screen, the sound and
 * the store show afterwards. A test starts in the timed mode (t1, the default) or the free one
 * (t2), confirms parts at the four machines, then waits for a verdict or for the carrier. The
 * queue moves up once a verdict is out, so an order that is needed later has to be read before
 * that.
 */
#include <gmock/gmock.h>

#include <random>

#include "factory/worker.h"

namespace factory {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Two items a machine let the orders differ, which the tests on a wrong cup and on whose order is
// shown depend on. Level 30 gives the target of 1200 that one of them expects.
constexpr auto stocked = R"({"levels":30,"score":0,"c1":[1,2],"c2":[1,3],"c3":[1,2],"c4":[1,2]})";
constexpr auto greatJob = "GREAT JOB!";
// Item 1 at each machine: cup, flavour, cream, topping. A new player's customers are expected to
// want just this, so tests without a store make it without reading the order.
constexpr Sundae plain{{1, 1, 1, 1}};

/// Which of the status panel's six checks show, as "110000".
std::string checks(const Worker& worker) {
    std::string shown;
    for (int n = 1; n <= 6; ++n) shown += worker.sees(engine::numbered("ipanel1_mc.s", n)) ? '1' : '0';
    return shown;
}

/// Likewise, which of its six marks are confirmed.
std::string marks(const Worker& worker) {
    std::string shown;
    for (int n = 1; n <= 6; ++n) shown += worker.frame(engine::numbered("ipanel1_mc.p", n)) == 2 ? '1' : '0';
    return shown;
}

TEST(FactoryShift, AMatchedCupEarnsThePointsOfItsItems) {
    // With this seed the first customer asks for flavour 3, cream 1 and topping 2 in cup 1.
    Worker worker(R"({"levels":1,"score":0,"c1":[1],"c2":[1,3],"c3":[1],"c4":[1,2]})");
    worker.start();
    const Sundae wish = worker.read("hh1");
    ASSERT_EQ(wish, (Sundae{{1, 3, 1, 2}}));
    worker.make(wish);
    EXPECT_EQ(worker.awaitVerdict(), greatJob);
    EXPECT_EQ(worker.read("dopen_mc.made"), wish);
    EXPECT_EQ(worker.text("cont1_mc._mc._txt"), "55");
    EXPECT_EQ(worker.text("score_txt"), "55/40");
    worker.wait(500);
    EXPECT_TRUE(worker.node("cont1_mc").children().empty());
}

TEST(FactoryShift, AWrongCupCostsNothingAndMovesTheQueueOn) {
    Worker worker(stocked);
    worker.start();
    Sundae wrong = worker.read("hh1");
    // Topping has items 1 and 2 in stock, so 3 minus one gives the other. The cup is wrong in that
    // part alone.
    wrong[Machine::Topping] = 3 - wrong[Machine::Topping];
    const Sundae second = worker.read("hh2");
    worker.make(wrong);

    EXPECT_EQ(worker.awaitVerdict(), "WRONG");
    worker.wait(500);
    EXPECT_EQ(worker.text("score_txt"), "0/1200");
    EXPECT_EQ(worker.read("hh1"), second);
    EXPECT_EQ(worker.read("ipanel_mc.ss1"), second);
    // Orders 1 to 6 stood in the queue; with order 1 gone it holds 2 to 7, and the sixth place
    // shows 7.
    EXPECT_EQ(worker.text("ipanel_mc.ss6.cup_txt"), "7");
    worker.make(second);
    EXPECT_EQ(worker.awaitVerdict(), greatJob);
}

TEST(FactoryShift, WithSixCardsOutAPressShowsTheWaitSignUntilTheVerdict) {
    Worker worker;
    worker.start("t2");
    // Five finished cups and the card now open make six, which fills the queue, so the next press
    // must be refused without a click.
    for (int card = 1; card <= 5; ++card) worker.make(plain);
    worker.takeEffects();
    worker.confirm(Machine::Cup);
    EXPECT_GT(worker.frame("waitmc"), 1);
    EXPECT_THAT(worker.takeEffects(), Not(Contains("click")));

    // A card completed before the queue has moved must not upset the numbers.
    worker.awaitVerdict();
    // Bare taps, without the half second that confirm() waits before each, so that order 6 is
    // complete while order 1 is still leaving.
    for (const auto* button : {"c1", "c2", "c3", "c4"}) worker.tap(std::string("bgClip1.") + button);
    for (int order = 2; order <= 6; ++order) EXPECT_EQ(worker.awaitVerdict(), greatJob) << order;
    worker.make(plain);
    EXPECT_EQ(worker.awaitVerdict(), greatJob);
}

TEST(FactoryShift, EachClickSoundsOnItsOwnChannelUnlessMuted) {
    Worker worker;
    worker.start("t2");
    worker.takeEffects();
    worker.tap("bgClip1.c1");
    // Only a frame apart, the second click would cut the first if they shared a channel.
    worker.waitFrames(1);
    worker.tap("bgClip1.c2");
    EXPECT_THAT(worker.takeEffects(), testing::ElementsAre("click", "click"));
    EXPECT_EQ(worker.device().audio().cuts("click"), 0);

    worker.tap("mute_mc");
    worker.tap("bgClip1.c3");
    EXPECT_THAT(worker.takeEffects(), Not(Contains("click")));
    worker.tap("mute_mc");
    worker.tap("bgClip1.c4");
    EXPECT_THAT(worker.takeEffects(), Contains("click"));
}

TEST(FactoryShift, NoTimingOfPressesStallsTheLine) {
    Worker worker;
    worker.start("t2");
    // The engine gives the same numbers on each run, but how the distributions turn them into
    // buttons and frames is up to the standard library, so another library plays another sequence.
    std::mt19937 random(3);
    std::uniform_int_distribution button(1, 4);
    std::uniform_int_distribution frames(0, 14);
    int waitSigns = 0;
    for (int press = 0; press < 3000; ++press) {
        worker.tap(engine::numbered("bgClip1.c", button(random)));
        if (worker.frame("waitmc") > 1) ++waitSigns;
        worker.waitFrames(frames(random));
    }
    // With no wait sign at all, the presses would never have met a full queue and the test would
    // have missed its hardest case.
    EXPECT_GT(waitSigns, 0);
    EXPECT_GT(std::stoi(worker.text("hh1.cup_txt")), 100);

    // However the presses fell, the cards that are out are made and judged as ever.
    worker.waitUntil([&] { return !worker.sees("hh6.glow"); }, "room for a card", 60000);
    const int next = std::stoi(worker.text("ticket.cup_txt"));
    worker.make(plain);
    // Once the front customer's number is past the card's, that card has been judged: for card
    // 140, hh1 has to show 141 or more.
    worker.waitUntil([&] { return std::stoi(worker.text("hh1.cup_txt")) > next; }, "the last card's verdict", 120000);
}

TEST(FactoryShift, EachStationWaitsForItsPartAndTheStatusPanelTellsWhere) {
    Worker worker;
    worker.start("t2");
    const std::pair<Machine, const char*> stops[] = {
        {Machine::Cup, "111000"}, {Machine::Flavour, "111100"}, {Machine::Cream, "111110"}};
    for (const auto& [machine, reached] : stops) {
        worker.confirm(machine);
        worker.wait(20000);
        EXPECT_EQ(checks(worker), reached);
    }
    EXPECT_EQ(marks(worker), "111110");
    worker.confirm(Machine::Topping);
    EXPECT_EQ(checks(worker), "000000");
    EXPECT_EQ(worker.awaitVerdict(), greatJob);
}

TEST(FactoryShift, TouchingTheCarrierShowsItsOrderWhilePressesGoToTheNewest) {
    Worker worker(stocked);
    worker.start("t2");
    // If these two orders were alike, the reads below could not tell which of them is shown.
    ASSERT_NE(worker.read("hh1"), worker.read("hh3"));
    worker.make(plain);
    worker.make(plain);
    EXPECT_EQ(worker.read("cc1"), worker.read("hh3"));
    EXPECT_EQ(checks(worker), "000000");

    worker.tap("movmac.hit");
    EXPECT_EQ(worker.frame("ipanel1_mc"), 1);
    EXPECT_EQ(checks(worker), "110000");
    EXPECT_EQ(marks(worker), "111111");
    EXPECT_EQ(worker.read("cc1"), worker.read("hh1"));
    EXPECT_EQ(worker.read("ipanel1_mc.cup_mc"), worker.read("hh1"));
    EXPECT_EQ(worker.read("ticket"), worker.read("hh3"));
    worker.wait(1000);
    worker.tap("ipanel1_mc.cl_btn");
    worker.wait(1000);

    worker.make(plain);
    EXPECT_EQ(worker.frame("ipanel1_mc"), 4);
    worker.waitUntil([&] { return worker.frame("movmac") == 5; }, "the carrier to take the second cup");
    EXPECT_EQ(checks(worker), "000000") << "the fourth cup has not started";

    // Cream can be confirmed ahead of cup and flavour, and then the fifth mark shows alone.
    worker.confirm(Machine::Cream);
    worker.tap("icone1_btn");
    EXPECT_EQ(marks(worker), "000010");
    EXPECT_EQ(worker.read("ipanel1_mc.cup_mc"), worker.read("hh4"));
}

TEST(FactoryShift, TheStatusPanelOfATouchedCupLeavesWithIt) {
    Worker worker;
    worker.start("t2");
    worker.make(plain);
    worker.waitFor("movs.flas");
    worker.tap("movs.cupss");
    EXPECT_EQ(checks(worker), "111100");
    worker.awaitVerdict();
    EXPECT_EQ(checks(worker), "111111");
    EXPECT_GT(worker.node("ipanel1_mc").x(), 0);
    worker.wait(800);
    EXPECT_EQ(worker.node("ipanel1_mc").x(), -800);
    EXPECT_EQ(marks(worker), "000000");

    worker.tap("movmac.hit");
    EXPECT_EQ(worker.text("ipanel1_mc.cup_txt"), "2") << "the judged order has no card any more";
    EXPECT_EQ(marks(worker), "111111");
}

TEST(FactoryShift, AnItemIsBoughtForOneMachineWithEnoughCashInTheTimedMode) {
    // 99 is one short of the price, and 100 buys the item in the timed mode only, where it leaves
    // 100 - 100 = 0.
    const struct {
        int cash;
        const char* mode;
        bool bought;
    } cases[] = {{99, "t1", false}, {100, "t2", false}, {100, "t1", true}};
    for (const auto& [cash, mode, bought] : cases) {
        SCOPED_TRACE(std::to_string(cash) + " in " + mode);
        Worker worker(R"({"levels":2,"score":)" + std::to_string(cash) + "}");
        worker.start(mode);
        worker.openTray(Machine::Flavour);
        worker.tap("panel_mc.a2");
        EXPECT_EQ(worker.text("targets_txt"), std::to_string(bought ? 0 : cash));
        EXPECT_EQ(worker.frame("bgClip1.ins2"), 1);
        if (bought) {
            EXPECT_THAT(worker.stored("tamso"), HasSubstr(R"("c2":[1,2])"));
        }

        // The purchase must come back from the store, and for flavour alone: the cream tray still
        // shows item 2 as not bought.
        worker.restart();
        worker.start();
        worker.openTray(Machine::Flavour);
        EXPECT_EQ(worker.frame("panel_mc.a2"), bought ? 2 : 1);
        worker.openTray(Machine::Cream);
        EXPECT_EQ(worker.frame("panel_mc.a2"), 1);
    }
}

TEST(FactoryShift, TheFreeModeHasNoClockAndSwitchesToTheTimedMode) {
    Worker worker;
    worker.start("t2");
    worker.make(plain);
    worker.awaitVerdict();
    EXPECT_TRUE(worker.node("cont1_mc").children().empty());
    worker.wait(60000);
    EXPECT_FALSE(worker.sees("time_txt"));

    worker.make(plain);
    worker.tap("arcade_btn");
    worker.wait(2000);
    EXPECT_EQ(worker.text("time_txt"), "38");
    worker.tap("menu1_btn");
    EXPECT_EQ(worker.page(), "startPage");
    // This is enter() and not start(), which would close the very help panel that is looked for
    // here.
    worker.enter();
    EXPECT_TRUE(worker.canTouch("inp.clo"));
}

}  // namespace
}  // namespace factory
