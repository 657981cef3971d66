#pragma once

#include <string>

namespace promo {

/// `text`, unless it is empty.
inline std::string orElse(const std::string& text, const char* otherwise) {
    return text.empty() ? otherwise : text;
}

}  // namespace promo
