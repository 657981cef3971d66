/*
 * Runs a shop whose list unfolds page by page while products are picked from shelves and from
 * cupboards with doors. The constructor folds the list and offers the cupboards' products, and
 * openPage() later offers those on the shelves. A right pick flies to its panel, where land()
 * marks the entry and turns the page once it is complete. Props are blocked from a right pick
 * until its landing, and from a refused one until its mark starts to leave.
 */
#include "recipes/steps/shops/cupboard_shop.h"

#include "recipes/node_lists.h"

namespace recipes {
namespace {

using engine::Node;

constexpr engine::Point markPlace{617, 349};
constexpr double foldMs = 500;
/// A product lands this much smaller in scale than its entry.
constexpr double entryMargin = 0.2;
constexpr double cupboardEndDelayMs = 1000;

}  // namespace

CupboardShop::CupboardShop(StepHost& host, const Data& data)
    : Shop(host, {.clip = data.clip, .list = data.list, .rightMark = markPlace, .wrongMark = markPlace}),
      data_(data),
      store_(view_.child("store")),
      openWidth_(store_.child("panel1").scaleX()) {
    // The initialiser list has already read openWidth_, before this loop folds the panels to 0.
    // Panel 1 shows frame 2 of its item, panel 2 frame 3, and so on.
    for (int number = 0; Node * entry : numberedChildren(store_, "panel", 1, list_.size())) {
        entry->set(engine::Property::ScaleX, 0);
        entry->clip("item1").gotoAndStop(++number + 1);
        entry->clip("item1").setAlpha(dimmed);
    }
    for (const Cupboard& cupboard : data.cupboards) {
        armDoor(cupboard);
        // While the cupboard is shut, its glass keeps every touch from them.
        for (const auto name : cupboard.products)
            offer(scope_, store_.child(cupboard.name).child(name), play::Glow::None);
    }
    scope_.after(data.introMs, [this] {
        if (data_.introHidesButtons) host_.hideButtons();
        openPage();
    });
}

void CupboardShop::armDoor(const Cupboard& cupboard) {
    engine::Clip& clip = store_.clip(cupboard.name);
    const bool shut = clip.frame() == 1;
    Node& control = clip.child(shut ? cupboard.opener : cupboard.closer);
    control.setHandCursor(true);
    // The handler keeps a reference into the caller's Data, which must therefore outlive the shop.
    // Once the clip has changed frame, armDoor() reads the new frame and arms the other control.
    scope_.onClick(control, [this, &cupboard, &clip, shut] {
        playSound("cupopen");
        clip.gotoAndStop(shut ? 2 : 1);
        armDoor(cupboard);
    });
}

std::vector<Node*> CupboardShop::page() const {
    return numberedChildren(store_, "panel", list_.entriesBefore() + 1, list_.entriesOnPage());
}

void CupboardShop::openPage() {
    tweenInTurn(scope_, page(), {.scaleX = openWidth_, .ms = foldMs}, [this] {
        view_.child("stop_mc1").hide();
        host_.showButtons();
        offer(store_, data_.wanted);
        offer(store_, data_.neverWanted, play::Glow::None);
    });
}

void CupboardShop::turnPage() {
    view_.child("stop_mc1").show();
    // The old panels must be collected before the list turns, since page() counts from
    // entriesBefore(). With pages of 3 and 2 entries, panels 1 to 3 fold here, and panels 4 and 5
    // open afterwards.
    for (Node* entry : page()) scope_.tween(*entry, {.scaleX = 0, .ms = foldMs}, [entry] { entry->hide(); });
    list_.turnPage();
    scope_.after(foldMs, [this] { openPage(); });
}

Node& CupboardShop::flyerOf(Node& product, int entry) {
    Node* picture = store_.find(engine::numbered("thing", entry));
    if (!picture) return product;
    product.hide();
    picture->moveTo(store_.fromStage(product.toStage()));
    picture->show();
    return *picture;
}

void CupboardShop::pickRight(Node& product, const ShoppingList::Entry& entry) {
    Node& panel = store_.child(engine::numbered("panel", entry.number));
    Node& flyer = flyerOf(product, entry.number);
    engine::Tween flight{.to = flyer.parent()->fromStage(panel.toStage())};
    // A panel open at scale 1 gives a flight scale of 0.8.
    if (!data_.keepTheirSize.contains(entry.number)) flight.scale = panel.scaleX() - entryMargin;
    blockProps(true);
    praise();
    fly(flyer, flight, [this, &flyer, &panel] { land(flyer, panel); });
    // The list has already counted this pick, so the last one ends the step from here, and land()
    // then skips the page turn.
    if (list_.done()) finish(cupboardEndDelayMs);
}

void CupboardShop::land(Node& product, Node& entry) {
    blockProps(false);
    product.hide();
    entry.child("item1").setAlpha(1);
    entry.child("ti").show();
    if (list_.pageDone() && !list_.done()) turnPage();
}

void CupboardShop::pickWrong(Node& product) {
    const bool inCupboard = product.parent() != &store_;
    // A wrong product inside a cupboard gets no answer, and the props stay unblocked.
    if (inCupboard) return;
    blockProps(true);
    refuse(product, [this] { blockProps(false); });
}

}  // namespace recipes
