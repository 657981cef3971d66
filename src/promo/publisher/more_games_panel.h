#pragma once

#include <deque>

#include "engine/clip.h"
#include "promo/publisher/list_scroll.h"
#include "promo/publisher/more_games_app.h"
#include "text/localization.h"

namespace promo {

/// The full-screen list of the publisher's games: eleven rows that are recycled for a list of any length.
/// It opens where it was left.
class MoreGamesPanel {
public:
    MoreGamesPanel(engine::Stage& stage, MoreGamesApp& games, text::Localization& texts);

    void show();
    /// Gives whether it was open.
    bool hide();

    engine::Signal<const GameInfo&> gameTapped;
    engine::Signal<> dismissed;

private:
    struct Row {
        engine::Clip* view = nullptr;
        int index = 0;
        PublisherServer::Picture icon;
    };

    void addRow(int index);
    void wireArrow(std::string_view name, int direction);
    void advanceFrame();
    void followScroll();
    void draw(Row& row);
    void label(engine::TextField& field, std::string_view key);
    int fingerY() const;

    MoreGamesApp& games_;
    text::Localization& texts_;
    ListScroll scroll_;
    engine::Handle<engine::Clip> view_;
    std::deque<Row> rows_;
    const Row* pressedRow_ = nullptr;
    int spinnerFrame_ = 1;
    engine::Scope whileOpen_;
};

}  // namespace promo
