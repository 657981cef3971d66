/*
 * Pins down the shopping step of each recipe: which products are accepted, how they fly or shake,
 * when list pages turn, how scanning goes and when the step ends. The tests buy by product number,
 * and the answer is read from the sound that follows a tap. `pick` and `scanEverything` wait until
 * their target takes taps, so a test moves through the opening and the page turns without fixed
 * waits. Times are measured on the cook's own clock and compared within two frames.
 */
#include <gmock/gmock.h>

#include "recipes/plays.h"

namespace recipes {
namespace {

using engine::numbered;
using engine::Point;
using testing::ElementsAre;
using testing::IsEmpty;

/// Taps a product as soon as it takes taps, and gives the sounds that answer.
std::vector<std::string> pick(Cook& cook, const std::string& product) {
    cook.waitUntilArmed(product);
    // Drops earlier sounds, so that what is returned answers this tap alone.
    cook.takeEffects();
    cook.tap(product);
    return cook.takeEffects();
}

// Each matcher asks for exactly one sound, so a doubled or extra sound fails as well.
const auto right = ElementsAre("yesobj");
const auto wrong = ElementsAre("noobj");

void buy(Cook& cook, std::initializer_list<int> products) {
    for (const int product : products) EXPECT_THAT(pick(cook, numbered("it", product)), right) << product;
}

bool ticked(const Cook& cook, int row) {
    return cook.node(numbered("panel.panel", row) + ".ti").alpha() == 1;
}

// The condition is looked at as the game's time moves on, so the result can be late by a frame or
// so; callers allow `slack` for it.
double msUntil(Cook& cook, const std::function<bool()>& done) {
    const double start = cook.now();
    cook.waitUntil(done, "the timed event");
    return cook.now() - start;
}

double msUntilStep2(Cook& cook) {
    return msUntil(cook, [&] { return cook.step() == 2; });
}

/// Gives the number of scans; returns as the last one ends.
int scanEverything(Cook& cook, std::string_view button) {
    cook.waitUntilArmed(button);
    int scans = 0;
    // The button must be dead during a scan and armed again after it for the count to go on; the
    // first time it stays dead, everything is scanned.
    for (; cook.armed(button); ++scans) {
        cook.tap(button);
        EXPECT_FALSE(cook.canTouch(button));
        // Frame 1 is where the scanner rests between scans.
        cook.waitUntil([&] { return cook.frame("scaner.sc") == 1; }, "the end of the scan");
    }
    return scans;
}

constexpr double slack = 2 * engine::frameMs;

TEST(Shops, WantOneProductForEachEntryOfTheOpenPage) {
    Cook cook(cone1Course);
    // 2510 ms in all, the last 1800 of them for six entries at 300 each.
    EXPECT_NEAR(msUntil(cook, [&] { return cook.armed("it1"); }), 10 + 500 + 200 + 6 * 300, slack);
    EXPECT_FALSE(cook.sees("backice"));
    EXPECT_THAT(pick(cook, "it37"), wrong) << "it is on the second page";
    EXPECT_THAT(pick(cook, "it49"), wrong) << "it is on no page";
    EXPECT_THAT(pick(cook, "it15"), right);
    // Both products suit one entry, which closes at the pick, while its tick shows only once the
    // product has landed.
    EXPECT_THAT(pick(cook, "it13"), wrong) << "its entry is done from the pick on";
    EXPECT_FALSE(ticked(cook, 3));
    cook.wait(1010);
    EXPECT_TRUE(ticked(cook, 3));
    EXPECT_TRUE(cook.sees("bucket.item3"));
    EXPECT_FALSE(cook.sees("it15"));
    cook.photograph("shop_cone1");

    // With it15 these fill the six entries of the first page.
    buy(cook, {6, 7, 16, 25, 26});
    EXPECT_FALSE(cook.canTouch("it37"));
    // `pick` waits for the product to be armed again, which carries the test over to the second
    // page, where it1 is no longer wanted.
    EXPECT_THAT(pick(cook, "it1"), wrong);
    buy(cook, {37, 48});
    cook.waitUntilArmed("scaner.sc");
    EXPECT_TRUE(cook.node("scaner.sc").contains(cook.stage().input().pick(cook.fingertip())));
    // Six products from the first page and two from the second.
    EXPECT_EQ(scanEverything(cook, "scaner.sc"), 8);
    EXPECT_EQ(cook.frame("scaner.bag"), 10);
    EXPECT_FALSE(cook.canTouch("skipice"));
    EXPECT_NEAR(msUntilStep2(cook), 3000 + 1500, slack);
}

// The second pick comes 3 frames into the first shake. The product still moves 16 frames later and
// rests one frame after that: 3 + 16 + 1 = 20 frames, ten for each pick.
TEST(Shops, ShakeAWrongProductTenFramesForEachPickAndPutItBack) {
    Cook cook(cone1Course);
    const Point place = cook.node("it50").position();
    pick(cook, "it50");
    cook.waitFrames(3);
    pick(cook, "it50");
    cook.waitFrames(16);
    const Point late = cook.node("it50").position();
    cook.waitFrames(1);
    const Point rest = cook.node("it50").position();
    EXPECT_NE(rest, late);
    cook.waitFrames(2);
    EXPECT_EQ(cook.node("it50").position(), rest);
    // 0.71 leaves room for half a unit off on both axes at once, which is about 0.707.
    EXPECT_LT(distance(rest, place), 0.71);
}

TEST(Shops, AProductPressedInFlightIsRefusedButKeepsItsCourse) {
    Cook cook(cone3Course);
    const Point place = cook.node("it8").position();
    pick(cook, "it8");
    cook.waitFrames(2);
    cook.takeEffects();
    cook.tap("it8");
    EXPECT_THAT(cook.takeEffects(), testing::ElementsAre("noobj"));
    // The straight way from the shelf to the product's place in the basket.
    const Point way = cook.node("item2").position() - place;
    for (int frame = 0; frame < 10; ++frame) {
        cook.waitFrames(1);
        const Point gone = cook.node("it8").position() - place;
        // On that line x and y grow in the same ratio, so a shake added to the flight would push x
        // off it.
        ASSERT_NEAR(gone.x, way.x * gone.y / way.y, 0.01);
    }
}

TEST(Shops, TheMarketStartsItsSecondPageUntickedAndScansFromTheBasket) {
    Cook cook(cone2Course);
    buy(cook, {1, 5, 9, 16, 22, 27});
    // The page turn is over only when the panel shows its second frame and a product of that page
    // takes taps.
    cook.waitUntil([&] { return cook.frame("panel") == 2 && cook.armed("it35"); }, "the second page");
    for (const int row : {1, 2, 3}) EXPECT_FALSE(ticked(cook, row));
    buy(cook, {35, 42, 53});
    cook.wait(3100);
    cook.photograph("shop_cone2_checkout");
    EXPECT_EQ(cook.node("store").scaleX(), 2.2);
    // Six products and then three.
    EXPECT_EQ(scanEverything(cook, "bucket1"), 9);
    EXPECT_FALSE(cook.sees("bucket1.item9"));
}

TEST(Shops, SkipDuringTheLastScanSilencesItAndMovesOneStep) {
    Cook cook(cone3Course);
    buy(cook, {7, 8, 17, 18, 29});
    cook.wait(1500);
    cook.photograph("shop_cone3");
    cook.waitUntilArmed("scaner.sc");
    EXPECT_TRUE(cook.node("scaner.sc").contains(cook.stage().input().pick(cook.fingertip())));
    // Five products were bought, so the fifth tap starts the last scan, which skip then cuts into.
    for (int scan = 0; scan < 5; ++scan) cook.tapWhenArmed("scaner.sc");
    cook.waitFrames(12);
    cook.photograph("shop_cone3_scan");
    cook.pressButton("skip");
    cook.takeEffects();
    // The first wait would catch a sound of the broken-off scan, the second a further move from
    // its end: the step must be 2, not 3.
    cook.wait(1400);
    EXPECT_THAT(cook.takeEffects(), IsEmpty());
    cook.wait(7000);
    EXPECT_EQ(cook.step(), 2);
}

TEST(Shops, TheBeachStoreWorksItsMachinesTakesPaymentAndScansSeven) {
    Cook cook(cone4Course);
    EXPECT_NEAR(msUntil(cook, [&] { return cook.frame("rotatemc") == 2; }), 1100, slack);
    cook.waitFor("skipice");
    EXPECT_LT(cook.centreOf("skipice").y, 60);
    buy(cook, {5});
    cook.tap("cupboard.hit1");
    EXPECT_THAT(cook.takeEffects(), ElementsAre("cupopen"));
    // None of these is wanted yet, though 42 and 15 or 35 may look like good buys; each must be
    // refused.
    for (const char* early : {"it42", "it35", "it15", "it23"}) EXPECT_THAT(pick(cook, early), wrong) << early;
    cook.waitUntil([&] { return cook.sees("it4"); }, "the biscuits' return");
    EXPECT_FALSE(cook.sees("it5"));

    // The cow takes no taps until a coin is in.
    EXPECT_FALSE(cook.armed("cow.head"));
    cook.tap("coin");
    cook.wait(1500);
    cook.photograph("shop_cone4_cow");
    cook.tap("cow.head");
    cook.waitFor("it13");
    // A second coin is remembered until the cup is empty and the second page is open.
    cook.tap("coin");
    cook.tap("cow.head");
    EXPECT_EQ(cook.frame("coin.coin"), 2);
    cook.photograph("shop_cone4_milk");
    buy(cook, {13});
    cook.tapWhenArmed("cow.head");
    EXPECT_FALSE(cook.sees("coin"));
    buy(cook, {41, 42, 40});
    EXPECT_THAT(pick(cook, "it23"), wrong);

    // The product lies in the other view and can be reached only after the tap on hit2.
    EXPECT_FALSE(cook.canTouch("it43"));
    cook.wait(1500);
    cook.tap("hit2");
    cook.wait(1100);
    cook.photograph("shop_cone4_bananas");
    EXPECT_TRUE(cook.node("hand_mc").overlaps(cook.node("it45")));
    buy(cook, {43});
    const int face = cook.frame("rotatemc");
    cook.wait(1950);
    EXPECT_EQ(cook.frame("rotatemc"), face);

    // The payment takes four coins, each only once the slot is armed again.
    for (int coin = 0; coin < 4; ++coin) cook.tapWhenArmed("hitm1");
    EXPECT_FALSE(cook.sees("pl"));
    EXPECT_NEAR(msUntil(cook, [&] { return cook.armed("scaner.sc"); }), 3000, slack);
    EXPECT_TRUE(cook.node("scaner.sc").contains(cook.stage().input().pick(cook.fingertip())));
    EXPECT_EQ(scanEverything(cook, "scaner.sc"), 7);
}

TEST(Shops, TheBrownieShopSellsFromOpenCupboardsAndPageByPage) {
    Cook cook(brownieCourse);
    EXPECT_THAT(pick(cook, "it15"), wrong);
    // A product is out of reach while the mark that answers the last wrong pick covers the way.
    EXPECT_FALSE(cook.canTouch("it8")) << "the mark is on its way";
    cook.wait(1400);
    // Products behind a door can't be touched until it has been opened.
    EXPECT_FALSE(cook.canTouch("cu1.it1"));
    for (const char* door : {"zs1", "zs7", "zs3"}) cook.tap(door);
    EXPECT_THAT(pick(cook, "cu1.it2"), right);
    cook.wait(990);
    // The two nodes have different parents, so their places are compared in stage coordinates.
    EXPECT_LT(distance(cook.node("cu1.it2").toStage(), cook.node("panel1").toStage()), 1);
    // No sound at all: unlike a wrong product, this one is not even refused.
    EXPECT_THAT(pick(cook, "cu1.it1"), IsEmpty());
    cook.tap("zs2");
    cook.tap("zs1");
    EXPECT_THAT(cook.takeEffects(), ElementsAre("cupopen", "cupopen"));
    EXPECT_FALSE(cook.sees("cu1.it2"));
    cook.wait(400);
    cook.photograph("shop_brownie");

    EXPECT_THAT(pick(cook, "cu2.it5"), right);
    EXPECT_THAT(pick(cook, "cu3.sa6"), right);
    buy(cook, {8, 15, 22, 30, 36, 44, 47, 50, 65});
    EXPECT_FALSE(cook.canTouch("skipice"));
    EXPECT_NEAR(msUntilStep2(cook), 3500, slack);
}

TEST(Shops, TheCupcakeShopOpensAfterTheDriveAndFillsTheTrolleyInAnyOrder) {
    Cook cook(cupcakeCourse);
    const double untilOpen = msUntil(cook, [&] { return cook.sees("store") && cook.sees("skipcook"); });
    // The drive and the list come one after the other; the last part is eight entries at 500 ms
    // each.
    EXPECT_NEAR(untilOpen, 22 * engine::frameMs + 2500 + 8 * 500, slack);
    buy(cook, {36});
    EXPECT_THAT(pick(cook, "it34"), wrong);
    // The product bought first fills place 8 while place 1 is still empty, so the order of the
    // list does not bind the buyer.
    EXPECT_TRUE(cook.sees("wheel.item8"));
    EXPECT_FALSE(cook.sees("wheel.item1"));
    EXPECT_EQ(cook.node("panel.item8").alpha(), 0.58);
    EXPECT_THAT(pick(cook, "it37"), wrong);
    EXPECT_FALSE(cook.node("it37").glowing());
    buy(cook, {1, 7, 12, 13, 18, 23});
    cook.wait(600);
    cook.photograph("shop_cupcake");
    buy(cook, {28});
    // The eighth and last product, after one and six before it, ends the step 3700 ms later.
    EXPECT_NEAR(msUntilStep2(cook), 700 + 500 + 2500, slack);
}

}  // namespace
}  // namespace recipes
