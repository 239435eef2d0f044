// The screens around a battle, shown in the running city: the result of a sweep and of a mailed report, the attacks
// made while the player was away, and the interlude with its back button.
#include <gmock/gmock.h>

#include "App/Format.h"
#include "App/TextUtil.h"
#include "Data/Records/Dungeon.h"
#include "Data/StaticDB.h"
#include "Model/Player.h"
#include "Net/Messages/Dungeon.h"
#include "Net/Messages/Mail.h"
#include "Net/NetMessage.h"
#include "Support/Driver.h"
#include "Support/Results.h"
#include "UI/Battle/BattleNoticeFrame.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/City/GameFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

using Detail = BattleReportFrame::DetailSection;

// Stamps the answer, packs it into bytes and hands it to the client's own dispatcher, so a test
// can play the server's part with a message it made up. The handler has run by the time this
// returns: the sweep test finds its screen shown on the very next check.
template <WireMessage Answer>
void Receive(const Answer& answer) {
    NetMessage::Instance()->Dispatch(MessageBuffer(BytesOf(Stamped(answer))));
}

// False covers two cases, a control that is hidden and a path that finds nothing. An EXPECT_FALSE
// on this therefore depends on the path being spelled as in the layout.
bool Visible(const BaseFrame* screen, std::string_view path) {
    const D_Control* control = Driver::find(screen, path);
    return control && control->IsVisibleEx();
}

// The found list is used without a null check, so the path must name a list box of a screen whose
// layout is loaded.
int Rows(const BaseFrame* screen, std::string_view path) {
    return screen->ui().Find<D_ListBox>(path)->Count();
}

// A form to be returned to: it draws nothing of its own on ShowFrame and just counts the calls, so
// a test can tell one return from none or two.
struct Owner : FormBase {
    Owner() : FormBase("Exit.xml", {.centered = true, .mutex = true}) {}
    void ShowFrame(int) override { ++returns; }
    int returns = 0;
};

class BattleScreens : public testing::TestWithParam<DriverOptions> {
protected:
    // The city is entered before each test body starts, with the window and language of the test's
    // parameter.
    BattleScreens() : game(GetParam()) { game.enterCity(); }
    // Language and size go into the name so that the runs of one test don't overwrite each other's
    // pictures, as in battle_sweep_ar_1280x720.
    std::string shot(const std::string& name) const {
        const DriverOptions& options = GetParam();
        return Format("%s_%s_%dx%d", name, options.language, options.width, options.height);
    }
    Driver game;
};

}  // namespace

// Semicolons part the sections, # parts the entries, and a comma parts an id from its count, which
// is 1 when left out. So "501,3#211" reads as three of 501 and one of 211.
TEST(BattleDetail, SplitsSectionsEntriesAndCounts) {
    struct Case {
        const char* text;
        std::vector<Detail> sections;
    };
    // Position gives a section its meaning, so the empty one in "1,2,3#4;;7" is kept and 7 stays
    // third, while an empty text has no sections at all. In "9#x#10;2" the x drops the 10 behind
    // it, yet the 2 is still read as the next section.
    const std::vector<Case> cases = {
        {"", {}},
        {"501,3#211;5001,12#5002;3", {{{501, 3}, {211, 1}}, {{5001, 12}, {5002, 1}}, {{3, 1}}}},
        {"1,2,3#4;;7", {{{1, 1}, {4, 1}}, {}, {{7, 1}}}},  // three numbers carry no count
        {"9#x#10;2", {{{9, 1}}, {{2, 1}}}},                // an entry without numbers ends its section
        {"8,1;6;3;12;99", {{{8, 1}}, {{6, 1}}, {{3, 1}}, {{12, 1}}, {{99, 1}}}},
    };
    for (const Case& c : cases) {
        const auto parsed = BattleReportFrame::ParseBattleDetail(c.text);
        // The sizes are asserted, not merely expected, because the loops below index the expected
        // lists by the parsed sizes and would run past their end on a mismatch.
        ASSERT_EQ(parsed.size(), c.sections.size()) << c.text;
        for (size_t s = 0; s < parsed.size(); ++s) {
            ASSERT_EQ(parsed[s].size(), c.sections[s].size()) << c.text << " section " << s;
            for (size_t e = 0; e < parsed[s].size(); ++e) {
                EXPECT_EQ(parsed[s][e].id, c.sections[s][e].id) << c.text;
                EXPECT_EQ(parsed[s][e].count, c.sections[s][e].count) << c.text;
            }
        }
    }
}

