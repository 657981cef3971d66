#include "promo/online.h"

namespace promo {
namespace {

using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

constexpr const char* pageRoute = "/privacy.mobile.html";
constexpr const char* consentRoute = "/cookie.privacy.php";

class Privacy : public Online {
protected:
    // The second sync is needed because coming to the title sends a request of its own, the one
    // for the consent bar.
    void toTitle() {
        start();
        player->toTitle();
        sync();
    }
    // Restarts the game first, so an answer changed on the server is fetched before the policy is
    // opened.
    std::string readPolicy() {
        toTitle();
        player->tap("privacy_link");
        return player->text("privacyPolicy.txt");
    }
};

TEST_F(Privacy, TheBarLeadsToThePolicyAndNeverReturnsAfterOk) {
    toTitle();
    player->wait(3000);
    player->photograph("consent");
    player->tap("privacyBar.link");
    EXPECT_THAT(take("/learn-more"), SizeIs(1));
    player->tap("btnClose");
    player->tap("btnOk");
    EXPECT_FALSE(player->sees("privacyBar"));
    // Built from single characters because the content begins with a zero byte, where a plain
    // literal would end.
    EXPECT_EQ(device::readFile(player->dataFolder() + "/storage/privacyPolicyTarnsilva/agree.ptx"),
              (std::string{0, 1, '1'}));
    toTitle();
    EXPECT_FALSE(player->sees("privacyBar"));
    // The server is asked at both starts, so it is the stored agreement that hides the bar the
    // second time.
    EXPECT_THAT(take(consentRoute), SizeIs(2));
}

TEST_F(Privacy, TheRatePromptStandsOverTheBarThatCameAfterIt) {
    support::Setup allAds = setup();
    allAds.settings.ads = AdOffer::All;
    player.emplace(allAds);
    // Counts as the first launch. The fixture's toTitle() then restarts the same game, and the
    // second launch brings the rate prompt.
    player->toTitle();
    toTitle();
    player->wait(3000);
    ASSERT_TRUE(player->sees("rateBox") && player->sees("privacyBar"));
    EXPECT_FALSE(player->canTouch("btnOk"));
    player->tap("later_btn");
    EXPECT_TRUE(player->canTouch("btnOk"));
}

TEST_F(Privacy, ABarThatComesWhileADialogIsUpStaysBelowIt) {
    const struct {
        const char* dialog;
        std::function<void()> open;
        const char* close;
    } dialogs[] = {
        {"leave_ui", [&] { player->device().pressKey(device::Key::Back); }, "leaveui_no"},
        {"resume_ui", [&] { player->visitBackground(); }, "resume_ui"},
    };
    for (const auto& [dialog, open, close] : dialogs) {
        SCOPED_TRACE(dialog);
        toTitle();
        open();
        // Entering the title again asks for the bar while the dialog is still open, so the bar is
        // the later of the two and must still lie below.
        player->root().goTo("startPage");
        sync();
        ASSERT_TRUE(player->sees(dialog) && player->sees("privacyBar"));
        EXPECT_FALSE(player->canTouch("btnOk"));
        player->tap(close);
        player->wait(engine::Input::doubleTapMs);
        EXPECT_TRUE(player->canTouch("btnOk"));
    }
}

TEST_F(Privacy, AnAnswerAfterPlayShowsNoBarAndItsTextsAreNeverMarkup) {
    // Tags and entities have to appear letter by letter. The two texts are joined by a space, and
    // the button, for which the answer gives no text, reads "Okay".
    server.set(consentRoute, {R"({"ans":true,"text_msg":"<b>a</b> &amp;","learn_more_msg":"</a>More"})"});
    start();
    player->root().goTo("startPage");
    // Play is tapped before the answer is awaited, so it arrives when the title has gone. Coming
    // back asks again, and then the bar shows.
    player->tap("play_btn");
    sync();
    EXPECT_FALSE(player->sees("privacyBar"));
    player->root().goTo("startPage");
    sync();
    EXPECT_EQ(player->text("privacyBar.txt"), "<b>a</b> &amp; </a>More");
    EXPECT_EQ(player->text("btnOk.txt.txt"), "Okay");

    // A refusal, a text of the wrong type, an array, null and something that is no JSON all have
    // to leave the title without a bar.
    for (const char* answer : {R"({"ans":false})", R"({"ans":true,"text_msg":5})", "[true]", "null", "<html>"}) {
        server.set(consentRoute, {answer});
        player->tap("play_btn");
        player->root().goTo("startPage");
        sync();
        EXPECT_FALSE(player->sees("privacyBar")) << answer;
    }
}

TEST_F(Privacy, ThePolicyScrollsBetweenItsEndsAndIsKeptForLater) {
    EXPECT_THAT(readPolicy(), StartsWith("A sample policy"));
    player->photograph("policy");
    // Pulling down at the top leaves the scroll button at its upper stop, -260. Five long drags
    // the other way reach its lower stop, 295, with the end of the text near the bottom of the
    // stage.
    player->drag({600, 300}, {600, 500});
    EXPECT_EQ(player->node("btnScroll").y(), -260);
    for (int drag = 0; drag < 5; ++drag) player->drag({600, 700}, {600, 100});
    EXPECT_EQ(player->node("btnScroll").y(), 295);
    EXPECT_NEAR(player->node("privacyPolicy.txt").bounds().bottom(), 720, 20);
    player->photograph("policy_end");

    server.set(pageRoute, {"Sorry"});
    EXPECT_THAT(readPolicy(), HasSubstr("Please connect"));
    player->photograph("policy_offline");
    server.set(pageRoute, {"<body>" + std::string(70000, 'x')});
    EXPECT_THAT(readPolicy(), StartsWith("xxx"));
    // On an error the game falls back on the policy it kept. That is still the sample: neither
    // "Sorry" nor the 70000 letters, though these were shown, have replaced it.
    server.set(pageRoute, {.status = 500});
    EXPECT_THAT(readPolicy(), StartsWith("A sample policy"));
}

TEST_F(Privacy, ThePolicyLoadsNothingFurtherAndItsLinksLeadNowhere) {
    const std::string at = server.url();
    std::string page = "<body><p>Read <a href=\"" + at + "/followed\">this</a> first.</p>";
    for (const char* tag : {"<img src=\"", "<script src=\"", "<link rel=\"stylesheet\" href=\"", "<iframe src=\""})
        page += tag + at + "/loaded\">";
    for (int line = 0; line < 100; ++line) page += "<p>Nothing here is fetched.</p>";
    page += "</body>";
    server.set(pageRoute, {page});
    EXPECT_THAT(readPolicy(), StartsWith("Read this first."));
    const engine::Node& text = player->node("privacyPolicy.txt");
    player->tap(engine::Point{text.bounds().x + 80, text.bounds().y + 20});
    player->wait(1000);
    EXPECT_THAT(take("/followed"), testing::IsEmpty());
    EXPECT_THAT(take("/loaded"), testing::IsEmpty());
    EXPECT_THAT(links(), testing::IsEmpty());
}

TEST_F(Privacy, ALongPolicyIsLaidOutOnlyWhereItIsRead) {
    std::string page;
    for (int line = 1; line <= 2000; ++line) page += "<p>Line " + std::to_string(line) + "</p>";
    server.set(pageRoute, {page});
    readPolicy();
    player->wait(5000);
    // For 2000 lines the text has no child nodes before it is scrolled, and one or two after four
    // drags. Closing and reopening the policy has to keep the place reached.
    const auto& blocks = player->node("privacyPolicy.txt").children();
    EXPECT_THAT(blocks, testing::IsEmpty());
    for (int drag = 0; drag < 4; ++drag) player->drag({600, 700}, {600, 100});
    const double reached = player->node("privacyPolicy.txt").y();
    player->tap("btnClose");
    player->tap("privacy_link");
    EXPECT_EQ(player->node("privacyPolicy.txt").y(), reached);
    const auto& inView = player->node("privacyPolicy.txt").children();
    ASSERT_THAT(inView, SizeIs(testing::AllOf(testing::Ge(1), testing::Le(2))));
    EXPECT_TRUE(inView.front()->bounds().overlaps(engine::stageArea));
}

TEST_F(Privacy, AMissingPolicyIsRetriedFiveTimesAndOnlyUntilTheTitleIsLeft) {
    server.set(pageRoute, {.status = 500});
    start();
    // The first 239 frames hold a single request and the next 2000 hold five more, so six in all.
    // Leaving the title ends the retries: the second run sends one.
    player->waitFrames(239);
    EXPECT_THAT(take(pageRoute), SizeIs(1));
    player->waitFrames(2000);
    EXPECT_THAT(take(pageRoute), SizeIs(5));

    toTitle();
    player->tap("play_btn");
    player->waitFrames(500);
    EXPECT_THAT(take(pageRoute), SizeIs(1));
}

}  // namespace
}  // namespace promo
