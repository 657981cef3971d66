#include <gmock/gmock.h>

#include "recipes/plays.h"

namespace recipes {
namespace {

class WholeRecipe : public testing::TestWithParam<Course> {};

TEST_P(WholeRecipe, IsPlayedFromTheSelectToAgain) {
    // With no progress stored, a locked recipe is opened by watching its video.
    Cook cook(GetParam(), 1, {.stores = {{"levels", "{}"}}});
    for (int number = 1; number <= GetParam().steps; ++number) {
        ASSERT_EQ(cook.step(), number);
        cook.playStep();
    }
    EXPECT_EQ(cook.page(), "selectPage");
}

INSTANTIATE_TEST_SUITE_P(, WholeRecipe, testing::ValuesIn(allCourses), testing::PrintToStringParamName());

}  // namespace
}  // namespace recipes
