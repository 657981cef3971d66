#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scope.h"

namespace device {

struct HttpRequest {
    std::string url;
    /// Names and values, in this order and encoded: the body of a POST, or the end of a GET's query.
    std::vector<std::pair<std::string, std::string>> fields;
    bool post = false;
    /// A longer answer is a failure.
    std::size_t mostBytes = 4 << 20;
    long timeoutMs = 15000;
};

struct HttpResponse {
    /// A whole answer with a 2xx status came.
    bool ok = false;
    long status = 0;
    std::string body;
};

/// HTTP and HTTPS only, also in redirects, with certificates verified. It never blocks a frame.
class Http {
public:
    explicit Http(engine::Stage& stage);
    ~Http();

    /// `done` runs once, on a later frame, unless the scope ends the request first.
    engine::Task send(engine::Scope& scope, const HttpRequest& request, std::function<void(const HttpResponse&)> done);
    /// For an answer that takes too long to read within a frame. `read` makes something of a good answer's body on
    /// another thread, so it must touch nothing of the game. `done` gets that, or nothing when the request failed.
    template <class Result>
    engine::Task fetch(engine::Scope& scope, const HttpRequest& request, std::function<Result(const std::string&)> read,
                       std::function<void(std::optional<Result>)> done) {
        const auto result = std::make_shared<std::optional<Result>>();
        return start(
            scope, request, [result, read = std::move(read)](const std::string& body) { *result = read(body); },
            [result, done = std::move(done)](const HttpResponse&) { done(std::move(*result)); });
    }
    /// Blocks until nothing is in flight, delivering the answers; false when the time ran out.
    bool waitUntilIdle(int mostMs);

private:
    struct Client;
    struct Transfer;

    engine::Task start(engine::Scope& scope, const HttpRequest& request, std::function<void(const std::string&)> read,
                       std::function<void(const HttpResponse&)> done);
    void poll();
    void pollReader();

    engine::Scope scope_;
    /// Made by the first request, since starting the library takes time and memory.
    std::shared_ptr<Client> client_;
};

}  // namespace device
