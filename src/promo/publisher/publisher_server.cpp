/*
 * Sends requests to one server and fetches pictures from web addresses. The constructor cuts the
 * address down to its root, on which apiUrl builds the URL of a request. The outcome comes back
 * through callbacks: `get` passes on the body of a good response, `post` logs a failure, and
 * fetchPicture has the bytes decoded before `done` is called.
 */
#include "promo/publisher/publisher_server.h"

#include "engine/log.h"
#include "engine/stage.h"
#include "promo/json_reader.h"
#include "promo/links.h"

namespace promo {
namespace {

constexpr std::string_view apiPath = "/index.php?r=";
constexpr std::size_t largestPicture = 2 << 20;

}  // namespace

// An API address is cut where apiPath begins, so `root/index.php?r=list` leaves `root`. If apiPath
// does not occur, find gives npos and substr keeps the whole address.
PublisherServer::PublisherServer(engine::Stage& stage, device::Http& http, const std::string& address)
    : http_(http), address_(withoutTrailingSlash(address.substr(0, address.find(apiPath)))), scope_(stage) {}

std::string PublisherServer::apiUrl(std::string_view route) const {
    return std::string(address_).append(apiPath).append(route);
}

void PublisherServer::get(std::string_view route, Fields fields, std::function<void(const std::string&)> done) {
    if (address_.empty()) return;
    http_.send(scope_, {.url = apiUrl(route), .fields = std::move(fields), .mostBytes = largestAnswer},
               [done = std::move(done)](const device::HttpResponse& response) {
                   // `done` is empty by default, and calling an empty std::function would throw.
                   if (response.ok && done) done(response.body);
               });
}

void PublisherServer::post(std::string_view route, Fields fields) {
    if (address_.empty()) return;
    http_.send(scope_, {.url = apiUrl(route), .fields = std::move(fields), .post = true, .mostBytes = largestAnswer},
               [](const device::HttpResponse& response) {
                   if (!response.ok) engine::debugLine("[KivLantor] a report did not arrive");
               });
}

engine::Task PublisherServer::fetchPicture(engine::Scope& scope, const std::string& url, int longestSide,
                                           std::function<void(Picture)> done) {
    if (address_.empty() || !isWebAddress(url)) return {};
    const auto decode = [&graphics = scope_.stage().graphics(), longestSide](const std::string& bytes) {
        return graphics.decodePicture(bytes, longestSide);
    };
    const auto arrived = [url, done = std::move(done)](const std::optional<Picture>& picture) {
        // The optional can be empty and the pointer in it can be null, so both are tested before
        // `done` gets a picture.
        picture&&* picture ? done(*picture) : engine::debugLine("Error: no picture at " + url);
    };
    return http_.fetch<Picture>(scope, {.url = url, .mostBytes = largestPicture}, decode, arrived);
}

}  // namespace promo
