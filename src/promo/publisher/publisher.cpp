#include "promo/publisher/publisher.h"

#include "engine/log.h"
#include "engine/stage.h"
#include "promo/json_reader.h"
#include "promo/links.h"
#include "promo/publisher/installed_games.h"

namespace promo {
namespace {

constexpr double authGateMs = 6000;
constexpr double listGateMs = 1500;
constexpr double bannerDelayMs = 100;
/// Ahead of the leave dialog.
constexpr int publisherKeyPriority = 100;
constexpr const char* deviceStore = "KivLantor_data";
constexpr const char* deviceIdKey = "UDID";

}  // namespace

KivLantor::KivLantor(engine::Stage& stage, device::Device& device, DeviceIdExtension& deviceId,
                     const std::string& address, std::string gameKey)
    : device_(device),
      deviceId_(deviceId),
      gameKey_(std::move(gameKey)),
      installedGames_(registerInstalledGame(device, gameKey_)),
      texts_(stage, device, text::Catalogue::Publisher),
      server_(stage, device.http(), address),
      games_(stage, device.folders(), server_, gameKey_),
      panel_(stage, games_, texts_),
      banner_(stage, device, server_, texts_, reporter_),
      moreGamesEnable_(games_.count() > 0),
      scope_(stage) {
    authorise();
    closeListGate();
    scope_.listen(device.networkChanged, [this] {
        authorise();
        log("[NTWORK EVENT]:");
    });
    const auto closePanel = [this](device::KeyEvent& event) {
        const bool leaves = event.key == device::Key::Back || event.key == device::Key::Menu;
        if (leaves && panel_.hide()) event.stopPropagation();
    };
    scope_.listen(device.keyPressed, closePanel, publisherKeyPriority);
    scope_.listen(panel_.gameTapped, [this](const GameInfo& game) { openStore(game); });
    scope_.listen(panel_.dismissed, [this] { happened.emit(PublisherEvent::MoreAppsDismissed); });
    scope_.listen(banner_.clicked, [this] { happened.emit(PublisherEvent::BannerClicked); });
}

void KivLantor::log(const std::string& line) {
    engine::debugLine(line);
    externalLog.emit(line);
}

template <class Answer>
std::optional<Answer> KivLantor::tryTo(Answer (*read)(std::string_view), const std::string& json,
                                       const std::string& request) {
    constexpr std::size_t mostQuoted = 200;
    try {
        return read(json);
    } catch (const BadAnswer& fault) {
        log("KivLantor." + request + ": " + json.substr(0, mostQuoted) + " (" + fault.what() + ")");
        return {};
    }
}

void KivLantor::authorise() {
    if (authGate_ != Gate::Open) return;
    authGate_ = Gate::Asked;
    scope_.after(authGateMs, [this] { authGate_ = Gate::Open; });

    device::Store& store = device_.stores().open(deviceStore);
    const std::optional<std::string> storedId = store.text(deviceIdKey);
    reporter_.deviceId = storedId ? *storedId : deviceId_.uniqueId();
    if (!storedId && !reporter_.deviceId.empty()) {
        store.setText(deviceIdKey, reporter_.deviceId);
        store.flush();
    }
    server_.get("getAuth/index",
                {{"key", gameKey_},
                 {"install", storedId ? "false" : "true"},
                 {"udid", reporter_.deviceId},
                 {"instantiate", "true"},
                 {"installed_games", installedGames_}},
                [this](const std::string& json) { onAuthorisation(json); });
}

void KivLantor::onAuthorisation(const std::string& json) {
    if (authGate_ == Gate::Answered) return;
    // An answer that comes after the gate has reopened must not shut it for good.
    if (authGate_ == Gate::Asked) authGate_ = Gate::Answered;
    log(" [++++++++ANSWER  FROM  SERVER]:getAuth: ");
    const auto answer = tryTo(readAuthorisation, json, "getAuth");
    if (!answer) return;
    reporter_.masterId = answer->masterId;
    if (!answer->success) return log("Cant't load the KivLantor API. Put a correct game key.");
    banner_.configure(*answer);
    listGate_ = Gate::Answered;
    if (!answer->moreApps) return;
    takeMoreApps(*answer->moreApps);
    moreGamesEnable_ = answer->moreApps->total > 0;
    if (!moreGamesEnable_) panel_.hide();
}

// The more-games panel.

void KivLantor::showMoreGamesApp() {
    if (listGate_ == Gate::Open) {
        closeListGate();
        server_.get("campaign/viewMoreapps", gameFields(), [this](const std::string& json) { onMoreApps(json); });
    }
    if (!moreGamesEnable_) return showOfflineSign();
    panel_.show();
    server_.get("sendData/moreappsImpression", {{"id_campaigns", moreGamesAppList_},
                                                {"master_id", std::to_string(reporter_.masterId)},
                                                {"device_id", reporter_.deviceId}});
}

void KivLantor::closeListGate() {
    listGate_ = Gate::Asked;
    scope_.after(listGateMs, [this] {
        if (listGate_ == Gate::Asked) listGate_ = Gate::Open;
    });
}

void KivLantor::onMoreApps(const std::string& json) {
    listGate_ = Gate::Answered;
    if (const auto list = tryTo(readMoreApps, json, "getMoreApps")) takeMoreApps(*list);
}

void KivLantor::takeMoreApps(const MoreApps& list) {
    moreGamesAppList_ = keyList(list.firstKeys(list.games.size()));
    games_.newGamesListFromServer(list);
}

void KivLantor::openStore(const GameInfo& game) {
    if (!isSafeLink(game.marketUrl)) return;
    happened.emit(PublisherEvent::MoreAppsClicked);
    device_.openLink(game.marketUrl);
    server_.get("sendData/moreappsClick", {{"id_campaign", std::to_string(game.key.campaign)},
                                           {"game_id", std::to_string(game.key.game)},
                                           {"master_id", std::to_string(reporter_.masterId)},
                                           {"device_id", reporter_.deviceId}});
}

void KivLantor::showOfflineSign() {
    if (offlineSign_) return;
    offlineSign_ = scope_.stage().root().addClip("promo/more_games#offline_sign");
    offlineSign_->setName("offlineSign");
    scope_.onCall(*offlineSign_, "faded", [this] { offlineSign_->remove(); });
}

// The banner.

void KivLantor::show(engine::Node& host, const BannerLayout& layout) {
    if (banner_.built()) hide();
    host_ = host;
    layout_ = layout;
    scope_.after(bannerDelayMs, [this] {
        if (host_ && host_->onStage()) banner_.build(*host_, layout_);
        server_.get("campaign/view", gameFields(), [this](const std::string& json) { onCampaign(json); });
    });
}

void KivLantor::showAbove(engine::Node& dialog, const BannerLayout& layout) {
    covered_.reset();
    if (host_ && host_.get() != &dialog) covered_ = Place{host_, layout_};
    if (banner_.built()) panel_.hide();
    banner_.putAside();
    dialog_ = dialog;
    show(dialog, layout);
}

void KivLantor::uncover() {
    const std::optional<Place> covered = std::exchange(covered_, {});
    // Unless another host has taken the banner meanwhile.
    if (host_.get() != dialog_.get()) return;
    banner_.remove();
    host_.reset();
    if (!covered || !covered->host || !covered->host->onStage()) return;
    host_ = covered->host;
    layout_ = covered->layout;
    // One that was still to come when the dialog opened comes now.
    if (!banner_.bringBack(*host_, layout_)) show(*host_, layout_);
}

void KivLantor::hide() {
    panel_.hide();
    banner_.remove();
    host_.reset();
}

void KivLantor::onCampaign(const std::string& json) {
    if (const auto campaign = tryTo(readCampaign, json, "getCampaign")) banner_.prefetch(*campaign);
}

PublisherServer::Fields KivLantor::gameFields() const {
    return {{"key", gameKey_}, {"installed_games", installedGames_}};
}

}  // namespace promo
