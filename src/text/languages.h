#pragma once

#include <span>
#include <string_view>

namespace text {

struct LocLanguage {
    /// Names its documents: "DE" stands for DE.txt.
    std::string_view suffix;
    /// The frame label of its flag. No two languages share one.
    std::string_view iconLabel;
    /// What the store keeps. "EN" and "AR" each stand for two languages.
    std::string_view shortCode;
    std::string_view name;
    /// Its language tag, for case rules and the choice of fonts.
    std::string_view tag;
    /// Points added to every fitted size.
    int sizeTweak = 0;
};

/// In the order of the pick list. The first is the default and the reserve.
std::span<const LocLanguage> languages();

/// The language for a stored or device code such as "FR" or "fr-CA", or else the first. Among languages that share
/// a code the icon label decides, and without one the later wins.
const LocLanguage& findLanguage(std::string_view code, std::string_view iconLabel = {});

}  // namespace text
