#include <gmock/gmock.h>

#include "recipes/bowl_plays.h"
#include "recipes/overlay.h"
#include "table/chef.h"

namespace {

using engine::Point;
using recipes::Cook;

constexpr Point anywhere{900, 250};

TEST(Background, LiftsTheFingerThatHoldsAMixerAndTheMixWaitsForIt) {
    const struct {
        const recipes::Course& course;
        int step;
    } mixes[] = {{recipes::cone1Course, 2}, {recipes::cone2Course, 2}, {recipes::cone2Course, 4}};
    for (const auto& [course, step] : mixes) {
        SCOPED_TRACE(testing::Message() << course << " step " << step);
        Cook cook(course, step);
        recipes::followBowlUntil(cook, [&] { return cook.overlay() == static_cast<int>(recipes::Overlay::HoldMixer); });
        cook.wait(200);
        const int before = cook.frame("bowl");
        cook.press(anywhere);
        cook.wait(500);
        const int mixed = cook.frame("bowl");
        EXPECT_GT(mixed, before);

        cook.visitBackground(5000);
        EXPECT_EQ(cook.step(), step);
        EXPECT_EQ(cook.frame("bowl"), mixed);
        EXPECT_THAT(cook.device().audio().effects(), testing::Not(testing::Contains("Mixer")));
        // The finger's own release, long after, is heard by nobody; the resume dialog takes the next tap.
        cook.release(anywhere);
        cook.tap("resume_ui");
        cook.wait(500);
        EXPECT_EQ(cook.frame("bowl"), mixed);

        cook.press(anywhere);
        cook.wait(500);
        EXPECT_GT(cook.frame("bowl"), mixed) << "a new hold mixes on";
        cook.release(anywhere);
    }
}

TEST(Background, EndsTheHoldOfTheCooksKnifeWithoutACut) {
    const Point table{640, 480};
    table::Chef chef(2);
    chef.tap(chef.hinted());
    chef.waitUntil([&] { return chef.sees("arrow_mc"); }, "the knife");
    chef.takeEffects();
    chef.press(table);
    chef.waitFrames(6);
    chef.visitBackground(5000);
    chef.release(table);
    chef.tap("resume_ui");
    EXPECT_THAT(chef.takeEffects(), testing::Not(testing::Contains("cut1")));
    chef.tap(table);
    chef.waitFrames(2);
    EXPECT_THAT(chef.takeEffects(), testing::Not(testing::Contains("cut1"))) << "a quick tap after the return";
    chef.wait(engine::Input::doubleTapMs);
    chef.hold(12);
    EXPECT_THAT(chef.takeEffects(), testing::Contains("cut1")) << "a new hold";
}

}  // namespace
