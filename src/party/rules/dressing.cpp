/*
 * Judges each layer choice against the target and records the outcome in worn_, which later
 * judgements and the completeness test read.
 */
#include "party/rules/dressing.h"

#include <algorithm>

namespace party {

bool Dressing::choose(Kind kind, int design) {
    const bool accepted = accepts(kind, design);
    worn_[kind] = accepted ? design : Outfit::bare;
    return accepted;
}

bool Dressing::complete() const {
    return target_ && std::ranges::all_of(allKinds, [this](Kind kind) { return worn_[kind] == (*target_)[kind]; });
}

bool Dressing::accepts(Kind kind, int design) const {
    if (!target_) return true;
    // Toppings and nuts need icing beneath them, so even the matching design is refused without
    // it.
    const bool needsIcing = kind == Kind::Topping || kind == Kind::Nuts;
    if (needsIcing && worn_[Kind::Icing] == Outfit::bare) return false;
    return design == (*target_)[kind];
}

}  // namespace party
