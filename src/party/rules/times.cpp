/*
 * Splits seconds into minutes and a remainder without ever forming hours: 3725 seconds become
 * "62:05" or "62:5".
 */
#include "party/rules/times.h"

#include <fmt/core.h>

namespace party {

std::string clockText(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / secondsPerMinute, seconds % secondsPerMinute);
}

std::string recordText(int seconds) {
    return fmt::format("{}:{}", seconds / secondsPerMinute, seconds % secondsPerMinute);
}

}  // namespace party