TEST(WinFlag, SplitsTheResultByte) {
    struct Case {
        uint8_t result;
        int percent;
        int stars;
    };
    // The low seven bits are the percentage and the top bit is a flag: 0x80 | 60 is 188 and still
    // reads as 60 percent. The flag lifts 60 percent from one star to two, but earns nothing at
    // 40. Without it, 50 is enough for one star, 95 for two and 100 for all three.
    for (const Case& c : {Case{0x80 | 60, 60, 2}, Case{60, 60, 1}, Case{0x80 | 40, 40, 0}, Case{100, 100, 3},
                          Case{95, 95, 2}, Case{50, 50, 1}, Case{0, 0, 0}}) {
        const WinFlag flag = Player::GetWinFlag(c.result);
        // The cast makes a failure print the number; a uint8_t would be streamed as a character.
        EXPECT_EQ(flag.percent, c.percent) << int(c.result);
        EXPECT_EQ(flag.stars, c.stars) << int(c.result);
    }
}

TEST_P(BattleScreens, ASweepShowsTheDungeonsRewardsAndThePriceOfTheNext) {
    const T_DungenInfo* dungeon = StaticDB::Instance()->GetDungenInfo(1);
    ASSERT_NE(dungeon, nullptr);
    // The purse is emptied before the answer comes in, so that the price of the next sweep is
    // beyond the player and turns red below.
    GetMainPlayer()->UpdateMoney(0);
    Receive(MSG_RESP_ECTYPE_CLEAN{.result = 0, .count = 1, .dungeonId = 1, .heroClips = 4});
    BattleReportFrame* report = BattleReportFrame::Instance();
    ASSERT_TRUE(report->IsShow());
    game.run(0.8);
    EXPECT_EQ(report->GetSweepKind(), 1);
    // Gold and experience are expected from the dungeon's own record, so the test holds when the
    // table is retuned. The hero clips come from the message, hence the plain 4.
    EXPECT_EQ(Driver::text(report, "CanvasCenter.CanvasRes.CanvasMoney.LabelNum"), FormatCount(dungeon->Gold));
    EXPECT_EQ(Driver::text(report, "CanvasCenter.CanvasRes.CanvasExp.LabelNum"), FormatCount(dungeon->CleanExp));
    EXPECT_EQ(Driver::text(report, "CanvasCenter.CanvasRes.CanvasHeroClip.LabelNum"), "4");
    EXPECT_TRUE(Visible(report, "CleanCanvs.CleanBtn"));
    EXPECT_FALSE(Visible(report, "ExitBtn"));
    EXPECT_FALSE(Visible(report, "CanvasLeft"));
    const auto* price = report->ui().Find<D_Label>("CleanCanvs.CleanBtn.NumLabel");
    EXPECT_EQ(price->GetColor(), engine::Color3(255, 0, 0));  // the player has no money
    game.screenshot(shot("battle_sweep"));

    // A sweep is left by the exit button inside its own canvas, since the screen's general one is
    // hidden. Closing must also put the sweep kind back to 0, as the same frame instance serves
    // mailed reports too.
    game.tap(report, "CleanCanvs.ExitBtn");
    EXPECT_FALSE(report->IsShow());
    EXPECT_EQ(report->GetSweepKind(), 0);
    EXPECT_TRUE(IsShown(GameFrame::m_pThis));
}

// Each message fails for one reason only: the first names a real dungeon but carries a non-zero
// result, the second reports success for an id that the tables lack.
TEST_P(BattleScreens, AnUnsweptOrUnknownDungeonShowsNothing) {
    Receive(MSG_RESP_ECTYPE_CLEAN{.result = 1, .dungeonId = 1});
    Receive(MSG_RESP_ECTYPE_CLEAN{.result = 0, .dungeonId = 999});
    EXPECT_FALSE(IsShown(g_pBattleReportFrame));
}

