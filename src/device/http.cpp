/*
 * Runs HTTP requests without blocking the frame loop. A request becomes a transfer on one shared
 * curl multi handle, which is polled on every frame. A finished transfer is delivered at once,
 * unless it succeeded and has a `read` step: then its body first goes through that step on another
 * thread, one transfer at a time, and a later poll delivers it. Ending a transfer, by delivery or
 * earlier, takes it off the handle and out of the in-flight list.
 */
#include "device/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <future>

#include "engine/owned.h"
#include "engine/stage.h"

namespace device {
namespace {

constexpr long mostConnectionsAHost = 4;
/// A list of icons on a thousand hosts must not use up the descriptors that saving needs.
constexpr long mostConnections = 16;
constexpr int idleWaitMs = 20;

std::string encoded(const std::string& text) {
    const engine::Owned<char, curl_free> escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
    return escaped ? escaped.get() : "";
}

// Fields a = "x y" and b = "1&2" give "a=x%20y&b=1%262", so a value can't break the form apart.
std::string formOf(const HttpRequest& request) {
    std::string form;
    for (const auto& [name, value] : request.fields)
        form += (form.empty() ? "" : "&") + encoded(name) + '=' + encoded(value);
    return form;
}

}  // namespace

struct Http::Client {
    engine::Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    /// From the start of a request until its answer is delivered.
    std::vector<Transfer*> inFlight;
    /// One answer is read at a time. It outlives its transfer, so that ending that never waits.
    std::future<void> reading;
    // Weak, so that a transfer ended while its body is being read can go; its result is then
    // dropped.
    std::weak_ptr<engine::Job> beingRead;
};

struct Http::Transfer : engine::Job {
    // Shared, so that the multi handle outlives the transfer's own handle. Being declared before
    // `easy`, it is also released after it.
    std::shared_ptr<Client> client;
    engine::Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
    std::size_t mostBytes = 0;
    HttpResponse response;
    std::function<void(const std::string&)> read;
    std::function<void(const HttpResponse&)> done;

    void configure(const HttpRequest& request) {
        const std::string form = formOf(request);
        std::string url = request.url;
        if (request.post) {
            // curl copies the form here, as it does the URL below, so both locals may go once this
            // returns. No size is set, so curl measures the text itself, which works because
            // encoding leaves no zero bytes in it.
            curl_easy_setopt(easy.get(), CURLOPT_COPYPOSTFIELDS, form.c_str());
        } else if (!form.empty()) {
            url += (url.find('?') == std::string::npos ? '?' : '&') + form;
        }
        mostBytes = request.mostBytes;
        curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy.get(), CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy.get(), CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy.get(), CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy.get(), CURLOPT_MAXREDIRS, 5L);
        // The library's defaults, stated so that nothing turns them off.
        curl_easy_setopt(easy.get(), CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy.get(), CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT_MS, request.timeoutMs);
        // Keeps curl from using signals for its timeouts, which does not suit a program with
        // several threads.
        curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
        // Otherwise ending a request would wait for its name look-up.
        curl_easy_setopt(easy.get(), CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, this);
    }

    static std::size_t receive(char* data, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than offered makes curl fail the transfer. With a limit of 10 and 8
        // bytes held, a block of 3 is refused whole and the answer is not ok; a block of 2 still
        // fits.
        if (transfer.response.body.size() + count > transfer.mostBytes) return 0;
        transfer.response.body.append(data, count);
        return count;
    }

    void arrive(CURLcode result) {
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &response.status);
        // curl reports success for a 404 too, so the status decides as well: 204 / 100 is 2 and
        // passes, 404 / 100 is 4 and does not.
        response.ok = result == CURLE_OK && response.status / 100 == 2;
        if (!awaitsReader()) deliver();
    }

    // Turns false once `pollReader` has taken `read` away, so no transfer is picked for reading
    // twice.
    bool awaitsReader() const { return response.ok && read; }

    void deliver() {
        // Ending may drop the last other owner, yet `done` and the response it is given are
        // members of this transfer.
        const auto self = shared_from_this();
        end();
        if (done) done(response);
    }

    void ended() override {
        curl_multi_remove_handle(client->multi.get(), easy.get());
        std::erase(client->inFlight, this);
    }
};

