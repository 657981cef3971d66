/*
 * Prices sales and takes fines and fees, passing each change through add so that score and total
 * move together.
 */
#include "serving/rules/till.h"

namespace serving {
namespace {

constexpr int basePrice = 4;

constexpr int fine = 3;
constexpr int highestScoreWithoutFine = 5;

constexpr int wasteFee = 1;
constexpr int dearSauce = 3;
constexpr int dearSauceWasteFee = 2;
constexpr int highestScoreWithoutFee = 3;

}  // namespace

int Till::sell(const IceCream& iceCream) {
    const int price = basePrice + iceCream.extras();
    add(price);
    return price;
}

void Till::fineWrongServe() {
    // The thresholds keep a deduction from taking the score below zero: a fine at 6 leaves 3, and
    // a fee of 2 at 4 leaves 2.
    if (score_ > highestScoreWithoutFine) add(-fine);
}

int Till::chargeForWaste(int lastSauce) {
    if (score_ <= highestScoreWithoutFee) return 0;
    const int fee = lastSauce == dearSauce ? dearSauceWasteFee : wasteFee;
    add(-fee);
    return fee;
}

void Till::add(int coins) {
    score_ += coins;
    total_ += coins;
}

}  // namespace serving