TEST_P(BattleScreens, AMailedReportShowsTheLossesAndTheSidesSwapped) {
    // The mail page has to arrive before the report is shown. The report carries only the mail's
    // id, result and detail, so the 1200 and 300 lost are looked up from the page's entry with the
    // same id, 7.
    MSG_RESP_EMAILINFO page{.page = 0, .count = 1, .total = 1};
    page.entries[0] = {.mailId = 7, .moneyLost = 1200, .crystalLost = 300, .kind = 8, .result = 100};
    Receive(page);
    // The defender's heroes, the attacker's soldiers and a hero, a spell; ids the tables lack give no cell.
    MSG_RESP_READEMAIL report{.mailId = 7, .result = 100, .detail = "211;1,12#2,3#211#4242;3"};
    BattleReportFrame* screen = BattleReportFrame::Instance();
    screen->Show(report);
    game.run(0.8);
    EXPECT_TRUE(screen->IsFromMail());
    // U+200E is the left-to-right mark. It keeps the minus sign in front of the digits when the
    // text around it runs right to left, and it is expected in both languages.
    EXPECT_EQ(Driver::text(screen, "CanvasCenter.CanvasRes.CanvasMoney.LabelNum"), "\u200E-1,200");
    EXPECT_EQ(Driver::text(screen, "CanvasCenter.CanvasRes.CanvasCrystal.LabelNum"), "\u200E-300");
    EXPECT_TRUE(Visible(screen, "CanvasWinFlag.ImageWinBkg"));  // the city fell: the defender lost
    EXPECT_FALSE(Visible(screen, "CanvasWinFlag.CanvasPlay"));
    EXPECT_TRUE(Visible(screen, "CanvasCenter.AttackTipLabel"));
    EXPECT_FALSE(Visible(screen, "CanvasCenter.CanvasRes.CanvasExp"));  // no experience icon without its figure
    EXPECT_EQ(Rows(screen, "CanvasLeft.ListBoxBattle"), 1);             // the player's own defenders
    // The second section holds 1, 2, 211 and 4242, of which the last gets no cell, and the third
    // section adds spell 3: three cells and one make four.
    EXPECT_EQ(Rows(screen, "CanvasRight.ListBoxBattle"), 4);            // two soldier kinds, a hero and a spell
    game.screenshot(shot("battle_mail_report"));
}

// Fallen heroes and soldiers on both sides, in every window from the smallest to the largest: a hero's level, wider
// than a soldier's count, stands under the card's picture as the count does.
class ResultCards : public BattleScreens {};

TEST_P(ResultCards, EachCardsCountOrLevelStandsUnderItsPicture) {
    MSG_RESP_EMAILINFO page{.page = 0, .count = 1, .total = 1};
    page.entries[0] = {.mailId = 7, .moneyLost = 1200, .crystalLost = 300, .kind = 8, .result = 100};
    Receive(page);
    MSG_RESP_READEMAIL report{.mailId = 7, .result = 100, .detail = "211,12#213,7#1,20;1,12#2,3#211,9;3"};
    BattleReportFrame::Instance()->Show(report);
    game.run(0.8);
    // Without this count the check of the cards could pass on an empty list, having nothing to
    // measure.
    ASSERT_EQ(Rows(BattleReportFrame::Instance(), "CanvasLeft.ListBoxBattle"), 3);
    ExpectEveryCardsWordsUnderItsPicture();
    game.screenshot(shot("battle_result_cards"));
}

// ResultCards needs its own instantiation: googletest ties parameters to the suite's name, so
// those given to BattleScreens don't reach a derived fixture.
INSTANTIATE_TEST_SUITE_P(Windows, ResultCards,
                         testing::Values(DriverOptions{.width = 800, .height = 600},
                                         DriverOptions{.width = 800, .height = 600, .language = "ar"},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"},
                                         DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1920, .height = 1080},
                                         DriverOptions{.width = 1920, .height = 1080, .language = "ar"}),
                         [](const testing::TestParamInfo<DriverOptions>& info) {
                             // Test names must be unique within a suite, and height isn't part of
                             // them. Two entries with the same language and width would clash.
                             return info.param.language + "_" + std::to_string(info.param.width);
                         });

