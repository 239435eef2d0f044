// The screen manager and the shared dialogs, in the running game.
#include <gmock/gmock.h>

#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/Settings.h"
#include "Engine/Director.h"
#include "Engine/TextField.h"
#include "Support/Driver.h"
#include "Model/Player.h"
#include "Model/Player/Chat.h"
#include "Net/Messages/Chat.h"
#include "UI/City/LoadFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/AnnounceFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_EditBox.h"
#include "UIKit/CreateRoleFrame.h"
#include "UI/Flow/ExitFrame.h"
#include "UIKit/FrameManager.h"
#include "UIKit/HeroSlotOffers.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/ShadeFrame.h"

namespace {

// A bare form on the Exit.xml layout that lets a test choose whether it is a mutex form. The count
// goes up each time _initData runs, so a test can tell a form that was set up afresh from one that
// was already up or merely came back.
struct SampleForm : FormBase {
    explicit SampleForm(bool mutex) : FormBase("Exit.xml", {.centered = true, .mutex = mutex}) {}
    void _initData() override { ++showings; }
    int showings = 0;
};

// The driver is declared before the manager, and members are built in that order, so the game
// exists when FrameManager::Instance() is first asked for here. The constructor's body then enters
// the city, so a test starts there. Forms local to a test's body are destroyed before the driver.
class Dialogs : public testing::Test {
protected:
    Dialogs() { game.enterCity(); }
    Driver game;
    FrameManager& manager = *FrameManager::Instance();
};

}  // namespace

// Plain TEST, since the Dialogs fixture would already have entered the city and left the loading
// screen behind.
TEST(FirstStart, ShowsTheLoadingScreenAndThenTheCity) {
    Driver game({.width = 1280, .height = 720});
    game.waitUntil([] { return IsShown(g_pLoadFrame); });
    game.run(0.5);
    game.screenshot("start_first");
    game.enterCity();
    EXPECT_FALSE(IsShown(g_pLoadFrame));
}

// The Arabic letter takes two bytes in UTF-8, so fifteen make 30 bytes and a sixteenth would fill
// all 32 bytes of the name's field. The message must carry the fifteen whole letters and two zero
// bytes: 30 + 2 = 32, at bytes 16 to 47.
TEST_F(Dialogs, ALongArabicNameIsCutBetweenLetters) {
    CreateRoleFrame::Instance()->Show();
    game.run(0.5);
    std::string fifteenLetters;
    for (int i = 0; i < 15; ++i) fifteenLetters += "ب";
    game.tap(CreateRoleFrame::m_pThis, "CanvasMain.NameEditBox");
    game.type(fifteenLetters + "ب");
    const auto sent = game.requestsOf([&] { game.tap(CreateRoleFrame::m_pThis, "CanvasMain.CanvsOK"); });
    ASSERT_EQ(sent.size(), 1u);
    const auto bytes = sent[0].bytes();
    // Asserted rather than expected, because the next line reads up to byte 48 and must not run
    // past a shorter message.
    ASSERT_EQ(bytes.size(), 56u);
    EXPECT_EQ(std::string(bytes.begin() + 16, bytes.begin() + 48), fifteenLetters + std::string(2, '\0'));
}

