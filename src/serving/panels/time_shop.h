#pragma once

#include "serving/shop.h"

namespace serving {

/// The panels on which time is chosen and then confirmed or declined.
class TimeShop {
public:
    struct Events {
        engine::Action confirmed;
        /// The coins have been given back.
        engine::Action declined;
    };

    TimeShop(const Shop& shop, engine::Scope& parent);

    void open(Events events);
    /// Ends it without an answer, which costs nothing.
    void abandon();

private:
    void showOffer();
    void showSums() const;
    void askToConfirm();
    void answer(bool yes);

    const Shop& shop_;
    engine::Scope scope_;
    /// The buttons of the panel that is up.
    engine::Scope buttons_;
    TimePurchase& purchase_;
    Events events_;
    bool awaitingAnswer_ = false;
};

}  // namespace serving
