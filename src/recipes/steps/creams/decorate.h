#pragma once

#include <array>
#include <vector>

#include "recipes/ending/bites.h"
#include "recipes/ending/end_screen.h"
#include "recipes/step.h"

namespace recipes {

/// The last step of a recipe. The player picks one of four cups, changes its layers on option panels, and goes back
/// for another with Next; Done leads on to the eating and the end screen.
class Decorate final : public Step {
public:
    static constexpr int cupCount = 4;

    struct Panel {
        /// Paths within a cup. All show the panel's option.
        std::vector<std::string_view> layers;
        /// The options run through all frames of the layer once for each frame of this clip of the cup.
        std::string_view body = {};
    };

    struct Route {
        engine::Point shown;
        engine::Point away;
    };

    struct Data {
        std::string_view clip;
        std::array<engine::Point, cupCount> homes{{{511, 326}, {711, 312}, {616, 428}, {788, 428}}};
        engine::Point decoratingPlace{650, 358};
        /// What the picked cup gains in scale.
        double growth = 0;
        /// The layers that start with what was chosen in earlier steps, where there are any.
        std::string_view creamLayer = {};
        std::string_view toppingLayer = {};
        std::vector<Panel> panels;
        /// With a route for each, the panels slide in, the odd ones first. Without, they unfold one after another.
        std::vector<Route> panelRoutes = {};
        Route next{.shown = {422, 244}, .away = {422, -155}};
        engine::Point done{370, 580};
        std::string_view pickSound = "click";
        BiteRules bites = {};
        EndScreen::Places endScreen{.again = {842, 270}, .more = {842, 485}};
    };

    Decorate(StepHost& host, const Data& data);

private:
    void setLayer(std::size_t cup, std::string_view layer, int frame);

    void offerCups();
    void pick(std::size_t cup);
    void unfoldPanels();
    void slidePanelsIn();
    void armPanels();
    void changeOption(std::size_t index);
    void chooseAnother();
    void bringCupsHome();
    void restoreScales();
    void finishDecorating();
    void putPanelsAway();
    void placeCups(double alpha, double fadeMs);
    void startEating();
    void showEndScreen();

    const Data& data_;
    /// What belongs to choosing or to decorating one cup. Next and Done end it.
    engine::Scope round_;
    Bites bites_;
    EndScreen endScreen_;
    engine::Node& next_;
    engine::Node& done_;
    engine::Node& food_;
    engine::Node* plate_;
    std::vector<engine::Node*> panels_;
    std::vector<engine::Node*> cups_;
    /// Where the clip has them, these mirror the cups and take their place on the end screen.
    std::vector<engine::Node*> copies_;
    double homeScale_ = 1;
    std::optional<std::size_t> picked_;
    bool panelsOpened_ = false;
};

}  // namespace recipes
