#pragma once

#include <functional>
#include <memory>
#include <string>

#include "device/device.h"
#include "engine/graphics.h"

namespace promo {

/// The road to the publisher's server. Without an address no request leaves, and one that fails is dropped.
class PublisherServer {
public:
    using Fields = decltype(device::HttpRequest::fields);
    using Picture = std::shared_ptr<const engine::Image>;

    /// `address` is the server's own or that of its API.
    PublisherServer(engine::Stage& stage, device::Http& http, const std::string& address);

    void get(std::string_view route, Fields fields, std::function<void(const std::string& answer)> done = {});
    void post(std::string_view route, Fields fields);

    std::string iconUrl(const std::string& name) const { return address_ + "/images/uploads/" + name; }
    /// `done` runs only if a PNG or JPEG picture came. Neither of its sides is longer than `longestSide`.
    engine::Task fetchPicture(engine::Scope& scope, const std::string& url, int longestSide,
                              std::function<void(Picture)> done);

private:
    std::string apiUrl(std::string_view route) const;

    device::Http& http_;
    std::string address_;
    engine::Scope scope_;
};

/// Who is reporting, as every report says.
struct Reporter {
    int masterId = 0;
    std::string deviceId;
};

}  // namespace promo
