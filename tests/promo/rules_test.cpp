/*
 * Tries rules of the promotion code on plain values, from which links may be opened to how a
 * policy page is cleaned, without a stage or a server. The tests share no state. Only the list
 * lives through time: it needs a press, a frame with the finger moved, the release and then
 * further frames, in that order.
 */
#include <gmock/gmock.h>

#include "promo/links.h"
#include "promo/privacy/policy_page.h"
#include "promo/publisher/banner_layout.h"
#include "promo/publisher/list_scroll.h"
#include "promo/publisher/protocol.h"
#include "promo/rating/market.h"

namespace promo {
namespace {

using engine::Rect;

TEST(Links, OnlyTheWebAndAppStoresAreOpened) {
    for (const char* link : {"http://a.example", "HTTPS://a.example/?q=$(x)", "market://details?id=a", "itms-apps://a"})
        EXPECT_TRUE(isSafeLink(link)) << link;
    for (const char* link : {"", "file:///etc/passwd", "javascript:x//://", "-x http://a", "http://a\nb", "/bin/sh"})
        EXPECT_FALSE(isSafeLink(link)) << link;
    EXPECT_FALSE(isWebAddress("market://details"));
}

TEST(IconVersions, AreComparedDigitByDigitOverTheOfferedText) {
    EXPECT_TRUE(isNewerIcon("130", "129"));
    EXPECT_TRUE(isNewerIcon("123", "12"));
    EXPECT_FALSE(isNewerIcon("099", "100"));
    EXPECT_FALSE(isNewerIcon("12", "123"));
    EXPECT_FALSE(isNewerIcon("1x", "10"));
}

TEST(Market, FollowsTheMakerAndThenTheContentName) {
    EXPECT_EQ(currentMarket("Some iOS", "amazon"), "appstore");
    EXPECT_EQ(currentMarket("", "Samsung_AMAZON"), "amazon");
    EXPECT_EQ(currentMarket("", "gameSamsung"), "samsung");
    EXPECT_EQ(currentMarket("", ""), "playstore");
}

TEST(BannerLayout, SpacesThumbnailsEvenlyAndAlignsTheCarousel) {
    BannerLayout lying = BannerLayout::ofSlot({0, 0, 780, 300});
    EXPECT_EQ(lying.thumbnail(0), (Rect{4, 11, 242, 242}));
    EXPECT_EQ(lying.thumbnail(2), (Rect{496, 11, 242, 242}));
    lying.thumbSize = 0;
    EXPECT_NEAR(lying.thumbnail(0).x, 1.25, 1e-9);

    const BannerLayout upright = BannerLayout::ofSlot({0, 0, 250, 650});
    EXPECT_EQ(upright.container, (Rect{15, 23, 220, 618}));
    EXPECT_DOUBLE_EQ(upright.carousel(1).at.y + 240 * upright.carousel(1).scale, 650);
}

TEST(ListScroll, AFlingStartsAtTheLargestRecentSpeedAndStopsAtTheEnd) {
    // Beyond seven games each further one lowers the resting place by 128: 331 - 2 * 128 = 75 for
    // nine, 331 - 5 * 128 = -309 for twelve.
    const struct { int games, restY; } lists[] = {{6, 384}, {7, 331}, {9, 75}, {12, -309}};
    for (const auto [games, restY] : lists) {
        ListScroll scroll;
        scroll.press(700);
        scroll.advanceFrame(500, games);
        scroll.release();
        scroll.advanceFrame(500, games);
        // The drag from 700 to 500 takes off 200 and the first frame of the fling 100, which gives
        // 84. The lists of nine and twelve get there; the shorter ones are held at 331 and 384.
        EXPECT_EQ(scroll.y(), std::max(restY, 384 - 200 - 100));
        for (int frame = 0; frame < 60; ++frame) scroll.advanceFrame(500, games);
        EXPECT_EQ(scroll.y(), restY);
        EXPECT_FALSE(scroll.showsDownArrow(games));
        EXPECT_EQ(scroll.showsUpArrow(games), games > 8);
    }
}

TEST(PolicyPage, CleaningKeepsTheBodyAndBlocksLoseNoText) {
    const auto cleaned = [](const std::string& html) { return PolicyPage::ofAnswer(html).html; };
    // The filler brings the later answers past 3000 bytes from outside the body, so none of it may
    // show up in their results.
    const std::string words(3000, 'w');
    EXPECT_EQ(cleaned(words.substr(1)), "");
    EXPECT_EQ(cleaned(words + "<p>x</p><body>\t  a<br /><br />b</body>y"), "<body>ab</body>");
    EXPECT_EQ(cleaned("a</body>" + words), "a</body>");
    EXPECT_EQ(cleaned(words + "<body>b"), "<body>b");

    std::string unbroken = "x";
    for (int i = 0; i < 3000; ++i) unbroken += "語";
    std::string joined;
    for (const engine::RichText& block : PolicyPage::of("<a href='x'>" + unbroken + "</a>").blocks) {
        // This character takes three bytes in UTF-8, so a block cut at an arbitrary byte would end
        // in a broken one.
        EXPECT_TRUE(block.text.ends_with("語"));
        EXPECT_EQ(block.spans.back().end, block.text.size());
        joined += block.text;
    }
    EXPECT_EQ(joined, unbroken);

    std::string tower = "e\u0301a";
    for (int i = 0; i < 100; ++i) tower += "\u0301";
    // The a and its hundred marks of two bytes each take 1 + 200 = 201 bytes and become as many
    // spaces.
    EXPECT_EQ(PolicyPage::of(tower).blocks.at(0).text, "e\u0301" + std::string(201, ' '));
}

}  // namespace
}  // namespace promo
