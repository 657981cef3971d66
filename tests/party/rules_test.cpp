/*
 * Tests the party rules without a screen: how targets are drawn at random, and how a dressing
 * judges a run of choices while it remembers what is worn.
 */
#include <gtest/gtest.h>

#include "engine/random.h"
#include "party/rules/dressing.h"

namespace party {
namespace {

TEST(PartyTarget, TheFirstAndLastDesignComeHalfAsOftenAndAnUnusedWrapStaysBare) {
    constexpr int draws = 6000;
    engine::Random random(7);
    std::array<int, 5> counts{};
    for (int i = 0; i < draws; ++i) {
        const Outfit target = drawTarget(levelOf(1), random);
        ++counts.at(target[Kind::Icing]);
        ASSERT_EQ(target[Kind::Wrap], Outfit::bare);
    }
    // Shares by design number, with 0 for bare. Of 6000 draws, designs 1 and 4 expect 1000 each, 2
    // and 3 expect 2000 each, with 120 either way allowed.
    const int sixths[] = {0, 1, 2, 2, 1};
    for (int design = 0; design <= 4; ++design) EXPECT_NEAR(counts[design], sixths[design] * draws / 6, 120) << design;
}

TEST(PartyDressing, JudgesEachChoiceAgainstTheTargetAndWhatIsWorn) {
    Outfit target;
    // Gives each kind its own design: icing 5, topping 6, nuts 7 and wrap 8.
    for (const Kind kind : allKinds) target[kind] = numberOf(kind) + 4;
    const struct {
        Kind kind;
        int design;
        bool accepted, complete;
    } choices[] = {
        {Kind::Topping, 6, false, false},  // No icing yet.
        {Kind::Nuts, 7, false, false},    {Kind::Wrap, 8, true, false},   {Kind::Icing, 5, true, false},
        {Kind::Topping, 6, true, false},  {Kind::Icing, 1, false, false},  // This takes the right icing off again.
        {Kind::Nuts, 7, false, false},    {Kind::Icing, 5, true, false},  {Kind::Nuts, 7, true, true},
    };
    // One dressing takes the choices in order, so each row depends on those before it.
    Dressing dressing(target);
    for (const auto& choice : choices) {
        SCOPED_TRACE(&choice - choices);
        EXPECT_EQ(dressing.choose(choice.kind, choice.design), choice.accepted);
        EXPECT_EQ(dressing.complete(), choice.complete);
    }
}

}  // namespace
}  // namespace party
