/*
 * Accepts an address by the scheme before its first "://", and refuses it if any byte is a blank
 * or a control character.
 */
#include "promo/links.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

namespace promo {
namespace {

bool hasScheme(std::string_view url, std::initializer_list<std::string_view> schemes) {
    if (std::ranges::any_of(url, [](unsigned char byte) { return byte <= ' ' || byte == 0x7f; })) return false;
    const auto end = url.find("://");
    if (end == std::string_view::npos) return false;
    const auto lower = [](unsigned char byte) { return std::tolower(byte); };
    return std::ranges::any_of(
        schemes, [&](std::string_view scheme) { return std::ranges::equal(url.substr(0, end), scheme, {}, lower); });
}

}  // namespace

bool isWebAddress(std::string_view url) {
    return hasScheme(url, {"http", "https"});
}

bool isSafeLink(std::string_view url) {
    return isWebAddress(url) || hasScheme(url, {"market", "itms", "itms-apps", "amzn", "samsungapps"});
}

std::string withoutTrailingSlash(std::string address) {
    while (address.ends_with('/')) address.pop_back();
    return address;
}

}  // namespace promo