TEST_P(BattleScreens, NoticesListTheAttacksAndGoOnceSeen) {
    MSG_RESP_BATTLEEMAILNOTICE notices{.count = 2};
    notices.entries[0] = {"Brannoch", 12500, 3 * 3600};
    // Thirty-two of a wide letter show in the screenshot how the row copes with a long name.
    notices.entries[1] = {std::string(32, 'W'), 800, 90};
    Receive(notices);
    BattleNoticeFrame* screen = BattleNoticeFrame::Instance();
    screen->Show();
    game.run(0.5);
    ASSERT_TRUE(screen->IsShow());
    EXPECT_EQ(Rows(screen, "CanvasMain.CanvsTop.InfoCanvs.NoticedListBox"), 2);
    game.screenshot(shot("battle_notices"));

    screen->DoHide();  // leaving the city keeps them
    EXPECT_FALSE(screen->IsShow());
    EXPECT_EQ(GetMainPlayer()->GetBattleNotices().size(), 2u);
    screen->Show();
    game.run(0.5);
    // Only the OK button empties the player's list. Hiding the screen left both notices in the
    // model, which is why the second Show could list them again.
    game.tap(screen, "CanvasMain.OkBtn");
    game.run(0.5);
    EXPECT_FALSE(screen->IsShow());
    EXPECT_TRUE(GetMainPlayer()->GetBattleNotices().empty());
    screen->Show();  // nothing pending
    EXPECT_FALSE(screen->IsShow());
}

TEST_P(BattleScreens, TheInterludesBackButtonWaitsForItsDelayAndLeadsBack) {
    Owner owner;
    InterludeFrame* interlude = InterludeFrame::Instance();
    // The delay of 6 is tested from both sides: 1 and then 40 steps of 0.1 make 5, when the button
    // must still be dead, and 1.5 more make 6.5, when it must answer. The interlude calls the
    // owner later, so the owner has to outlive the wait.
    interlude->PlayStart(6, &owner);
    // Had this call taken effect, the button would be ready at once and no owner would be told of
    // the return.
    interlude->PlayStart(0, nullptr);  // a second start changes nothing
    game.run(1);
    // While it waits, the button shows nothing at all, not even an empty ground.
    for (const char* part : {"CanvasBack.ImgBkg", "CanvasBack.Img", "CanvasBack.ImgArrow"})
        EXPECT_EQ(Driver::find(interlude, part)->getOpacity(), 0) << part;
    game.screenshot(shot("battle_interlude"));
    size_t longest = 0;
    // The number of dots changes with time, so the label is sampled and the longest reading kept.
    // Sizes are in bytes on both sides, and a dot is one byte, so the sum also holds for Arabic.
    for (int i = 0; i < 40; ++i) {
        game.run(0.1);
        longest = std::max(longest, Driver::text(interlude, "LoadLabel").size());
    }
    EXPECT_EQ(longest, GetTextInfo(161500).size() + 4) << "the word in the player's language and four dots at most";
    EXPECT_FALSE(Driver::find(interlude, "CanvasBack")->IsTouchEnable());
    game.run(1.5);
    ASSERT_TRUE(Driver::find(interlude, "CanvasBack")->IsTouchEnable());
    // Going back calls off the battle that was being asked for.
    const auto sent = game.requestsOf([&] { game.tap(interlude, "CanvasBack"); });
    EXPECT_TRUE(std::ranges::any_of(sent, [](const MessageBuffer& request) { return request.id() == 1019; }));
    game.run(0.5);
    EXPECT_TRUE(interlude->IsBackPressed());
    EXPECT_FALSE(interlude->IsShow());
    EXPECT_EQ(owner.returns, 1);
}

INSTANTIATE_TEST_SUITE_P(Displays, BattleScreens,
                         testing::Values(DriverOptions{},
                                         DriverOptions{.width = 1280, .height = 720, .language = "ar"}),
                         [](const testing::TestParamInfo<DriverOptions>& info) {
                             return info.param.language + "_" + std::to_string(info.param.width);
                         });
