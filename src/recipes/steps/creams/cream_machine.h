#pragma once

#include <array>

#include "recipes/step.h"

namespace recipes {

/// Four cakes are carried from a tray into the slots of a machine, filled with cream and carried back; Next keeps
/// their creams for the later steps. How a press is started is up to the kind of machine.
class CreamMachine : public Step {
public:
    struct Data {
        /// Names the step's clip in "recipes/cream_machines", and the cakes and creams that it shows.
        std::string_view recipe;
        double startDelayMs = 0;
        double nextSlideMs = 700;
        double endDelayMs = 1300;
        /// From Next to the input blocker.
        double openMs = 500;
        /// Next waits for the fourth cake to be back. Otherwise a free place counts with the cream it had last.
        bool nextWaitsForFullTray = false;
        /// The press whose selector offers its first two creams the other way round.
        int swappedPress = 0;
    };

protected:
    static constexpr int count = 4;
    enum class Origin { Tray, Slot };
    struct Hint {
        engine::Point place;
        double rotation;
    };

    /// `cakeInPlace` is the path from a tray place to its cake; empty when the place is the cake.
    CreamMachine(StepHost& host, const Data& data, std::string_view cakeInPlace);

    engine::Node& slotCake(int slot) const { return machine_.child(engine::numbered("c", slot)); }
    engine::Clip& press(int slot) const { return machine_.clip(engine::numbered("press", slot)); }
    virtual engine::Clip& selector(int slot) const = 0;

    /// Whether a cake stands under the press that does not have the chosen cream already.
    bool canFill(int slot) const;
    /// Starts the press if it can fill.
    bool fill(int slot);
    void point(const Hint& hint);
    /// Points down into the free bay nearest to the tray.
    void pointAtFreeSlot();

    engine::Node& machine_;

private:
    /// Pointing right, with the fingertip on the rim of the tray's upper plate.
    static constexpr Hint atTray{{830, 366}, 90};

    virtual void armControls() = 0;
    virtual void lifted(Origin /*from*/) {}
    virtual void slotTaken(int /*slot*/, Origin /*from*/) {}
    virtual void slotFilled(int /*slot*/) {}
    virtual void slotEmptied(int /*slot*/) {}

    engine::Node& trayCake(int place) const;
    engine::Node& dropArea(int slot) const { return machine_.child(engine::numbered("hit", slot)); }
    int chosenCream(int slot) const;

    void start();
    void liftFromSlot(int slot);
    void lift(engine::Node& cake, Origin from);
    void release(Origin from);
    bool landInSlot(Origin from);
    bool landOnTray();
    void land(engine::Node& cake);
    void finishFilling(int slot);
    bool trayHasCreams(bool onlyShown) const;
    /// Unless a cake is in hand: points at the filled cake nearest to the tray, which is to be carried back, and
    /// hides when no filled cake waits in the machine.
    void showWhatIsLeft();
    void pointIntoSlot(int slot);
    void offerNext();
    void confirm();

    const Data& data_;
    std::string_view cakeInPlace_;
    /// Stands in for whichever cake is in hand.
    engine::Node& carried_;
    /// The cream that each press was last started on.
    std::array<int, count> making_{};
};

}  // namespace recipes
