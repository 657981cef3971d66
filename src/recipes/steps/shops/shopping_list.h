#pragma once

#include <optional>
#include <set>
#include <vector>

namespace recipes {

/// Product numbers, both ends included.
struct Products {
    int first = 0;
    int last = 0;

    bool contains(int product) const { return product >= first && product <= last; }
};

/// For each page, its entries. Any one of an entry's products will do.
using ListPages = std::vector<std::vector<Products>>;

/// What is still to buy. Only the entries of the open page can be bought, each once.
class ShoppingList {
public:
    struct Entry {
        int number;  ///< Counted from 1 through all pages.
        int row;     ///< Counted from 1 on its page.
        Products products;
    };

    explicit ShoppingList(ListPages pages) : pages_(std::move(pages)) {}

    /// The entry that the product has satisfied; none for a wrong pick, which changes nothing.
    std::optional<Entry> buy(int product);
    bool wants(int product) const { return openEntry(product).has_value(); }
    /// Whether this very product was bought.
    bool taken(int product) const { return taken_.contains(product); }
    /// The number of entries on all pages.
    int size() const;

    /// Counted from 1.
    int page() const { return page_; }
    int entriesOnPage() const { return static_cast<int>(entries().size()); }
    bool pageDone() const { return boughtOnPage() == entriesOnPage(); }
    bool done() const { return page_ == static_cast<int>(pages_.size()) && pageDone(); }
    void turnPage();
    /// The number of entries on the pages before the open one.
    int entriesBefore() const { return entriesBefore_; }

private:
    std::optional<Entry> openEntry(int product) const;
    const std::vector<Products>& entries() const { return pages_[page_ - 1]; }
    int boughtOnPage() const { return static_cast<int>(taken_.size()) - entriesBefore_; }

    ListPages pages_;
    std::set<int> taken_;
    int page_ = 1;
    int entriesBefore_ = 0;
};

}  // namespace recipes
