#pragma once

#include "promo/publisher/device_id.h"
#include "promo/publisher/more_games_panel.h"
#include "promo/publisher/promotion_banner.h"

namespace promo {

enum class PublisherEvent { MoreAppsClicked, MoreAppsDismissed, BannerClicked };

/// The publisher's cross-promotion: it authorises game and device, and owns the more-games panel and the banner.
class KivLantor {
public:
    KivLantor(engine::Stage& stage, device::Device& device, DeviceIdExtension& deviceId, const std::string& address,
              std::string gameKey);

    /// Opens the panel. With no games to list, a sign shows for a moment instead.
    void showMoreGamesApp();
    /// Builds the banner in `host` 100 ms from now, and asks for the campaign of the next one.
    void show(engine::Node& host, const BannerLayout& layout);
    /// The same for a dialog above the game, which covers the banner shown until then: `uncover` brings that back.
    void showAbove(engine::Node& dialog, const BannerLayout& layout);
    /// The dialog has gone, and its banner with it.
    void uncover();
    /// Removes the banner, and closes the panel.
    void hide();

    /// A click comes before its store link opens.
    engine::Signal<PublisherEvent> happened;
    /// Carries each debug line of this class.
    engine::Signal<const std::string&> externalLog;

private:
    /// Keeps a kind of request from being sent too often.
    enum class Gate { Open, Asked, Answered };
    struct Place {
        engine::Handle<> host;
        BannerLayout layout;
    };

    void log(const std::string& line);
    /// Nothing, after a debug line, for an answer that cannot be used.
    template <class Answer>
    std::optional<Answer> tryTo(Answer (*read)(std::string_view), const std::string& json, const std::string& request);

    void authorise();
    void onAuthorisation(const std::string& json);
    void closeListGate();
    void onMoreApps(const std::string& json);
    void takeMoreApps(const MoreApps& list);
    void onCampaign(const std::string& json);
    void openStore(const GameInfo& game);
    void showOfflineSign();
    PublisherServer::Fields gameFields() const;

    device::Device& device_;
    DeviceIdExtension& deviceId_;
    std::string gameKey_;
    std::string installedGames_;
    Reporter reporter_;
    text::Localization texts_;
    PublisherServer server_;
    MoreGamesApp games_;
    MoreGamesPanel panel_;
    PromotionBanner banner_;
    Gate authGate_ = Gate::Open;
    Gate listGate_ = Gate::Open;
    bool moreGamesEnable_;
    /// The keys of the server's last list.
    std::string moreGamesAppList_;
    engine::Handle<> host_;
    BannerLayout layout_;
    /// Where the banner stood before the dialog covered it.
    std::optional<Place> covered_;
    engine::Handle<> dialog_;
    engine::Handle<> offlineSign_;
    engine::Scope scope_;
};

}  // namespace promo
