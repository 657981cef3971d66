#pragma once

#include "recipes/step.h"
#include "recipes/steps/shops/jitter.h"
#include "recipes/steps/shops/shopping_list.h"

namespace recipes {

/// What every shop has: a list, products that are named by two letters and their number, and the two marks that
/// answer a pick.
class Shop : public Step {
protected:
    struct Setup {
        std::string_view clip;
        ListPages list;
        engine::Point rightMark;
        engine::Point wrongMark;
        Jitter::Centre jitter = Jitter::Centre::WhereItStands;
    };

    /// The alpha of a list entry's picture when it is set back.
    static constexpr double dimmed = 0.58;

    Shop(StepHost& host, const Setup& setup);

    /// A product of an open entry was pressed; the list has already counted it.
    virtual void pickRight(engine::Node& product, const ShoppingList::Entry& entry) = 0;
    virtual void pickWrong(engine::Node& product) = 0;

    static int numberOf(const engine::Node& product);
    static std::vector<engine::Node*> productsOn(const engine::Node& shelf, Products numbers);
    void offer(engine::Scope& scope, engine::Node& product, play::Glow glow);
    void offer(const engine::Node& shelf, Products numbers, play::Glow glow = play::Glow::OnHover);
    /// They stop inviting a touch, but a press is still a pick.
    void stopGlowing(const engine::Node& shelf, Products numbers);

    /// Like the marks, a flight ends even if the step reaches its goal meanwhile.
    void fly(engine::Node& product, engine::Tween flight, engine::Action landed);
    void praise();
    /// `markShown` runs when the mark starts to leave.
    void refuse(engine::Node& product, engine::Action markShown = {});

    ShoppingList list_;

private:
    void pick(engine::Node& product);

    engine::Point rightMark_;
    engine::Point wrongMark_;
    /// The right mark leaves for where it waited at first.
    double rightMarkExitY_;
    Jitter jitter_;
};

}  // namespace recipes
