/*
 * Sends real requests through device::Http to a server run by the test and looks at both ends: the
 * answers that reach the callback and the requests that the server saw. Answers are delivered
 * while frames run, so send() keeps frames going until one arrives or the time is up. Failed
 * requests too are expected to answer, with ok false, unless their scope has ended. The server
 * also counts the hangs that ran their full time, which tells a client that let go from one that
 * just waited.
 */
#include "device/http.h"

#include <curl/curl.h>
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "stand_in_server/server.h"
#include "support/scene.h"

namespace {

using device::HttpRequest;
using device::HttpResponse;
using Fault = stand_in::Answer::Fault;
using Clock = std::chrono::steady_clock;

/// Longer than the server holds a hanging request: only a client that never answers runs out of it.
constexpr auto longerThanAHang = std::chrono::milliseconds(2 * stand_in::Server::longestHangMs);

struct Fetching : testing::Test, support::Scene {
    /// Runs frames until the answer comes. It never comes within the asking itself.
    std::vector<HttpResponse> send(HttpRequest request) {
        std::vector<HttpResponse> answers;
        http.send(scope, request, [&](const HttpResponse& response) { answers.push_back(response); });
        EXPECT_THAT(answers, testing::IsEmpty());
        for (const auto end = Clock::now() + longerThanAHang; answers.empty() && Clock::now() < end;) {
            waitFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Gives a second, unwanted answer the chance to show up, since callers count exactly one.
        waitFrames(10);
        return answers;
    }
    std::string at(const std::string& route) { return server.url() + route; }

    // Declared first and so destroyed last: http is gone before its server is.
    stand_in::Server server;
    device::Http http{stage};
};

TEST_F(Fetching, EveryFaultEndsTheRequestOnceOnALaterFrame) {
    // Both this body and a usual /etc/passwd hold "root:", so the check for it below notices a
    // fetch by another scheme.
    server.set("/secret", {"root:x:0:0"});
    server.set("/hang", {.fault = Fault::Hang});
    server.set("/reset", {.body = "a start", .fault = Fault::Reset});
    server.set("/big", {std::string(2000, 'x')});
    server.set("/error", {.body = "sorry", .status = 500});
    server.set("/to_file", {.status = 302, .location = "file:///etc/passwd"});
    server.set("/to_ftp", {.status = 302, .location = "ftp://127.0.0.1/secret"});
    const HttpRequest requests[] = {
        {.url = at("/hang"), .timeoutMs = 300},
        {.url = at("/reset")},
        {.url = at("/big"), .mostBytes = 1000},
        {.url = at("/error")},
        {.url = at("/to_file")},
        {.url = at("/to_ftp")},
        {.url = "file:///etc/passwd"},
        {.url = "gopher://127.0.0.1/secret"},
        {.url = "http://127.0.0.1:1/"},
    };
    for (const HttpRequest& request : requests) {
        SCOPED_TRACE(request.url);
        const auto answers = send(request);
        ASSERT_THAT(answers, testing::SizeIs(1));
        EXPECT_FALSE(answers[0].ok);
        EXPECT_THAT(answers[0].body, testing::Not(testing::HasSubstr("root:")));
    }
    // The request's own time limit ended it, not the server.
    EXPECT_EQ(server.hangsRunOut(), 0);
}

TEST_F(Fetching, FieldsGoInTheirOrderEncodedAndAFollowedRedirectAnswers) {
    server.set("/moved", {.status = 301, .location = "/here"});
    server.set("/here", {"arrived"});
    const auto answers = send({.url = at("/moved?r=a/b"), .fields = {{"z", "a b&c=d"}, {"a", "ü,"}}});
    ASSERT_THAT(answers, testing::SizeIs(1));
    EXPECT_TRUE(answers[0].ok);
    EXPECT_EQ(answers[0].body, "arrived");
    send({.url = at("/form"), .fields = {{"id_game", "7/8"}, {"device_id", "é"}}, .post = true});
    const auto seen = server.takeRequests();
    ASSERT_THAT(seen, testing::SizeIs(3));
    // The query that was already there stays as written, and the fields follow it in the given
    // order, z before a. Their bytes are percent-encoded: ü is C3 BC in UTF-8. The redirect's own
    // request, /here, is seen[1].
    EXPECT_EQ(seen[0].target, "/moved?r=a/b&z=a%20b%26c%3Dd&a=%C3%BC%2C");
    EXPECT_EQ(seen[2].body, "id_game=7%2F8&device_id=%C3%A9");
}

/// What a client that trusts anyone would get.
std::string fetchedTrustingAnyone(const std::string& url) {
    std::string body;
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 0L);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    // curl_easy_setopt() is variadic, so the + is needed to turn the lambda into a plain function
    // pointer. Returning another count than the bytes that came would make curl abort.
    curl_easy_setopt(
        easy, CURLOPT_WRITEFUNCTION, +[](char* data, std::size_t, std::size_t count, void* to) {
            static_cast<std::string*>(to)->append(data, count);
            return count;
        });
    curl_easy_perform(easy);
    curl_easy_cleanup(easy);
    return body;
}

TEST_F(Fetching, AServerWithACertificateThatNobodyVouchesForIsRefused) {
    stand_in::Server impostor(0, stand_in::Server::Security::SelfSigned);
    impostor.set("/policy", {"the impostor's policy"});
    const std::string url = impostor.url() + "/policy";
    // Shows first that the server does answer, so the refusal below cannot be put down to a dead
    // server.
    ASSERT_EQ(fetchedTrustingAnyone(url), "the impostor's policy");
    const auto answers = send({.url = url});
    ASSERT_THAT(answers, testing::SizeIs(1));
    EXPECT_FALSE(answers[0].ok);
    EXPECT_EQ(answers[0].body, "");
}

TEST_F(Fetching, AnEndedScopeHearsNothingAndHoldsNothingUp) {
    server.set("/hang", {.fault = Fault::Hang});
    // This stands outside the block, as a callback that came after the scope's end would still
    // write to it.
    bool heard = false;
    {
        engine::Scope asker(stage);
        // Only the end of the scope can end it before the server lets go of it.
        const HttpRequest request{.url = at("/hang"), .timeoutMs = 2 * stand_in::Server::longestHangMs};
        http.send(asker, request, [&](const HttpResponse&) { heard = true; });
        waitFrames(5);
    }
    // A wait of 0 leaves no time to finish: the request must be gone with its scope.
    EXPECT_TRUE(http.waitUntilIdle(0));
    waitFrames(5);
    EXPECT_EQ(server.hangsRunOut(), 0);
    EXPECT_FALSE(heard);
}

}  // namespace
