#pragma once

#include "engine/node.h"
#include "engine/scope.h"

namespace recipes::table {

/// A press anywhere on the table that is held long enough cuts when it is released. A shorter one is answered by
/// a picture of the gesture.
class HoldToCut {
public:
    struct Handlers {
        /// A release while this is false goes unnoticed, and the press counts on until the next one.
        std::function<bool()> ready = [] { return true; };
        engine::Action cut;
    };

    HoldToCut(engine::Scope& owner, engine::Node& table, const engine::Node& item)
        : scope_(owner), listening_(owner), table_(table), item_(item) {}

    void start(Handlers handlers);
    void stop() { listening_.clear(); }

private:
    void release();
    void showTryHint();

    engine::Scope scope_;
    engine::Scope listening_;
    engine::Node& table_;
    const engine::Node& item_;
    Handlers handlers_;
    bool timing_ = false;
    int framesHeld_ = 0;
};

}  // namespace recipes::table
