#include "shell/pages/preloader_page.h"

#include "engine/clip_library.h"
#include "engine/text_field.h"
#include "shell/recipe.h"

namespace shell {
namespace {

constexpr int loadingSeconds = 5;
constexpr int framesToLoad = loadingSeconds * engine::frameRate;
constexpr double restMs = 1000;
/// Enough to have read every clip document and measured every drawing well before the bar is full.
constexpr std::size_t documentsPerFrame = 2;
constexpr std::size_t drawingsPerFrame = 16;

}  // namespace

PreloaderPage::PreloaderPage(Recipe& root) : Page(root, "shell/menus#preloader") {
    view_.child("bar_content.loadbar.bar").setScale(0, 1);
    services_.ads.preloaderActive = true;
    scope_.after(loadingSeconds * engine::secondMs, [this] { services_.ads.preloaderActive = false; });
    filling_ = scope_.eachFrame([this] { advanceBar(); });
}

void PreloaderPage::advanceBar() {
    // The pick list's names need a font for each script, which is slow to load and large to keep.
    const auto& languages = text::languages();
    if (framesLoaded_ < std::ssize(languages)) root_.localization().prepare(languages[framesLoaded_].name);
    if (framesLoaded_ == std::ssize(languages)) services_.stage.graphics().releaseFonts();
    services_.stage.library().readAhead(documentsPerFrame);
    services_.stage.graphics().measureAhead(drawingsPerFrame);
    ++framesLoaded_;
    view_.field("bar_content.Loader_txt").setText(std::to_string(100 * framesLoaded_ / framesToLoad) + "%");
    view_.child("bar_content.loadbar.bar").setScale(static_cast<double>(framesLoaded_) / framesToLoad, 1);
    if (framesLoaded_ < framesToLoad) return;
    // Frames and delays share one clock, so the five seconds are over before the rest is.
    filling_.cancel();
    scope_.after(restMs, [this] { root_.goTo("startPage"); });
}

}  // namespace shell
