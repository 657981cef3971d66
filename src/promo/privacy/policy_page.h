#pragma once

#include <string>
#include <vector>

#include "engine/text_field.h"

// The text of the privacy policy, on its way from the site to the panel.

namespace promo {

/// Anything shorter than 3000 characters is an error page.
bool isPolicyPage(std::string_view html);
/// Takes out the page's indentation and line breaks, and keeps its body.
std::string cleanPolicyPage(std::string html);

/// Bold and orange, as the links of the panel and the consent bar are.
engine::TextSpan linkSpan(std::size_t begin, std::size_t end, std::string target);

/// The page in pieces that stand one below the other, each small enough to be drawn as one picture.
std::vector<engine::RichText> policyBlocks(std::string_view html);

}  // namespace promo
