/*
 * Gives the steps their delayed start, a way to put a new clip into the hand, and two searches
 * over a holder's places. The searches name a place by prefix and number, and leave it to the
 * caller's predicate whether it is free.
 */
#include "recipes/table/table_step.h"

#include <stdexcept>

namespace recipes::table {
TableStep::TableStep(TableHost& host, std::string_view document)
    : Step(host, document), bar_(view_.clip("loader_mc")), engine_(scope_, carrier_, hint_) {}

void TableStep::whenReady(engine::Action arm) {
    scope_.after(readyMs, std::move(arm));
}

void TableStep::carryNew(std::string_view document, std::string name, std::function<void(engine::Node&)> dropped) {
    engine::Clip& item = view_.addClip(document);
    item.setName(std::move(name));
    // The closure refers to the clip without owning it, so the clip must live until the drop.
    carrier_.carry(item, [&item, dropped = std::move(dropped)] { dropped(item); });
}

engine::Point TableStep::freePlaceHint(const engine::Node& holder, std::string_view prefix,
                                       const std::function<bool(engine::Clip&)>& free, engine::Point spot) const {
    for (int number = 1; number <= portions; ++number) {
        engine::Clip& place = holder.clip(engine::numbered(prefix, number));
        // The place's position is in the holder's coordinates, and goes by way of the stage into
        // the view's.
        if (free(place)) return view_.fromStage(holder.toStage(place.position())) + touching(spot);
    }
    throw std::logic_error("no free place to point at");
}

int firstFreePlace(const engine::Node& item, const engine::Node& holder, std::string_view prefix,
                   const std::function<bool(engine::Clip&)>& free) {
    const auto isFree = [&](int number) { return free(holder.clip(engine::numbered(prefix, number))); };
    return play::firstFreeTarget(item, holder, prefix, portions, isFree, "hit_mc");
}

}  // namespace recipes::table
