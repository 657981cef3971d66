#pragma once

#include "engine/node.h"
#include "promo/publisher/publisher_server.h"

namespace promo {

/// One of the publisher's uploads, whose download starts at once.
class RemotePicture {
public:
    RemotePicture(engine::Stage& stage, PublisherServer& server, const std::string& name, int longestSide);

    /// Puts it into `holder`, now or when it arrives.
    void showIn(engine::Scope& scope, engine::Node& holder, const engine::Rect& rect);

    engine::Signal<> arrived;

private:
    PublisherServer::Picture image_;
    engine::Scope download_;
};

}  // namespace promo
