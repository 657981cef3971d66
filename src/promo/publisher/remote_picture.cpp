/*
 * Downloads one upload and puts it into the nodes that ask for it, at once if it is there,
 * otherwise when `arrived` is emitted.
 */
#include "promo/publisher/remote_picture.h"

#include "engine/leaves.h"

namespace promo {

RemotePicture::RemotePicture(engine::Stage& stage, PublisherServer& server, const std::string& name, int longestSide)
    : download_(stage) {
    if (name.empty()) return;
    server.fetchPicture(download_, server.iconUrl(name), longestSide, [this](const auto& image) {
        // Set before the signal goes out, because the listeners added by showIn read image_.
        image_ = image;
        arrived.emit();
    });
}

void RemotePicture::showIn(engine::Scope& scope, engine::Node& holder, const engine::Rect& rect) {
    const auto put = [this, holder = engine::Handle<>(holder), rect] {
        if (holder) holder->make<engine::Picture>(image_, rect).setName("picture");
    };
    if (image_) return put();
    scope.listen(arrived, put);
}

}  // namespace promo
