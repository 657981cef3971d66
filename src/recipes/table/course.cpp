// Chocolate cake cones.

#include "recipes/table/course.h"

#include "recipes/steps/shops/cupboard_shop.h"
#include "recipes/table/baking_step.h"
#include "recipes/table/batter_step.h"
#include "recipes/table/cooling_step.h"
#include "recipes/table/cups_step.h"
#include "recipes/table/dressing_step.h"
#include "recipes/table/egg_step.h"
#include "recipes/table/feast_step.h"
#include "recipes/table/knife_step.h"
#include "recipes/table/mixer_step.h"
#include "recipes/table/slicing_step.h"
#include "recipes/table/stove_step.h"

namespace recipes::table {
namespace {

// A table row stores this as a plain function pointer, so Kind has to be constructible from a
// TableHost& alone. A step whose constructor takes a StepHost&, such as EggStep, fits as well.
template <class Kind>
std::unique_ptr<Step> make(TableHost& host) {
    return std::make_unique<Kind>(host);
}

// The shop needs its own maker because its constructor takes data besides the host. The data is
// static: it is built on the first call and then outlives the steps made from it.
std::unique_ptr<Step> makeShop(TableHost& host) {
    static const CupboardShop::Data shop{
        .clip = "recipes/table/shop#shop",
        .list = {{{1, 3}, {4, 5}, {6, 8}, {9, 16}, {17, 21}}, {{22, 25}, {26, 29}, {30, 35}, {36, 40}}},
        .cupboards =
            {{.name = "cu1", .opener = "zs11", .closer = "zs21", .products = {"it1", "it2", "it3"}},
             {.name = "cu2", .opener = "zs1", .closer = "zs2", .products = {"it4", "it5", "it6", "it7", "it8"}}},
        .wanted = {9, 40},
        .neverWanted = {41, 50},
        .keepTheirSize = {1, 2, 3, 5},
        .introMs = 1000,
        .introHidesButtons = false,
    };
    return std::make_unique<CupboardShop>(host, shop);
}

// A row's place gives the step number, and the number in `piece` does not follow it: step 2 is
// Table.Table7. A row too many fails to compile, but a missing one would leave a last entry whose
// `make` is null.
constexpr std::array<Course, lastStep> courses{{
    {.piece = "Table.Table1", .make = makeShop},
    {.piece = "Table.Table7", .make = make<KnifeStep>},
    {.piece = "Table.Table14", .make = make<EggStep>},
    {.piece = "Table.Table2", .make = make<MixerStep>},
    {.piece = "Table.Table10", .make = make<StoveStep>},
    {.piece = "Table.Table11", .make = make<SlicingStep>},
    {.piece = "Table.Table8", .make = make<CupsStep>, .interlude = Interlude::AdScreenCountedTwice},
    {.piece = "Table.Table3", .make = make<BatterStep>, .interlude = Interlude::None},
    {.piece = "Table.Table4", .make = make<BakingStep>},
    {.piece = "Table.Table5", .make = make<CoolingStep>, .needsMicrophone = true},
    {.piece = "Table.Table12", .make = make<CreamStep>},
    {.piece = "Table.Table13", .make = make<SyrupStep>, .interlude = Interlude::None},
    {.piece = "Table.Table6", .make = make<FeastStep>, .interlude = Interlude::None},
}};

}  // namespace

// Step 1 is index 0 and step 13 is index 12. Number 0 wraps to a huge index, so at() throws for it
// just as it does for 14.
const Course& course(int number) {
    return courses.at(static_cast<std::size_t>(number - 1));
}

}  // namespace recipes::table
