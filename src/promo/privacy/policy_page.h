#pragma once

#include <string>
#include <vector>

#include "engine/text_field.h"

namespace promo {

/// The text of the privacy policy, on its way from the site to the panel.
struct PolicyPage {
    static PolicyPage of(std::string html);
    /// Takes out the answer's indentation and line breaks, and keeps its body. One of fewer than 3000 characters is
    /// an error page, and gives no blocks.
    static PolicyPage ofAnswer(const std::string& answer);

    std::string html;
    /// Pieces that stand one below the other, each small enough to be laid out and drawn within a frame.
    std::vector<engine::RichText> blocks;
};

/// Bold and orange, as the links of the panel and the consent bar are.
engine::TextSpan linkSpan(std::size_t begin, std::size_t end, std::string target);

}  // namespace promo
