/*
 * Keeps party progress as one number and two parallel JSON lists, so a best time is split into
 * minutes and seconds on writing and joined again on reading. A win reads every time back through
 * the tolerant entryOf and rebuilds both lists, which also replaces damaged entries.
 */
#include "party/rules/records.h"

#include <nlohmann/json.hpp>

#include "device/store.h"
#include "party/rules/levels.h"
#include "party/rules/times.h"

namespace party {
namespace {

constexpr auto storeName = "partyMode";
constexpr auto highestKey = "partyLevels";
constexpr auto minutesKey = "minArray";
constexpr auto secondsKey = "secArray";
// Bounds the product in bestTime to 60,000,000, well within an int.
constexpr int mostMinutes = 1'000'000;

/// The lists are indexed by level, after an empty text. An entry that is missing or damaged counts as 0.
int entryOf(const nlohmann::json& list, int level, int highest) {
    if (!list.is_array() || std::ssize(list) <= level || !list[level].is_number()) return 0;
    const double value = list[level].get<double>();
    // The range is checked before the cast, as converting a double that does not fit an int is
    // undefined.
    return value >= 0 && value <= highest ? static_cast<int>(value) : 0;
}

}  // namespace

Records::Records(device::Stores& stores) : store_(stores.open(storeName)) {}

int Records::highestLevel() const {
    return store_.integer(highestKey, 1, lastLevel).value_or(1);
}

int Records::bestTime(int level) const {
    return entryOf(store_.json(minutesKey), level, mostMinutes) * secondsPerMinute +
           entryOf(store_.json(secondsKey), level, secondsPerMinute - 1);
}

void Records::win(int level, int seconds) {
    auto minuteList = nlohmann::json::array({""});
    auto secondList = minuteList;
    for (int each = 1; each <= lastLevel; ++each) {
        int best = bestTime(each);
        // A best of 0 means never won, so it must not count as the faster time.
        if (each == level && (best == 0 || seconds < best)) best = seconds;
        minuteList.push_back(best / secondsPerMinute);
        secondList.push_back(best % secondsPerMinute);
    }
    store_.setJson(minutesKey, minuteList);
    store_.setJson(secondsKey, secondList);
    if (level == highestLevel() && level < lastLevel) store_.setInteger(highestKey, level + 1);
    store_.flush();
}

}  // namespace party
