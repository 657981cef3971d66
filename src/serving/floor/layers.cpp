/*
 * Turns the five fields of an ice cream directly into frames; the list order ties each to its
 * numbered child.
 */
#include "serving/floor/layers.h"

#include "engine/clip.h"

namespace serving {

void showLayers(engine::Node& node, std::string_view prefix, const IceCream& iceCream) {
    int layer = 0;
    for (const int frame : {iceCream.cone, iceCream.flavour, iceCream.sauce, iceCream.nuts, iceCream.fruit}) {
        node.clip(engine::numbered(prefix, ++layer)).gotoAndStop(frame);
    }
}

}  // namespace serving
