#pragma once

#include <string>

namespace party {

inline constexpr int secondsPerMinute = 60;

/// As the clock shows it: 65 seconds are "01:05".
std::string clockText(int seconds);
/// As best times are shown: 65 seconds are "1:5".
std::string recordText(int seconds);

}  // namespace party