TEST_F(Dialogs, AScreenLeftUnderTheShadeTakesNoTapsMeantForTheFormOnTop) {
    CreateRoleFrame::Instance()->Show();
    game.run(0.5);
    // With a name in the box, the last tap of the test does send a request. That makes the empty
    // results before it meaningful: the same tap on the same button sends nothing while the other
    // form lies on top.
    static_cast<D_EditBox*>(Driver::find(CreateRoleFrame::m_pThis, "CanvasMain.NameEditBox"))->SetText("Ashwin");
    SampleForm top(true);
    top.Show();
    game.run(0.5);
    ASSERT_TRUE(IsShown(CreateRoleFrame::m_pThis));
    ASSERT_TRUE(IsShown(g_pShadeFrame));
    // The name box's field and the button are raised over the shade, but the form on top hides them.
    for (const char* path : {"CanvasMain.NameEditBox", "CanvasMain.CanvsOK"}) {
        EXPECT_THAT(game.requestsOf([&] { game.tap(CreateRoleFrame::m_pThis, path); }), testing::IsEmpty()) << path;
        EXPECT_EQ(engine::TextField::focused(), nullptr) << path;
    }
    top.Close(false);
    game.run(0.5);
    EXPECT_THAT(game.requestsOf([&] { game.tap(CreateRoleFrame::m_pThis, "CanvasMain.CanvsOK"); }), testing::SizeIs(1));
}

// Keys go to the form on top: one that opens over a field takes its caret, and gives it back as it closes unless the
// player has typed in another field meanwhile.
TEST_F(Dialogs, AFormOnTopTakesTheCaretFromTheFieldItCoversAndGivesItBack) {
    CreateRoleFrame::Instance()->Show();
    game.run(0.5);
    // Kept for the whole test, so that the caret's owner can be compared with this one field as
    // other forms come and go.
    const auto* name = static_cast<D_EditBox*>(Driver::find(CreateRoleFrame::m_pThis, "CanvasMain.NameEditBox"));
    ASSERT_EQ(engine::TextField::focused(), name->GetTextField()) << "the name form gives its field the caret";
    game.type("Ash");

    SampleForm plain(true);
    plain.Show();
    game.run(0.5);
    EXPECT_EQ(engine::TextField::focused(), nullptr) << "keys typed now would go under the form on top";
    plain.Close(false);
    game.run(0.5);
    EXPECT_EQ(engine::TextField::focused(), name->GetTextField());
    // Typed without tapping the field again: "Ash" and "win" join to "Ashwin" only if the caret
    // came back with the earlier text intact.
    game.type("win");
    EXPECT_EQ(name->GetText(), "Ashwin");

    // A form with a field of its own, typed in there: the name's field does not take the caret back from the player.
    struct FieldForm : FormBase {
        // Shares the name form's layout but none of its code, so it opens with no caret in its
        // field. Both forms then hold a control at the same path, which is why the calls below
        // pass the form they mean.
        FieldForm() : FormBase("createRole.xml", {.centered = true, .mutex = true}) {}
    } withField;
    withField.Show();
    game.run(0.5);
    EXPECT_EQ(engine::TextField::focused(), nullptr);
    game.tap(&withField, "CanvasMain.NameEditBox");
    game.type("Bo");
    EXPECT_EQ(Driver::text(&withField, "CanvasMain.NameEditBox"), "Bo");
    withField.Close(false);
    game.run(0.5);
    // The caret was in the closed form's own field and goes nowhere else; the name still reading
    // "Ashwin" shows that "Bo" did not leak into it.
    EXPECT_EQ(engine::TextField::focused(), nullptr);
    EXPECT_EQ(name->GetText(), "Ashwin");
}

TEST_F(Dialogs, AMutexFormReplacesTheOtherAndOnlyItKeepsTheShade) {
    SampleForm first(true), second(true), loose(false);
    first.Show();
    first.Show();
    // Showing a form that is already up does not set it up a second time.
    EXPECT_EQ(first.showings, 1);
    second.Show();
    EXPECT_FALSE(first.IsShow());
    EXPECT_TRUE(IsShown(g_pShadeFrame));
    EXPECT_EQ(manager.GetTopFrame(), &second);

    game.tap(&second, "CloseImg");
    EXPECT_FALSE(second.GetFrame()->IsVisible());
    EXPECT_FALSE(IsShown(g_pShadeFrame));

    loose.Show();
    EXPECT_FALSE(IsShown(g_pShadeFrame));
    loose.Close();
    EXPECT_NE(manager.GetTopFrame(), &loose) << "a closed form must not take the back key";
    loose.Show();
    // A second is given for the interrupted closing to do its worst: had it gone on running, it
    // would have hidden the form again by now.
    game.run(1);
    EXPECT_TRUE(loose.GetFrame()->IsVisible()) << "showing cuts the closing animation short";
}

