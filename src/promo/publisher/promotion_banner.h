#pragma once

#include <deque>
#include <optional>
#include <set>

#include "promo/publisher/banner_layout.h"
#include "promo/publisher/carousel.h"
#include "promo/publisher/protocol.h"
#include "promo/publisher/remote_picture.h"
#include "text/localization.h"

namespace promo {

/// The publisher's campaign inside a host: a carousel, or three thumbnails. There is one at a time, and each is
/// built from the campaign that was fetched before it.
class PromotionBanner {
public:
    PromotionBanner(engine::Stage& stage, device::Device& device, PublisherServer& server, text::Localization& texts,
                    const Reporter& reporter);

    /// Takes its look and its first campaign.
    void configure(const Authorisation& answer);
    /// Starts on the icons of the campaign for the next `build`.
    void prefetch(const Campaign& campaign);

    /// Uses up the prefetched campaign; without one nothing happens.
    void build(engine::Node& host, const BannerLayout& layout);
    bool built() const { return back_ != nullptr; }
    void remove();
    /// Removes the banner but keeps its campaign, for `bringBack`, until the next `putAside`.
    void putAside();
    /// Builds the banner that was put aside, if there is one, and tells whether there was.
    bool bringBack(engine::Node& host, const BannerLayout& layout);

    /// Comes before the click report and the store link.
    engine::Signal<> clicked;

private:
    struct Showcase {
        Campaign campaign;
        Reporter reporter;
        /// For the first `total` games.
        std::deque<RemotePicture> icons;
    };

    void buildShown(engine::Node& host, const BannerLayout& layout);
    void buildCarousel(const BannerLayout& layout);
    void showInCarousel(engine::Clip& view, std::size_t index);
    void buildThumbnails(const BannerLayout& layout);
    void addIcon(engine::Scope& scope, engine::Node& holder, std::size_t index, const engine::Rect& rect);
    void openStore(const BannerGame& game);

    device::Device& device_;
    PublisherServer& server_;
    text::Localization& texts_;
    const Reporter& reporter_;
    bool showsThumbnails_ = false;
    int align_ = 0;
    std::optional<RemotePicture> backgroundH_;
    std::optional<RemotePicture> backgroundV_;
    std::unique_ptr<Showcase> next_;
    std::unique_ptr<Showcase> shown_;
    std::unique_ptr<Showcase> aside_;
    std::set<GameKey> impressions_;
    /// Held, since a dialog may go and leave its banner built.
    std::shared_ptr<engine::Node> back_;
    engine::Scope whileBuilt_;
    engine::Scope whileGameShown_;
    std::optional<Carousel> carousel_;
};

}  // namespace promo
