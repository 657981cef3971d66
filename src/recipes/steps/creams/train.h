#pragma once

#include "recipes/ending/end_screen.h"
#include "recipes/step.h"

namespace recipes {

/// The last step of cone recipe 4. Three cups ride past four stations, each with an option panel for one layer.
/// It is the stations that move; the train stays where it is.
class Train final : public Step {
public:
    struct Data {
        std::string_view clip;
        /// Where Next and Done come into view, and where they wait.
        engine::Point buttonPlace;
        engine::Point buttonAway;
        EndScreen::Places endScreen;
    };

    Train(StepHost& host, const Data& data);

private:
    engine::Node& station() const { return scene_.child(engine::numbered("bg", station_)); }
    engine::Node& panel() const { return station().child(engine::numbered("panel", station_)); }
    engine::Node& cup(int number) const { return train_.child(engine::numbered("cup", number)); }
    /// 0 ticks no cup.
    void tick(int number);

    void approachStation();
    void arrive();
    void pick(int number);
    void changeOption(int cupNumber);
    void leaveStation();
    void rideOn();
    void rideHome();
    void zoomIn();

    const Data& data_;
    /// What listens at the current station only.
    engine::Scope stop_;
    engine::Scope cups_;
    EndScreen endScreen_;
    engine::Node& scene_;
    engine::Node& train_;
    engine::Clip& motion_;
    int station_ = 1;
};

}  // namespace recipes
