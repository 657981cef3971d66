#pragma once

namespace factory {

enum class Mode { Timed, Free };

/// What the factory remembers from one run to the next without storing it.
struct Visit {
    Mode mode = Mode::Timed;
    bool helpShown = false;
    /// The last level has been passed, and the end page is still to clear the store.
    bool finished = false;
    /// Counts passes, Next and Try again for the cadence of the interstitials.
    int adOccasions = 0;
};

}  // namespace factory
