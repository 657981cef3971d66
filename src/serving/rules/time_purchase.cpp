#include "serving/rules/time_purchase.h"

namespace serving {
namespace {

constexpr int unitPrice = 20;
constexpr int lowestTotalToBuy = 22;
constexpr int lowestTotalToReturn = 4;

constexpr int firstMiddleLevel = 10;
constexpr int firstLateLevel = 19;

}  // namespace

int TimePurchase::paid() const {
    return units_ * unitPrice;
}

void TimePurchase::addUnit(int& total) {
    if (total >= lowestTotalToBuy) {
        total -= unitPrice;
        ++units_;
    }
}

void TimePurchase::removeUnit(int& total) {
    if (total >= lowestTotalToReturn && units_ > 0) {
        total += unitPrice;
        --units_;
    }
}

void TimePurchase::refund(int& total) {
    total += paid();
    clearUnits();
}

int TimePurchase::slowdownFor(int level, int current) const {
    if (!confirmed_) return current;
    if (level < firstMiddleLevel) {
        return units_ < 5 ? 2 : 4;
    }
    if (units_ <= 5) return 3;
    return units_ > 10 && level >= firstLateLevel ? 5 : 4;
}

}  // namespace serving
