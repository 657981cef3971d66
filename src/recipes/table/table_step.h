#pragma once

#include "recipes/step.h"
#include "recipes/table/table_engine.h"
#include "recipes/table/table_host.h"

namespace recipes::table {

/// A step of the cook recipe that has a progress bar and carries things with the table engine.
class TableStep : public Step {
protected:
    TableStep(TableHost& host, std::string_view document);

    /// Steps arm themselves a moment after they appear.
    void whenReady(engine::Action arm);
    /// Makes a clip and puts it into the hand.
    void carryNew(std::string_view document, std::string name, std::function<void(engine::Node&)> dropped);
    /// Where the hint hand stands for its fingertip to rest on `spot`, from the origin of the lowest-numbered of the
    /// six places of `holder` that `free` accepts. One of them must be.
    engine::Point freePlaceHint(const engine::Node& holder, std::string_view prefix,
                                const std::function<bool(engine::Clip& place)>& free, engine::Point spot = {}) const;

    engine::Clip& bar_;
    TableEngine engine_;
};

/// The lowest-numbered of the six places of `holder` that is free and whose drop area the item overlaps; 0 when
/// there is none. A place without a drop area is tested as a whole.
int firstFreePlace(const engine::Node& item, const engine::Node& holder, std::string_view prefix,
                   const std::function<bool(engine::Clip& place)>& free);

/// The frames of a place.
inline constexpr int vacant = 1;
inline constexpr int occupied = 2;

inline bool isEmpty(const engine::Clip& place) {
    return place.frame() == vacant;
}

/// Where things go that leave the table to the right.
inline constexpr double offStageX = 1700;

}  // namespace recipes::table
