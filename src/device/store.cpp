/*
 * Holds one JSON object in memory and mirrors it in one file. The constructor loads the file,
 * readers check type and range at each call, and the setters all end in `setJson`, which marks the
 * change and starts a delayed `flush` of the whole object. If loading gives up on the file,
 * `unreadable_` stays set and keeps `flush` from writing.
 */
#include "device/store.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "device/files.h"
#include "engine/log.h"

namespace device {
namespace {

using Json = nlohmann::json;

constexpr double flushDelayMs = 500;
constexpr int deepestNesting = 32;

bool inRange(const Json& value, double lowest, double highest) {
    return value.is_number() && value.get<double>() >= lowest && value.get<double>() <= highest;
}

// A whole number written as 3.0 passes and 3.5 does not. Since the bounds are ints, a value that
// passes also fits `get<int>`.
bool isIntegerIn(const Json& value, int lowest, int highest) {
    return inRange(value, lowest, highest) && std::floor(value.get<double>()) == value.get<double>();
}

/// What the store's file holds, or nothing when the file is there but can be neither read nor set aside.
std::optional<Json> load(const std::string& path) {
    removeLeftovers(path);
    const Contents contents = readContents(path);
    // Neither bytes nor a fault stands for a file that does not exist yet, so the store starts
    // empty and may be written.
    if (!contents.bytes && contents.fault.empty()) return Json::object();
    if (!contents.bytes) {
        engine::debugLine("The store " + path + " cannot be read (" + contents.fault +
                          "); the game plays on without it and leaves the file as it is.");
        return {};
    }
    const auto shallow = [](int depth, Json::parse_event_t, Json&) { return depth <= deepestNesting; };
    // With exceptions off, a syntax error gives a discarded value, which fails `is_object` just as
    // a top-level list does; both count as damage.
    if (Json data = Json::parse(*contents.bytes, shallow, false); data.is_object()) return data;
    const std::string aside = setAside(followLinks(path), ".damaged");
    if (aside.empty()) {
        engine::debugLine("The store " + path + " is damaged and cannot be set aside; the game plays on without it " +
                          "and leaves the file as it is.");
        return {};
    }
    engine::debugLine("The store " + path + " is damaged; it is set aside as " + aside + " and starts empty.");
    return Json::object();
}

}  // namespace

Store::Store(engine::Scope& scope, std::string path) : scope_(scope), path_(std::move(path)) {
    std::optional<Json> data = load(path_);
    unreadable_ = !data;
    data_ = std::make_unique<Json>(data ? std::move(*data) : Json::object());
}

Store::~Store() {
    flush();
}

bool Store::has(const std::string& key) const {
    return data_->contains(key);
}

std::optional<int> Store::integer(const std::string& key, int lowest, int highest) const {
    if (!isIntegerIn(json(key), lowest, highest)) return {};
    return json(key).get<int>();
}

std::optional<double> Store::number(const std::string& key, double lowest, double highest) const {
    if (!inRange(json(key), lowest, highest)) return {};
    return json(key).get<double>();
}

std::optional<bool> Store::flag(const std::string& key) const {
    if (!json(key).is_boolean()) return {};
    return json(key).get<bool>();
}

std::optional<std::string> Store::text(const std::string& key) const {
    if (!json(key).is_string()) return {};
    return json(key).get<std::string>();
}

std::optional<std::vector<int>> Store::integers(const std::string& key, int lowest, int highest) const {
    const Json& list = json(key);
    const auto fits = [&](const Json& value) { return isIntegerIn(value, lowest, highest); };
    if (!list.is_array() || !std::all_of(list.begin(), list.end(), fits)) return {};
    return list.get<std::vector<int>>();
}

// The reference points into the store itself: setting the key later changes what it shows, and
// `clear` leaves it dangling.
const Json& Store::json(const std::string& key) const {
    static const Json missing;
    const auto found = data_->find(key);
    return found == data_->end() ? missing : *found;
}

void Store::setInteger(const std::string& key, int value) {
    setJson(key, value);
}

void Store::setNumber(const std::string& key, double value) {
    // Stores 3.0 as the integer 3. Below 1e15 `llround` is exact and cannot overflow; infinity and
    // NaN fail the comparison and stay doubles.
    const bool whole = std::abs(value) < 1e15 && std::floor(value) == value;
    setJson(key, whole ? Json(std::llround(value)) : Json(value));
}

void Store::setFlag(const std::string& key, bool value) {
    setJson(key, value);
}

void Store::setText(const std::string& key, const std::string& value) {
    setJson(key, value);
}

void Store::setIntegers(const std::string& key, const std::vector<int>& value) {
    setJson(key, value);
}

void Store::setJson(const std::string& key, const Json& value) {
    // The `has` test matters for null: a missing key also reads as null, so without it setting
    // null on a new key would pass for no change.
    if (has(key) && json(key) == value) return;
    (*data_)[key] = value;
    changed_ = true;
    // A running timer is not restarted, so steady changes cannot put the write off.
    if (!pendingFlush_.active()) pendingFlush_ = scope_.after(flushDelayMs, [this] { flush(); });
}

void Store::clear() {
    data_->clear();
    changed_ = true;
    flush();
}

void Store::flush() {
    pendingFlush_.cancel();
    if (!changed_ || unreadable_) return;
    // Invalid UTF-8 is replaced, where the default handler would throw. After a failed write no
    // new timer starts: the next attempt comes with the next change, `flush` or the destructor.
    changed_ = !writeFile(path_, data_->dump(1, ' ', false, Json::error_handler_t::replace) + '\n');
    if (changed_) engine::debugLine("Could not write " + path_);
}

Store& Stores::open(const std::string& name) {
    return stores_.try_emplace(name, scope_, folder_ + '/' + name + ".json").first->second;
}

void Stores::flush() {
    for (auto& [name, store] : stores_) store.flush();
}

}  // namespace device
