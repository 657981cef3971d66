/*
 * Runs a web server on the loopback interface in a thread of its own, answers from a table of
 * routes and records what was asked. The constructor returns once the server runs, so its address
 * can be used at once. Requests are served on the library's threads while the owner sets answers
 * and takes requests, so a mutex guards what they share. The destructor first wakes the requests
 * that hang, then stops the server and joins its thread.
 */
#include "stand_in_server/server.h"

#include <httplib.h>
#include <openssl/x509.h>

#include <chrono>
#include <map>
#include <utility>

namespace stand_in {
namespace {

constexpr const char* host = "127.0.0.1";
constexpr const char* contentType = "application/octet-stream";

// Makes a new key and a certificate valid for a day from now. Subject and issuer are the same
// name, which is what makes it self-signed.
std::unique_ptr<httplib::Server> selfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(2048), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    if (!key || !certificate) throw std::runtime_error("cannot make a certificate");
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 60 * 60);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    // Signing comes last, because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    auto server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    if (!server->is_valid()) throw std::runtime_error("cannot speak TLS");
    return server;
}

}  // namespace

struct Server::State {
    std::unique_ptr<httplib::Server> server;
    // Refers to what `server` owns, so it must be declared after it.
    httplib::Server& http;
    std::string scheme;
    int port = 0;
    std::thread listener;

    explicit State(Security security);

    // Guards the members below it, which handlers and the owner's calls both use.
    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;
    int hangsRunOut = 0;

    void serve(const httplib::Request& request, httplib::Response& response) {
        // "/index.php?r=campaign/view" becomes "campaign/view"; another path is its own route.
        const std::string route = request.path == "/index.php" ? request.get_param_value("r") : request.path;
        std::unique_lock lock(mutex);
        // Recorded before a fault sets in, so a request that still hangs can already be taken.
        requests.push_back({.route = route, .target = request.target, .body = request.body});
        // A copy, because the wait below lets go of the mutex and set() may then replace the
        // entry.
        const Answer answer = answers.contains(route) ? answers.at(route) : Answer{.status = 404};
        // The wait releases the mutex, so other requests are served meanwhile. It gives false only
        // when the time ran out with the server still running, and that is what is counted. A
        // released request still gets its answer.
        if (answer.fault == Answer::Fault::Hang &&
            !stopped.wait_for(lock, std::chrono::milliseconds(longestHangMs), [this] { return stopping; }))
            ++hangsRunOut;
        response.status = answer.status;
        if (!answer.location.empty()) response.set_header("Location", answer.location);
        if (answer.fault != Answer::Fault::Reset) return response.set_content(answer.body, contentType);
        // Promises 1000 bytes and then gives up before sending one, so the library drops the
        // connection in the middle of the response.
        response.set_content_provider(1000, contentType, [](auto, auto, httplib::DataSink&) { return false; });
    }
};

Server::State::State(Security security)
    : server(security == Security::SelfSigned ? selfSignedServer() : std::make_unique<httplib::Server>()),
      http(*server),
      scheme(security == Security::SelfSigned ? "https" : "http") {}

Server::Server(int port, Security security) : state_(std::make_unique<State>(security)) {
    httplib::Server& http = state_->http;
    // The handler keeps `this`, which stays valid because a Server can be neither copied nor moved
    // and joins its listener before its state goes.
    const auto serve = [this](const auto& request, auto& response) { state_->serve(request, response); };
    http.Get(".*", serve).Post(".*", serve);
    // An idle connection would hold up the stop.
    http.set_keep_alive_max_count(1).set_tcp_nodelay(true);
    int socket = -1;
    // Called while the socket is being made, in the bind below; it keeps the descriptor for the
    // listen() that follows.
    http.set_socket_options([&socket](int made) { httplib::default_socket_options(socket = made); });
    // The two calls report differently: the first gives the port it took, or a negative number,
    // the second only whether it succeeded. Both are brought to a port or a negative number.
    state_->port = port == 0 ? http.bind_to_any_port(host) : http.bind_to_port(host, port) ? port : -1;
    if (state_->port < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
    // With the library's short queue, a burst of requests would wait a second for their connections.
    listen(socket, SOMAXCONN);
    state_->listener = std::thread([&http] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::yield();
}

Server::~Server() {
    {
        // Set under the mutex, so that a handler between its check of `stopping` and its wait
        // cannot miss the notification.
        const std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    // Must come before the join, which would otherwise wait for the hanging requests to run out
    // their time.
    state_->stopped.notify_all();
    state_->http.stop();
    state_->listener.join();
}

int Server::hangsRunOut() const {
    const std::lock_guard lock(state_->mutex);
    return state_->hangsRunOut;
}

std::string Server::url() const {
    return state_->scheme + "://" + host + ':' + std::to_string(state_->port);
}

// Replaces an earlier answer for the route, and may be called while requests are being served.
void Server::set(const std::string& route, Answer answer) {
    const std::lock_guard lock(state_->mutex);
    state_->answers[route] = std::move(answer);
}

std::vector<Request> Server::takeRequests() {
    const std::lock_guard lock(state_->mutex);
    // Hands over the list and empties it under one lock, so no request is lost or given twice.
    return std::exchange(state_->requests, {});
}

}  // namespace stand_in