TEST_F(Dialogs, AFollowingScreenHearsEachChangeOfTheTopUntilItIsGone) {
    SampleForm form(false);
    // These lists are declared before the follower, so they outlive the listener that writes to
    // them by reference.
    std::vector<std::pair<E_TopChange, const BaseFrame*>> heard;
    std::vector<const BaseFrame*> tops;
    auto follower = std::make_unique<SampleForm>(false);
    manager.AddTopListener(follower.get(), [&](E_TopChange change, const BaseFrame* screen) {
        // The toast strip's own changes are left out, so that the exact sequence below holds only
        // the form's.
        if (screen == MsgInfoFrame::m_pThis) return;
        heard.emplace_back(change, screen);
        // Added in step with the event, so entry n of this list is the top frame at the moment of
        // event n.
        tops.push_back(manager.GetTopFrame());
    });

    form.Show();
    form.Close();
    using enum E_TopChange;
    // No frames run between Close and this check, so both Closing and Closed are announced within
    // the call itself.
    EXPECT_THAT(heard, testing::ElementsAre(testing::Pair(Opened, &form), testing::Pair(Closing, &form),
                                            testing::Pair(Closed, &form)));
    EXPECT_THAT(tops, testing::ElementsAre(&form, &form, testing::Ne(&form)))
        << "the top is chosen anew between closing and closed";

    follower.reset();
    heard.clear();
    form.Show();
    form.Close();
    EXPECT_THAT(heard, testing::IsEmpty()) << "a destroyed screen's listener goes with it";
}

TEST_F(Dialogs, AnAlertGivesWayToItsOwnerAgain) {
    SampleForm owner(true);
    AlertFrame* alert = AlertFrame::Instance();
    for (const char* button : {"CanvasMain.SubMitCanvas", "CloseImg"}) {
        owner.Show();
        // The percent sign and the tags must reach the label as they stand: a caller's text is
        // neither a format nor markup.
        alert->Show("100% <b>plain</b>", &owner);
        game.run(0.3);
        EXPECT_FALSE(owner.IsShow());
        EXPECT_EQ(game.text(alert, "CanvasMain.TipLabel"), "100% <b>plain</b>");
        game.tap(alert, button);
        EXPECT_FALSE(alert->IsShow());
        EXPECT_TRUE(owner.IsShow());
    }
    // One set-up covers the first Show, both returns from the alert and the second pass's Show,
    // which finds the owner already up. Coming back from an alert must not run _initData again.
    EXPECT_EQ(owner.showings, 1);
}

TEST_F(Dialogs, EveryKindOfAlertHasItsTexts) {
    AlertFrame* alert = AlertFrame::Instance();
    for (int kind = 1; kind <= static_cast<int>(E_AlertType::FreeText); ++kind) {
        // The kinds are tried with one, two and three parameters, and a percent sign left in the
        // text would betray a placeholder that was not filled. The first list is spelled
        // std::vector so that the loop can deduce the type of the others.
        for (const std::vector<int>& params : {std::vector{7}, {7, 91}, {7, 3, 68}}) {
            alert->Show(E_AlertType::Blank);
            alert->Show(static_cast<E_AlertType>(kind), params);
            EXPECT_THAT(game.text(alert, "CanvasMain.TipLabel"), testing::Not(testing::HasSubstr("%"))) << kind;
        }
    }
    alert->Show(E_AlertType::UnlockHeroSlots);
    game.run(0.3);
    game.screenshot("alert_slots");
}

