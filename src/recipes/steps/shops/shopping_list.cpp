/*
 * Matches product numbers against the open page's entries and records what was bought. The count
 * for a page is the size of the bought set less the entries before it, so a page may be turned
 * only when all its entries are bought.
 */
#include "recipes/steps/shops/shopping_list.h"

#include <algorithm>

namespace recipes {

std::optional<ShoppingList::Entry> ShoppingList::buy(int product) {
    const auto entry = openEntry(product);
    if (entry) taken_.insert(product);
    return entry;
}

std::optional<ShoppingList::Entry> ShoppingList::openEntry(int product) const {
    const auto entry = std::ranges::find_if(entries(), [&](Products wanted) { return wanted.contains(product); });
    if (entry == entries().end()) return std::nullopt;
    // With an entry of 3 to 5 and product 4 bought, product 5 is refused too.
    if (std::ranges::any_of(taken_, [&](int bought) { return entry->contains(bought); })) return std::nullopt;
    // Row 2 after 3 earlier entries gets number 5.
    const int row = static_cast<int>(entry - entries().begin()) + 1;
    return Entry{.number = entriesBefore_ + row, .row = row, .products = *entry};
}

int ShoppingList::size() const {
    int size = 0;
    for (const auto& page : pages_) size += static_cast<int>(page.size());
    return size;
}

void ShoppingList::turnPage() {
    // Must come before the increment, because entries() reads the page that page_ selects. There
    // has to be a further page to turn to.
    entriesBefore_ += static_cast<int>(entries().size());
    ++page_;
}

}  // namespace recipes
