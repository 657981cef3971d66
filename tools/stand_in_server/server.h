#pragma once

#include <memory>
#include <string>
#include <vector>

namespace stand_in {

struct Answer {
    /// A hang holds the request until the server stops, or for `Server::longestHangMs`.
    enum class Fault { None, Hang, Reset };

    std::string body;
    int status = 200;
    /// Where a redirect leads.
    std::string location;
    Fault fault = Fault::None;
};

struct Request {
    std::string route;
    /// Path and query as they were sent.
    std::string target;
    /// The form of a POST.
    std::string body;
};

/// The publisher's server and the developer's site in one, on the loopback interface.
/// A route is the `r` of "/index.php?r=", or else a path; one without an answer gives 404.
class Server {
public:
    enum class Security { Plain, SelfSigned };

    /// Far longer than any test runs, even on a slow machine: a client that waited for a hang to end is told by
    /// `hangsRunOut`, not by the time that it took.
    static constexpr int longestHangMs = 120000;

    /// Port 0 takes any free one. Throws when it cannot listen. A self-signed server speaks HTTPS with a certificate
    /// for 127.0.0.1 that it makes itself and that nobody trusts.
    explicit Server(int port = 0, Security security = Security::Plain);
    ~Server();

    std::string url() const;
    void set(const std::string& route, Answer answer);
    /// Those that came since the last call.
    std::vector<Request> takeRequests();
    /// How many hanging requests were held for the whole of `longestHangMs`.
    int hangsRunOut() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace stand_in