TEST_F(Dialogs, TheCountDownEndsWithoutClosingTheAlert) {
    AlertFrame* alert = AlertFrame::Instance();
    alert->Show(E_AlertType::BountyRefreshCountdown, std::vector{90});
    EXPECT_EQ(game.text(alert, "CanvasMain.TimeLabel"), "00:01:30");
    // Two seconds more than the 90 it counts, so the end is well past when the label is read.
    game.run(92);
    EXPECT_EQ(game.text(alert, "CanvasMain.TimeLabel"), "");
    EXPECT_TRUE(alert->IsShow());
}

TEST_F(Dialogs, BackAsksBeforeLeavingTheGame) {
    game.pressBack();
    game.screenshot("exit");
    game.tap(ExitFrame::m_pThis, "CancelCanvs");
    EXPECT_FALSE(engine::Director::instance().hasEnded());
    // Cancelling must leave the back key working, so the question is raised again before it is
    // accepted.
    game.pressBack();
    game.tap(ExitFrame::m_pThis, "OKCanvs");
    EXPECT_EQ(game.host().calls("ExitGame").size(), 1u);
}

// The strip remembers which notice it plays, so a notice deleted meanwhile costs no other notice a play.
TEST_F(Dialogs, ANoticeDeletedWhileItScrollsChargesNoOtherNotice) {
    Player& player = *GetMainPlayer();
    MsgInfoFrame* toasts = MsgInfoFrame::Instance();
    const auto now = static_cast<uint32_t>(player.GetServerTimeLong());
    const auto notice = [](uint32_t id, uint32_t from, std::string_view text) {
        return MSG_BRASK_DO_SEND_NOTICE_REQ{
            .notice = {.startTime = from, .endTime = UINT32_MAX, .noticeId = id, .playsLeft = 2, .text = text}};
    };
    // Gives 0 for a notice no longer queued, so the 2 and 1 expected below also prove that the
    // second notice is still there.
    const auto playsOf = [&](uint32_t id) {
        for (const MsgNoticeInfo& queued : player.GetChatState().notices)
            if (queued.noticeId == id) return static_cast<int>(queued.playsLeft);
        return 0;
    };
    const auto bulletin = [&] { return game.find(toasts, "BulletinCanvas")->isVisible(); };

    player.Server_RespNotice(notice(1, 0, "first"));
    // Due 40 seconds in, while the first is due at once. The first is deleted at 10 seconds; at 35
    // the strip must be empty and the second uncharged; at 43 the second is playing; by 73 its
    // pass is over and its plays have gone from 2 to 1.
    player.Server_RespNotice(notice(2, now + 40, "second"));
    game.run(10);
    ASSERT_TRUE(bulletin());
    player.Server_RespDelNotice(MSG_BRASK_DO_DEL_NOTICE_REQ{.noticeId = 1});
    game.run(25);
    EXPECT_FALSE(bulletin()) << "nothing else may play yet";
    EXPECT_EQ(playsOf(2), 2);

    game.run(8);
    EXPECT_TRUE(bulletin());
    game.run(30);
    EXPECT_EQ(playsOf(2), 1) << "its own pass is counted once";
}

TEST_F(Dialogs, ToastsStackAndTheBulletinPausesBetweenPasses) {
    MsgInfoFrame* toasts = MsgInfoFrame::Instance();
    for (const char* text : {"one", "two", "three", "four"}) toasts->ShowMsg(text);
    // The newest toast takes the first label, and older ones move on to higher numbers.
    EXPECT_EQ(game.text(toasts, "MsgInfoCanvas.TipLabel_1"), "four");
    EXPECT_LT(game.find(toasts, "MsgInfoCanvas.TipLabel_1")->getPositionY(),
              game.find(toasts, "MsgInfoCanvas.TipLabel_3")->getPositionY());

    toasts->ShowBulletin("Hear ye", 2, 5);
    // The seconds add up: in view at 29, gone at 32, back at 37, gone at 77. With passes of about
    // 30 seconds and pauses of 5, a third pass would have begun near 70, so the last check also
    // shows that the bulletin stopped after two.
    for (const auto& [seconds, visible] : {std::pair{29, true}, {3, false}, {5, true}, {40, false}}) {
        game.run(seconds);
        EXPECT_EQ(game.find(toasts, "BulletinCanvas")->isVisible(), visible);
    }
}

