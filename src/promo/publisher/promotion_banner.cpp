#include "promo/publisher/promotion_banner.h"

#include <utility>

#include "engine/stage.h"
#include "promo/links.h"
#include "text/keys.h"

namespace promo {
namespace {

constexpr int thumbnailVersion = 1;
constexpr engine::Rect carouselIcon{0, 0, 140, 140};
constexpr int nameSize = 15;
/// In pixels.
constexpr int bannerIconSide = 384;
constexpr int backgroundSide = 1024;

}  // namespace

PromotionBanner::PromotionBanner(engine::Stage& stage, device::Device& device, PublisherServer& server,
                                 text::Localization& texts, const Reporter& reporter)
    : device_(device),
      server_(server),
      texts_(texts),
      reporter_(reporter),
      whileBuilt_(stage),
      whileGameShown_(whileBuilt_) {}

void PromotionBanner::configure(const Authorisation& answer) {
    backgroundH_.emplace(whileBuilt_.stage(), server_, answer.imageH, backgroundSide);
    backgroundV_.emplace(whileBuilt_.stage(), server_, answer.imageV, backgroundSide);
    prefetch(answer.banners);
    if (answer.bannerVersion != 0) showsThumbnails_ = answer.bannerVersion == thumbnailVersion;
    if (answer.bannerAlign != 0) align_ = answer.bannerAlign;
}

void PromotionBanner::prefetch(const Campaign& campaign) {
    next_ = std::make_unique<Showcase>();
    next_->campaign = campaign;
    next_->reporter = reporter_;
    for (std::size_t i = 0; i < campaign.total; ++i)
        next_->icons.emplace_back(whileBuilt_.stage(), server_, campaign.games[i].icon, bannerIconSide);
}

void PromotionBanner::build(engine::Node& host, const BannerLayout& layout) {
    if (!next_ || next_->campaign.games.empty()) return;
    remove();
    shown_ = std::move(next_);
    buildShown(host, layout);
}

void PromotionBanner::putAside() {
    aside_ = std::move(shown_);
    remove();
}

bool PromotionBanner::bringBack(engine::Node& host, const BannerLayout& layout) {
    if (!aside_) return false;
    remove();
    shown_ = std::move(aside_);
    buildShown(host, layout);
    return true;
}

void PromotionBanner::buildShown(engine::Node& host, const BannerLayout& layout) {
    back_ = host.make().shared_from_this();
    back_->setName("back");
    back_->moveTo({layout.banner.x, layout.banner.y});
    back_->addClip(layout.horizontal ? "promo/banner#lying_plate" : "promo/banner#upright_plate")
        .setScale(layout.banner.width / layout.design().width, layout.banner.height / layout.design().height);
    showsThumbnails_ ? buildThumbnails(layout) : buildCarousel(layout);
}

void PromotionBanner::remove() {
    carousel_.reset();
    whileBuilt_.clear();
    if (back_) std::exchange(back_, {})->remove();
    shown_.reset();
    impressions_.clear();
}

void PromotionBanner::buildCarousel(const BannerLayout& layout) {
    engine::Clip& view = back_->addClip("promo/banner#carousel");
    const auto [at, scale] = layout.carousel(align_);
    view.setName("bannerMc");
    view.moveTo(at);
    view.setScale(scale);
    texts_.loadCookiesOrUseOSlangOrSetDefault();
    texts_.locText(view.field("txtMG"), text::keys::IDS_TR_MORE_GAMES, 1, text::CaseMode::Up);
    for (RemotePicture& icon : shown_->icons) {
        whileBuilt_.listen(icon.arrived, [&view] {
            for (const char* decoration : {"bee", "fx"}) view.clip(decoration).gotoAndPlay(1);
        });
    }
    carousel_.emplace(whileBuilt_, device_, view, static_cast<int>(shown_->campaign.games.size()),
                      [this, &view](int index) { showInCarousel(view, static_cast<std::size_t>(index)); });
}

void PromotionBanner::showInCarousel(engine::Clip& view, std::size_t index) {
    const BannerGame& game = shown_->campaign.games[index];
    texts_.writeInArea(view.field("txt"), text::applyCase(game.name, text::CaseMode::Up), 1, nameSize);
    if (impressions_.insert(game.key).second) {
        server_.get("sendData/impression", {{"id_campaign", std::to_string(game.key.campaign)},
                                            {"master_id", std::to_string(reporter_.masterId)},
                                            {"device_id", reporter_.deviceId},
                                            {"game_id", std::to_string(game.key.game)}});
    }
    whileGameShown_.clear();
    engine::Node& holder = view.child("icoCont");
    if (engine::Node* old = holder.find("icon")) old->remove();
    if (index < shown_->icons.size()) addIcon(whileGameShown_, holder, index, carouselIcon);
    engine::Clip& shine = holder.clip("osv");
    holder.add(shine);
    shine.gotoAndPlay(1);
}

void PromotionBanner::buildThumbnails(const BannerLayout& layout) {
    const Campaign& campaign = shown_->campaign;
    server_.get("sendData/impression", {{"id_campaigns", keyList(campaign.firstKeys(campaign.total))},
                                        {"master_id", std::to_string(reporter_.masterId)},
                                        {"device_id", reporter_.deviceId}});
    engine::Node& background = back_->make();
    background.setName("background");
    (layout.horizontal ? backgroundH_ : backgroundV_)
        ->showIn(whileBuilt_, background, {0, 0, layout.banner.width, layout.banner.height});

    engine::Node& container = back_->make();
    container.setName("thumbsContainer");
    container.moveTo({layout.container.x, layout.container.y});
    for (std::size_t i = 0; i < std::min<std::size_t>(thumbnails, campaign.total); ++i)
        addIcon(whileBuilt_, container, i, layout.thumbnail(static_cast<int>(i)));
}

void PromotionBanner::addIcon(engine::Scope& scope, engine::Node& holder, std::size_t index, const engine::Rect& rect) {
    engine::Node& icon = holder.make();
    icon.setName("icon");
    icon.moveTo({rect.x, rect.y});
    icon.setHandCursor(true);
    shown_->icons[index].showIn(scope, icon.make(), {0, 0, rect.width, rect.height});
    icon.addClip("promo/banner#icon_frame").setScale(rect.width / carouselIcon.width);
    scope.onRelease(icon, [this, game = shown_->campaign.games[index]] { openStore(game); });
}

void PromotionBanner::openStore(const BannerGame& game) {
    if (!isSafeLink(game.marketUrl)) return;
    const Reporter reporter = shown_->reporter;
    clicked.emit();
    server_.post("sendData/click", {{"id_game", game.gameIdAsGiven},
                                    {"device_id", reporter.deviceId},
                                    {"creative_id", std::to_string(game.key.campaign)},
                                    {"master_id", std::to_string(reporter.masterId)}});
    device_.openLink(game.marketUrl);
}

}  // namespace promo
