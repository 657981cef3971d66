#pragma once

#include <string>
#include <string_view>

namespace promo {

/// Whether an address may be fetched: http or https, without blanks or control characters.
bool isWebAddress(std::string_view url);
/// Whether a link may be handed to the system: a web address, or one of an app store.
bool isSafeLink(std::string_view url);

/// A server's address to which a path can be appended.
std::string withoutTrailingSlash(std::string address);

}  // namespace promo
