#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/scope.h"

namespace device {

/// A local key-value store: one JSON object in one file. A change reaches the disk within a second.
/// A value of the wrong type, or outside the range that its reader gives, counts as missing.
class Store {
public:
    /// A file that does not parse is set aside as "<path>.damaged", or "<path>.damaged-2" and so on where an earlier
    /// one lies, and the store starts empty. A file that is there but cannot be read (no permission, a folder, a pipe
    /// or a device, a failing disk, more than 64 MiB) or set aside is never written over: the store starts empty and
    /// keeps its changes in memory.
    Store(engine::Scope& scope, std::string path);
    ~Store();

    bool has(const std::string& key) const;
    std::optional<int> integer(const std::string& key, int lowest, int highest) const;
    std::optional<double> number(const std::string& key, double lowest, double highest) const;
    std::optional<bool> flag(const std::string& key) const;
    std::optional<std::string> text(const std::string& key) const;
    std::optional<std::vector<int>> integers(const std::string& key, int lowest, int highest) const;
    /// Any value; null when the key is missing.
    const nlohmann::json& json(const std::string& key) const;

    void setInteger(const std::string& key, int value);
    void setNumber(const std::string& key, double value);
    void setFlag(const std::string& key, bool value);
    void setText(const std::string& key, const std::string& value);
    void setIntegers(const std::string& key, const std::vector<int>& value);
    void setJson(const std::string& key, const nlohmann::json& value);

    /// Empties the store, on the disk too but for a file that could not be read.
    void clear();
    /// Writes pending changes now. If the disk refuses, they stay pending.
    void flush();

private:
    engine::Scope& scope_;
    std::string path_;
    std::unique_ptr<nlohmann::json> data_;
    bool changed_ = false;
    bool unreadable_ = false;
    engine::Task pendingFlush_;
};

/// The stores of one app, by name.
class Stores {
public:
    Stores(engine::Stage& stage, std::string folder) : scope_(stage), folder_(std::move(folder)) {}

    /// The same store every time.
    Store& open(const std::string& name);
    void flush();

private:
    engine::Scope scope_;
    std::string folder_;
    std::map<std::string, Store> stores_;
};

}  // namespace device
