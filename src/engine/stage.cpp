/*
 * Advances a frame in a fixed order, pointer input, then clips, then `frameEntered`, and lets go
 * of retired objects when settled.
 */
#include "engine/stage.h"

#include <utility>

#include "engine/clip.h"
#include "engine/clip_library.h"

namespace engine {

Stage::Stage(ClipLibrary& library, std::uint32_t seed)
    : library_(library),
      random_(seed),
      clock_([this] { tick(); }, [this] { settle(); }),
      input_(*this),
      root_(std::make_shared<Node>(*this)) {}

Graphics& Stage::graphics() const {
    return library_.graphics();
}

// The list is swapped out before its objects die, so a destructor that calls `retire` fills a
// fresh list for the next round.
void Stage::settle() {
    // A destructor may retire more.
    while (!retired_.empty()) std::exchange(retired_, {}).clear();
}

void Stage::tick() {
    input_.tick();
    Clip::advanceAll(*root_);
    frameEntered.emit();
}

}  // namespace engine