TEST(HeroSlotAlert, OffersAsManyAsItemsAndLockedSlotsAllow) {
    // With two items or more, the larger offer is the least of the items, the locked slots and 9:
    // 12 items and 20 locked give 9, 3 and 20 give 3, 5 and 2 give 2. With fewer items it is not
    // paid by items, and the locked slots alone limit it, so 0 and 4 give 4. One locked slot
    // leaves nothing for a larger offer, which then shows 9 but is disabled.
    const struct {
        int items, locked, slots;
        bool byItems, enabled;
    } cases[] = {{0, 1, 9, false, false}, {0, 4, 4, false, true}, {1, 20, 9, false, true},
                 {12, 20, 9, true, true}, {3, 20, 3, true, true}, {5, 2, 2, true, true}};
    for (const auto& expected : cases) {
        const auto [one, several] = HeroSlotOffers(expected.items, expected.locked);
        // A single item is enough for the one-slot offer, though not for the larger one.
        EXPECT_EQ(one.byItems, expected.items > 0);
        EXPECT_EQ(std::tie(several.slots, several.byItems, several.enabled),
                  std::tie(expected.slots, expected.byItems, expected.enabled));
    }
}

// The maintenance notice sends the player to the operator's forum or lets them try again; the regional edition's sends
// them to its own home page or forum.
TEST_F(Dialogs, TheMaintenanceNoticeLeadsWhereTheStandardOrRegionalEditionSays) {
    g_strForumUrl = "http://forum.test/";
    struct Case {
        bool edition;
        const char* button;
        const char* label;
        std::string opened;  // empty: the login starts again
    };
    const Case cases[] = {
        {false, "FrameCanvs.FuncBtn_2", "Forum", "http://forum.test/"},
        {false, "FrameCanvs.FuncBtn_3", "Reconnect", ""},
        {true, "FrameCanvs.FuncBtn_2", "Home page", Settings().halvexHomeUrl},
        {true, "FrameCanvs.FuncBtn_3", "Forum", Settings().halvexForumUrl},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.edition ? " in the edition" : ""));
        Settings().halvexEdition = c.edition;
        // The host's record of calls runs on through the cases, so the check is on how far it
        // grows from here.
        const size_t opened = game.host().calls("browserToJump").size();
        AnnounceFrame::Instance()->Show(E_AnnounceType::Maintenance);
        game.run(0.3);
        EXPECT_EQ(game.text(AnnounceFrame::m_pThis, "FrameCanvs.TitleLabel"), "Maintenance");
        EXPECT_EQ(game.text(AnnounceFrame::m_pThis, std::string(c.button) + ".TxtLabel"), c.label);
        EXPECT_FALSE(game.find(AnnounceFrame::m_pThis, "FrameCanvs.FuncBtn")->isVisible());
        if (c.edition) game.screenshot("maintenance_regional");
        game.tap(AnnounceFrame::m_pThis, c.button);
        game.run(0.3);
        const auto& calls = game.host().calls("browserToJump");
        if (c.opened.empty()) {
            EXPECT_EQ(calls.size(), opened);
        } else {
            // Asserted, since the next line reads the last call and needs this case to have made
            // one.
            ASSERT_EQ(calls.size(), opened + 1);
            // Only the start of the address is compared, so anything appended to it does not
            // matter.
            EXPECT_EQ(calls.back().front().substr(0, c.opened.size()), c.opened);
        }
    }
    // The last case leaves the regional edition on; whatever runs next in this process should meet
    // the standard one.
    Settings().halvexEdition = false;
}
