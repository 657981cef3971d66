#include <gtest/gtest.h>

#include "factory/worker.h"

namespace factory {
namespace {

/// Passes ("P") or fails ("F") one level for each letter. Gives "A" for each interstitial and "." for each new run.
std::string adsAfter(std::string_view results) {
    Worker worker({}, {.settings = {.ads = promo::AdOffer::All}});
    worker.start();
    std::string seen;
    for (const char result : results) {
        if (result == 'P') worker.workLevel();
        const auto* button = result == 'P' ? "next_btn" : "try_btn";
        worker.waitFor(button, 130'000);
        worker.wait(1000);
        worker.tap(button);
        if (worker.text("time_txt") == "0") {
            worker.waitFor("ad.close_btn");
            EXPECT_EQ(worker.device().audio().music(), "");
            worker.tap("ad.close_btn");
            worker.wait(2000);
            seen += 'A';
        }
        EXPECT_EQ(worker.device().audio().music(), "factorysound");
        if (worker.text("time_txt") != "0") seen += '.';
    }
    return seen;
}

TEST(FactoryResults, InterstitialsComeAtEveryThirdNextAndFourthTryAgainOfOneCount) {
    EXPECT_EQ(adsAfter("PPPP"), "..A..");
    EXPECT_EQ(adsAfter("FFFFF"), "...A..");
    EXPECT_EQ(adsAfter("FPF"), ".A.A.");
}

}  // namespace
}  // namespace factory