Http::Http(engine::Stage& stage) : scope_(stage) {}

Http::~Http() = default;

engine::Task Http::send(engine::Scope& scope, const HttpRequest& request,
                        std::function<void(const HttpResponse&)> done) {
    return start(scope, request, {}, std::move(done));
}

engine::Task Http::start(engine::Scope& scope, const HttpRequest& request, std::function<void(const std::string&)> read,
                         std::function<void(const HttpResponse&)> done) {
    if (!client_) {
        client_ = std::make_shared<Client>();
        curl_multi_setopt(client_->multi.get(), CURLMOPT_MAX_HOST_CONNECTIONS, mostConnectionsAHost);
        curl_multi_setopt(client_->multi.get(), CURLMOPT_MAX_TOTAL_CONNECTIONS, mostConnections);
        // Registered once, with the client, so `poll` can rely on `client_` being there.
        scope_.eachFrame([this] { poll(); });
    }
    const auto transfer = std::make_shared<Transfer>();
    transfer->client = client_;
    transfer->read = std::move(read);
    transfer->done = std::move(done);
    transfer->configure(request);
    curl_multi_add_handle(client_->multi.get(), transfer->easy.get());
    // A bare pointer that owns nothing: `ended` must erase it before the transfer is destroyed.
    client_->inFlight.push_back(transfer.get());
    return scope.own(transfer);
}

bool Http::waitUntilIdle(int mostMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(mostMs);
    while (client_ && !client_->inFlight.empty()) {
        // Checked once a round, before waiting, so the call can overrun the limit by a wait and
        // whatever the callbacks take. Requests that callbacks start are waited for too.
        if (std::chrono::steady_clock::now() > deadline) return false;
        if (client_->reading.valid()) {
            // The network still moves on during a long read, as each wait is at most 20 ms and
            // `poll` follows it.
            client_->reading.wait_for(std::chrono::milliseconds(idleWaitMs));
        } else {
            curl_multi_poll(client_->multi.get(), nullptr, 0, idleWaitMs, nullptr);
        }
        poll();
        scope_.stage().settle();
    }
    return true;
}

void Http::poll() {
    if (client_->inFlight.empty()) return;
    int count = 0;
    curl_multi_perform(client_->multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(client_->multi.get(), &count)) {
        // Looked up afresh for each message, because a delivery erases from the list and its
        // callback may start or end other transfers.
        const auto transfer =
            std::ranges::find(client_->inFlight, message->easy_handle, [](Transfer* one) { return one->easy.get(); });
        if (message->msg == CURLMSG_DONE && transfer != client_->inFlight.end())
            (*transfer)->arrive(message->data.result);
    }
    pollReader();
}

void Http::pollReader() {
    if (client_->reading.valid()) {
        if (client_->reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        client_->reading.get();
        // Runs `done` on the polling thread, and only if the transfer was not ended during the
        // read.
        if (const auto job = client_->beingRead.lock(); job && job->live()) static_cast<Transfer&>(*job).deliver();
    }
    const auto next = std::ranges::find_if(client_->inFlight, &Transfer::awaitsReader);
    if (next == client_->inFlight.end()) return;
    Transfer& transfer = **next;
    client_->beingRead = transfer.weak_from_this();
    // The launch policy matters: a deferred task would never report ready to the zero wait above.
    // The body is moved into the task, so `done` must not count on finding it in the response
    // after a read.
    client_->reading =
        std::async(std::launch::async, std::exchange(transfer.read, {}), std::move(transfer.response.body));
}

}  // namespace device
