// Every kind of the typed alert, in the running game: what it says, which buttons it offers, and what a tap on them
// does.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Settings.h"
#include "Data/StaticDB.h"
#include "Data/Text.h"
#include "Model/Player.h"
#include "Net/Messages/Activity.h"
#include "Net/Messages/Battle.h"
#include "Net/Messages/Chat.h"
#include "Net/Messages/Dungeon.h"
#include "Net/Messages/Guild.h"
#include "Net/Messages/Magic.h"
#include "Support/Driver.h"
#include "UI/City/SettingFrame.h"
#include "UI/City/TrainingFrame.h"
#include "UI/Hero/ComposeHeroPosyFrame.h"
#include "UI/Hero/EquipmentForgeFrame.h"
#include "UI/Hero/HeroHandleFrame.h"
#include "UI/Hero/HeroShrineFrame.h"
#include "UI/Hero/HeroTeamFrame.h"
#include "UI/Shop/GiftShopFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UI/Shop/ShopFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"

namespace {

using enum E_AlertType;

// Bits, so that a row can hide both: kNoClose | kNoOk is 3, and the test checks each bit by
// itself.
enum Hidden { kNoClose = 1, kNoOk = 2 };

// The path of the confirm button from the alert's root. The button's caption is found by adding
// ".Label" to it.
constexpr const char* kOk = "CanvasMain.SubMitCanvas";

// Stands for the window that an alert is asked over. The tests show it first and pass it to the
// alert, then look whether it gave way and whether it came back.
struct SampleOwner : FormBase {
    SampleOwner() : FormBase("Exit.xml", {.centered = true, .mutex = true}) {}
};

// What the game did after the tap.
struct Outcome {
    Driver& game;
    // The ids of the requests made during the tap. The dismissal test hands over an empty list, so
    // sends() is false for every id there.
    std::vector<uint16_t> sent;
    bool ownerBack;

    bool sends(uint16_t id) const { return std::ranges::count(sent, id) > 0; }
    bool calls(const std::string& method) const { return !game.host().calls(method).empty(); }
};

using Effect = std::function<void(const Outcome&)>;

// One row of the table, filled by position: a row that sets a late field must spell out those
// before it. FeedHeroItems gives `false` and `kOk`, the defaults, just to reach `setUp`.
struct Kind {
    const char* name;
    E_AlertType type;
    std::vector<int> params;
    // 0 stands for an alert whose title label is empty.
    TextId title;
    // A function and not a string, because the table is built before main() runs. The texts, the
    // static data and the player are read when the test calls it, with the city already entered.
    std::function<std::string()> message;
    int hidden = 0;
    Effect effect = nullptr;  // of a tap on OK; none: it only closes
    // Whether the owner is shown again right after the tap on `button`.
    bool ownerBack = false;
    // What the test taps. A row whose OK is hidden names another button here, or keeps kOk and is
    // not tapped at all.
    const char* button = kOk;
    std::function<void()> setUp = nullptr;  // before the alert: the screen that it goes back to, say
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of Kind. It
// makes a failure show the row's name instead of the raw bytes of the row.
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

std::string T(int id) {
    return GetTextInfo(TextId(id));
}

std::function<std::string()> Says(int id) {
    return [id] { return T(id); };
}

// The text is a pattern that the value goes into: SaysWith(554, 3) expects text 554 with 3 filled
// in, just as the row's own params hold 3.
std::function<std::string()> SaysWith(int id, int value) {
    return [id, value] { return Format(T(id), value); };
}

// The tip label is still checked: it must be empty.
std::function<std::string()> SaysNothing() {
    return [] { return std::string(); };
}

template <class Screen>
Effect Shows(Screen* const& slot) {
    // Holds the slot by reference, because the pointer's value is wanted at the time of the tap
    // and not when the table was built. Pass the screen's own lasting pointer variable: a
    // temporary would be gone by then.
    return [&slot](const Outcome&) { EXPECT_TRUE(IsShown(slot)) << "the screen it leads to"; };
}

template <class Message>
Effect Sends() {
    return [](const Outcome& outcome) {
        // Other requests may go out on the same tap; it is enough that this one is among them. A
        // failure lists them all.
        EXPECT_TRUE(outcome.sends(Message::kId))
            << "request " << Message::kId << " of " << testing::PrintToString(outcome.sent);
    };
}

Effect Pays(E_PayAlertType action) {
    return [action](const Outcome& outcome) {
        // The pointer is tested first, since the dialog may not exist when the tap led elsewhere.
        // The ids sent are printed to tell a request that went straight out from a tap that did
        // nothing.
        EXPECT_TRUE(PayAlertFrame::m_pThis && PayAlertFrame::m_pThis->IsShowing(action))
            << "the spend dialog for action " << static_cast<int>(action) << "; sent "
            << testing::PrintToString(outcome.sent);
    };
}

Effect Calls(const char* method) {
    // Only the pointer is captured, so the name must be a string literal or live as long as the
    // table.
    return [method](const Outcome& outcome) { EXPECT_TRUE(outcome.calls(method)) << method; };
}

Effect Enters(E_Game_State state) {
    return [state](const Outcome& outcome) {
        // The game has to run on before the state changes, so this waits for it where a plain
        // check would come too early.
        outcome.game.waitUntil([state] { return GameLogic::Instance()->GetState() == state; });
    };
}

// Logs out, and the game logs in again from the start.
Effect LogsInAgain() {
    return [](const Outcome& outcome) {
        // The order matters: the player is still logged in right after the tap, so without this
        // first wait the second would be met at once by the old login.
        outcome.game.waitUntil([] { return !GetMainPlayer()->IsLogined(); });
        outcome.game.waitUntil([] { return GetMainPlayer()->IsLogined(); }, 60);
    };
}

// Asks the login server again, without reloading.
Effect ConnectsAgain() {
    return [](const Outcome& outcome) {
        // Any step but Idle will do: the attempt must begin, and whether it succeeds is not looked
        // at.
        outcome.game.waitUntil([] { return GameLogic::Instance()->GetConSrvStep() != E_ConSrvStep::Idle; });
    };
}

// A type has several rows where its params decide the outcome: LoginRefused with {3} fills text
// 554, and without params says text 551. ChangeBuilding with {1, 0x10002, 9} shows its third
// value, and DonateResource with {1, 250, 34243} shows text 34243 followed by 250. A row without
// an effect still checks that the tap closes the alert and what becomes of the owner. The names
// become parts of test names, so each must be unique and made of letters, digits and underscores.
const Kind kKinds[] = {
    {"LinkLost", LinkLost, {}, 65, Says(551), 0, LogsInAgain()},
    {"NeedResources", NeedResources, {}, 68, Says(69), 0, Shows(ShopFrame::m_pThis)},
    {"OpenGiftShop", OpenGiftShop, {}, 68, Says(34777), 0, Shows(GiftShopFrame::m_pThis)},
    {"ConfirmAttackOnAPlayer", ConfirmAttack, {1}, 68, Says(1519), 0, Sends<MSG_REQUEST_BATTLEPLAYER>()},
    {"ConfirmAttackOnADungeon", ConfirmAttack, {0, 1}, 68, Says(1519), 0, Sends<MSG_REQUEST_ECTYPEINFO>()},
    {"CancelBuilding", CancelBuilding, {1}, 68, Says(1657)},
    {"UpgradeWallsBeyondTheMoney",
     UpgradeWalls,
     {5'000'000, 7},
     68,
     SaysWith(1658, 5'000'000),
     0,
     Pays(E_PayAlertType::UpgradeWalls)},
    {"UpgradeWallsWithoutWalls", UpgradeWalls, {500}, 68, SaysNothing()},
    {"CountNotice", CountNotice, {7}, 68, SaysWith(5, 7)},
    {"LoginFailed", LoginFailed, {}, 68, Says(551), 0, ConnectsAgain()},
    {"LoginRefused", LoginRefused, {3}, 68, SaysWith(554, 3), 0, ConnectsAgain()},
    {"LoginRefusedForNoReason", LoginRefused, {}, 68, Says(551), 0, ConnectsAgain()},
    {"GoToHeroesBackToTheOwner", GoToHeroes, {}, 68, Says(91003), 0, nullptr, true},
    {"GoToTraining", GoToTraining, {}, 68, Says(60503), 0, Shows(g_pTrainingFrame)},
    {"AccountBanned", AccountBanned, {}, 68, Says(75), 0, Calls("browserToJump")},
    {"IdleTooLong", IdleTooLong, {}, 18, Says(17), 0, ConnectsAgain()},
    {"EndBattle", EndBattle, {}, 68, Says(76)},
    {"DevourHeroes", DevourHeroes, {}, 68, Says(1821)},
    {"FeedHeroItems",
     FeedHeroItems,
     {0, 0},
     68,
     Says(34525),
     0,
     Shows(HeroHandleFrame::m_pThis),
     false,
     kOk,
     [] { HeroHandleFrame::Instance()->goShow(static_cast<int>(GetMainPlayer()->GetHeroes().begin()->first), 0); }},
    {"ConfirmBindNew", ConfirmBind, {1}, 68, Says(756)},
    {"ConfirmBind", ConfirmBind, {0}, 68, Says(34097)},
    {"Binding", Binding, {}, 68, Says(34111), kNoClose | kNoOk},
    {"BindSucceeded", BindSucceeded, {}, 68, Says(34101)},
    {"BindFailed", BindFailed, {}, 68, Says(34102)},
    {"Switching", Switching, {}, 68, Says(34114), kNoClose | kNoOk},
    {"SwitchSucceeded", SwitchSucceeded, {}, 68, Says(34115)},
    {"SwitchFailed", SwitchFailed, {}, 68, Says(34109)},
    {"NeedsPermission", NeedsPermission, {}, 68, Says(34116)},
    {"GoToSettings", GoToSettings, {}, 68, Says(34125), 0, Shows(g_pSettingFrame)},
    {"SwitchGameCenter", SwitchGameCenter, {}, 68, Says(34124)},
    {"DefenceWon", DefenceWon, {}, 0, [] { return Format(T(34175), GetMainPlayer()->GetDefensiveBattleWave()); }},
    {"DefenceLost", DefenceLost, {}, 0, [] { return Format(T(34176), GetMainPlayer()->GetDefensiveBattleWave()); }},
    {"DefenceNotice", DefenceNotice, {}, 0, Says(34177)},
    {"LadderRefreshClosed",
     LadderRefreshClosed,
     {},
     0,
     [] { return Format(T(34203), StaticDB::Instance()->GetCloseRacingRefreshRankId()); }},
    {"LadderRefreshForGems",
     LadderRefreshForGems,
     {},
     68,
     [] { return Format(T(34202), StaticDB::Instance()->GetRacingRefreshCash()); }},
    {"LadderRefresh", LadderRefresh, {}, 68, Says(31351)},
    {"HalvexNotice", E_AlertType::HalvexNotice, {}, 68, Says(37072)},
    {"SessionExpired", SessionExpired, {}, 68, Says(37104), kNoClose, Enters(E_Game_State::Login)},
    {"LoginForbidden", LoginForbidden, {}, 68, Says(37105), 0, Calls("ExitGame")},
    {"HalvexLoginFailed", HalvexLoginFailed, {}, 68, Says(551), kNoClose, Enters(E_Game_State::Login)},
    {"KeepContents", KeepContents, {}, 0, SaysNothing()},
    {"ReturnHome", ReturnHome, {}, 68, Says(31342)},
    {"Blank", Blank, {}, 68, SaysNothing()},
    {"ChangeBuilding", ChangeBuilding, {1, 0x10002, 9}, 68, SaysWith(34210, 9)},
    {"DeleteBuilding", DeleteBuilding, {1}, 68, Says(31224)},
    {"ReconnectCountdown", ReconnectCountdown, {}, 68, SaysNothing(), 0, LogsInAgain()},
    {"OwnerCountNotice", OwnerCountNotice, {4}, 68, SaysWith(31645, 4), 0, nullptr, true},
    {"GuildInvitation", GuildInvitation, {4}, 68, SaysWith(34230, 4), 0, Sends<MSG_REQUEST_CHAT>()},
    {"LayoutMessage", LayoutMessage, {}, 34243, SaysNothing()},
    {"LeaveLayoutEditor", LeaveLayoutEditor, {}, 34243, Says(34250)},
    {"ClearLayout", ClearLayout, {}, 34243, Says(34256)},
    {"LayoutNotice", LayoutNotice, {}, 34243, Says(34269)},
    {"ReloadLayout", ReloadLayout, {2}, 34243, SaysWith(34273, 2)},
    {"BattlePowerTooLow", BattlePowerTooLow, {600}, 34243, SaysWith(34549, 600)},
    {"DonateResource", DonateResource, {1, 250, 34243}, 68, [] { return T(34243) + "250"; }},
    {"DonateResourceWithoutItsAmount", DonateResource, {1}, 68, SaysNothing()},
    {"BountyDone", BountyResult, {1}, 68, Says(40091)},
    {"BountyNotDone", BountyResult, {0}, 68, Says(40072)},
    {"BountyNotice", BountyNotice, {}, 68, Says(40087)},
    {"BountyCountNotice", BountyCountNotice, {3}, 68, SaysWith(40084, 3)},
    {"BountyOwnerNotice", BountyOwnerNotice, {3}, 68, SaysWith(40085, 3), 0, nullptr, true},
    {"BountyRefreshCountdown", BountyRefreshCountdown, {}, 40064, Says(40092)},
    {"OpenBountyBoardWithTooLittleMoney",
     OpenBountyBoard,
     {},
     68,
     Says(40901),
     0,
     Pays(E_PayAlertType::OpenRewardTask)},
    {"EnterGuildBoss", EnterGuildBoss, {}, 68, Says(36147), 0, Sends<MSG_REQUEST_ENTERCONSORTIABOSS>()},
    {"UnlockOneHeroSlot",
     UnlockHeroSlots,
     {},
     68,
     Says(708),
     kNoOk,
     Pays(E_PayAlertType::AddHeroGrid),
     false,
     "CanvasMain.MulBtnCanvas.SubmitCanvas_1.BtnCanvas"},
    {"SellItemWithoutTheItem", SellItem, {}, 68, Says(42060), 0, nullptr, true},
    {"UseTheChestKey", UseItem, {0, 91}, 68, Says(34491), 0, nullptr, true},
    {"ItemNotice", ItemNotice, {}, 68, Says(42058), 0, nullptr, true},
    {"RefreshTalent", RefreshTalent, {}, 68, Says(34302), 0, nullptr, true},
    {"ReplaceTalent", ReplaceTalent, {}, 68, Says(34303), 0, nullptr, true},
    {"ReplaceChest", ReplaceChest, {}, 68, Says(34424)},
    {"VideoOffersFreeGems",
     VideoOffers,
     {},
     68,
     SaysNothing(),
     kNoOk,
     Calls("tapjoyLink"),
     false,
     "CanvasMain.FreeGemCanvas"},
    {"VideoOffersWall",
     VideoOffers,
     {},
     68,
     SaysNothing(),
     kNoOk,
     Calls("TapjoyOfferVideo"),
     false,
     "CanvasMain.TJOfferCanvas"},
    {"BattleOverReturnHome", BattleOverReturnHome, {}, 68, Says(44023)},
    {"CashOffersWall",
     CashOffers,
     {},
     68,
     SaysNothing(),
     kNoOk,
     Calls("TapcashOffer"),
     false,
     "CanvasMain.TapcashCanvas"},
    {"DeleteFriend", DeleteFriend, {}, 68, Says(34402)},
    {"FriendNotice1", FriendNotice1, {}, 68, Says(34397)},
    {"FriendNotice2", FriendNotice2, {}, 68, Says(34400)},
    {"FriendNotice3", FriendNotice3, {}, 68, Says(34403)},
    {"TalentNotice", TalentNotice, {}, 68, Says(34303)},
    {"MeltRune", MeltRune, {}, 68, Says(34418), 0, Shows(ComposeHeroPosyFrame::m_pThis)},
    {"UpgradeTalent", UpgradeTalent, {}, 68, Says(34555), 0, nullptr, true},
    {"SetUpTeamDefend", SetUpTeamDefend, {}, 68, Says(34611)},
    {"SetUpTeamDungeon", SetUpTeamDungeon, {}, 68, Says(34611), 0, Shows(HeroTeamFrame::m_pThis)},
    {"SellSpell", SellSpell, {3}, 68, Says(34623), 0, Sends<MSG_REQUEST_SOLDMAGICPROPS>()},
    {"ReloadForUpdate", ReloadForUpdate, {}, 65, Says(555)},
    {"OwnerNotice1", OwnerNotice1, {}, 68, Says(774), 0, nullptr, true},
    {"ConfirmAccountChange", ConfirmAccountChange, {}, 68, Says(764)},
    {"TwoLineNotice", TwoLineNotice, {6}, 68, SaysWith(814, 6), kNoClose},
    {"CheckLuckyBingo",
     CheckLuckyBingo,
     {2, 5},
     68,
     [] { return Format(T(828), GetMainPlayer()->GetLuckbingoStampCount()); },
     0,
     Sends<MSG_REQUEST_CHECKLUCKBINGO>(),
     true},
    {"OwnerNotice2", OwnerNotice2, {}, 68, Says(870), 0, nullptr, true},
    {"PlainNotice", PlainNotice, {}, 68, Says(877)},
    {"EquipmentPropertyUnknown",
     EquipmentProperty,
     {0},
     68,
     Says(1517),
     0,
     Shows(EquipmentForgeFrame::m_pThis),
     false,
     kOk,
     [] { EquipmentForgeFrame::Instance()->Show(); }},
    {"ForgeWithGems", ForgeWithGems, {40, 2}, 68, SaysWith(1674, 40)},
    {"ActivateShrine",
     ActivateShrine,
     {},
     68,
     Says(1821),
     0,
     Shows(HeroShrineFrame::m_pThis),
     false,
     kOk,
     [] { HeroShrineFrame::Instance()->Show(); }},
    {"RenameGuild", RenameGuild, {}, 68, Says(10313)},
};

// Each test gets a game of its own, already in the city, so nothing that one row changes in it
// reaches the next.
class AlertKinds : public testing::TestWithParam<Kind> {
protected:
    AlertKinds() { game.enterCity(); }
    Driver game;
    // Declared after `game`, so the window is built once the game exists and is destroyed before
    // it.
    SampleOwner owner;
};

}  // namespace

// Takes one row through its whole life: the screen beneath, the owner, the alert with its texts
// and buttons, then one tap and what follows from it. The checks on the alert are made before the
// tap, while it is still up.
TEST_P(AlertKinds, SayWhatTheirRowSaysAndActOnTheTap) {
    const Kind& kind = GetParam();
    AlertFrame* alert = AlertFrame::Instance();
    if (kind.setUp) {
        // Comes before the owner is shown, so that the screen the answer leads back to lies under
        // both the owner and the alert.
        kind.setUp();
        game.run(0.3);
    }
    owner.Show();
    alert->Show(kind.type, kind.params, &owner);
    game.run(0.3);
    // Stops the test here if the alert is not up, as the checks and the tap below would then be
    // made on the wrong thing.
    ASSERT_TRUE(alert->IsShowing(kind.type));
    EXPECT_FALSE(owner.IsShow());
    EXPECT_EQ(game.text(alert, "TitleLabel"), kind.title == 0 ? "" : T(kind.title));
    EXPECT_EQ(game.text(alert, "CanvasMain.TipLabel"), kind.message());
    // A set bit means that the control must be invisible, a clear one that it must be visible.
    // With `hidden` at 0, both buttons must show.
    EXPECT_EQ(game.find(alert, "CloseImg")->isVisible(), !(kind.hidden & kNoClose));
    EXPECT_EQ(game.find(alert, kOk)->isVisible(), !(kind.hidden & kNoOk));
    // Binding and Switching hide OK and name no other button, so there is nothing to tap and they
    // end here. UnlockOneHeroSlot hides it too but names its own button, and goes on. The
    // conversion to a string makes this compare the characters and not two pointers.
    if (kind.hidden & kNoOk && kind.button == std::string(kOk)) return;

    std::vector<uint16_t> sent;
    // The tap is made inside requestsOf(), which gives back the requests that it caused. Only
    // their ids are kept, which is all that the effects look at.
    for (const MessageBuffer& request : game.requestsOf([&] { game.tap(alert, kind.button); }))
        sent.push_back(request.id());
    // Asks about this kind and not whether the window is shown, since the answer may bring up an
    // alert of another kind in the same window.
    EXPECT_FALSE(alert->IsShowing(kind.type));
    // Read before the effect, because some effects run the game on until something happens, and
    // the owner's state could change meanwhile.
    EXPECT_EQ(owner.IsShow(), kind.ownerBack) << "the owner comes back only where the kind says so";
    if (kind.effect) kind.effect({game, sent, owner.IsShow()});
}

// The generator puts the row's name at the end of the test's name, as in
// EveryKind/AlertKinds.SayWhatTheirRowSaysAndActOnTheTap/LinkLost, so one kind can be run by a
// filter. By default the rows would only be numbered.
INSTANTIATE_TEST_SUITE_P(EveryKind, AlertKinds, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<Kind>& info) { return std::string(info.param.name); });

// An alert sent without naming a window speaks for the one it replaces: that window is drawn beneath it and comes
// back when the alert is closed, while the answer goes where it leads, as it did before.
TEST_F(AlertKinds, AnAlertSentWithoutAWindowSpeaksForTheOneItReplaces) {
    // Uses the fixture for its game and owner alone. A plain TEST_F has no row, so GetParam() must
    // not be called here.
    AlertFrame* alert = AlertFrame::Instance();
    owner.Show();
    // The owner is left out on purpose; the alert has to find it from the window that is up at
    // this moment.
    alert->Show(GoToHeroes, std::vector<int>{});
    game.run(0.3);
    ASSERT_TRUE(alert->IsShowing(GoToHeroes));
    EXPECT_EQ(alert->DrawnOver(), &owner);
    game.tap(alert, "CloseImg");
    game.run(0.3);
    EXPECT_TRUE(owner.IsShow()) << "closing the alert left the bare city";

    // Relies on the first half: closing the alert brought the owner back, so this second alert
    // again replaces it without another owner.Show().
    alert->Show(GoToHeroes, std::vector<int>{});
    game.run(0.3);
    game.tap(alert, kOk);
    game.run(0.3);
    // The answer leads to the heroes, which a new city without a hero altar refuses, and not back to the window.
    EXPECT_FALSE(owner.IsShow()) << "the answer came back to the window it was asked over";
    // The check above would also pass if the tap had missed and the alert still hid the owner. The
    // toast shows that the answer was carried out.
    EXPECT_FALSE(Driver::toast().empty()) << "the heroes' refusal";
}

// The confirm button says what it does where the kind names a word for it, and "OK" elsewhere.
TEST(AlertButtons, SayTheWordOfTheirKind) {
    Driver game;
    game.enterCity();
    // Each kind with the id of the text its button must bear. The last two share id 1, the word of
    // kinds without one of their own.
    const std::pair<E_AlertType, int> labels[] = {
        {GoToTraining, 173730}, {IdleTooLong, 19}, {EnterGuildBoss, 36148}, {PlainNotice, 1}, {GoToHeroes, 1}};
    for (const auto& [type, label] : labels) {
        // No kind here gets params, so a kind added to the list must be able to show without them.
        AlertFrame::Instance()->Show(type, std::vector<int>{});
        game.run(0.3);
        ASSERT_TRUE(AlertFrame::Instance()->IsShowing(type));
        EXPECT_EQ(game.text(AlertFrame::Instance(), std::string(kOk) + ".Label"), T(label)) << static_cast<int>(type);
        // All the kinds use the one alert window, so it is closed before the next is shown and
        // each starts from the city.
        AlertFrame::Instance()->Close(true);
        game.run(0.3);
    }
}

namespace {

// One row for leaving an alert without its answer, by the close button or the back key. The same
// kind can differ here from its row in kKinds: the answer to NeedResources opens the shop, while
// its dismissal brings the owner back.
struct Dismissal {
    const char* name;
    E_AlertType type;
    std::vector<int> params;
    Effect effect = nullptr;
    // Looked at only when the game stays; the rows that expect ExitGame leave it at false without
    // its being checked.
    bool ownerBack = false;
    bool byBackKey = false;  // for the kinds without a close button
};

// Must stay beside Dismissal for GoogleTest to find it, like the one for Kind.
void PrintTo(const Dismissal& dismissal, std::ostream* out) {
    *out << dismissal.name;
}

// The rows that use the back key, HalvexLoginFailed, SessionExpired and TwoLineNotice, are those
// marked kNoClose in kKinds. Moving a kind to or from that mark means changing its row here as
// well.
const Dismissal kDismissals[] = {
    {"LinkLost", LinkLost, {}, Calls("ExitGame")},
    {"LoginFailed", LoginFailed, {}, Calls("ExitGame")},
    {"LoginRefused", LoginRefused, {3}, Calls("ExitGame")},
    {"AccountBanned", AccountBanned, {}, Calls("ExitGame")},
    {"IdleTooLong", IdleTooLong, {}, Calls("ExitGame")},
    {"LoginForbidden", LoginForbidden, {}, Calls("ExitGame")},
    {"HalvexLoginFailed", HalvexLoginFailed, {}, Calls("ExitGame"), false, true},
    {"ReconnectCountdown", ReconnectCountdown, {}, Calls("ExitGame")},
    {"ReloadForUpdate", ReloadForUpdate, {}, Calls("ExitGame")},
    // It must be answered: the back key leaves it up.
    {"SessionExpired",
     SessionExpired,
     {},
     [](const Outcome&) { EXPECT_TRUE(AlertFrame::Instance()->IsShowing(SessionExpired)); },
     false,
     true},
    // Its dismissal opens the hero's window over the owner, which gives way to it and stays closed.
    {"FeedHeroItems", FeedHeroItems, {}, Shows(HeroHandleFrame::m_pThis)},
    {"MeltRune", MeltRune, {}, Shows(ComposeHeroPosyFrame::m_pThis)},
    {"NeedResources", NeedResources, {}, nullptr, true},
    {"TwoLineNotice", TwoLineNotice, {6}, nullptr, true, true},
};

// The same set-up as AlertKinds, but a class apart, because a fixture takes rows of one type only.
class AlertDismissals : public testing::TestWithParam<Dismissal> {
protected:
    AlertDismissals() { game.enterCity(); }
    Driver game;
    SampleOwner owner;
};

}  // namespace

TEST_P(AlertDismissals, LeaveTheGameOrGoBackAsTheirKindSays) {
    const Dismissal& dismissal = GetParam();
    AlertFrame* alert = AlertFrame::Instance();
    // Does what the kind's `setUp` does in kKinds, as a Dismissal has no such field. It opens the
    // first of the player's heroes, so the account must have at least one.
    if (dismissal.type == FeedHeroItems) {
        HeroHandleFrame::Instance()->goShow(static_cast<int>(GetMainPlayer()->GetHeroes().begin()->first), 0);
        game.run(0.3);
    }
    owner.Show();
    alert->Show(dismissal.type, dismissal.params, &owner);
    game.run(0.3);
    // CloseImg is invisible on the kinds that go by the back key, so there would be nothing to
    // tap.
    dismissal.byBackKey ? game.pressBack() : game.tap(alert, "CloseImg");
    game.run(0.3);
    if (dismissal.effect) dismissal.effect({game, {}, owner.IsShow()});
    // After ExitGame it no longer matters which windows are up. SessionExpired is counted in
    // although the game does not leave: its alert must stay up, which the check for a closed alert
    // would contradict.
    const bool leaves = !game.host().calls("ExitGame").empty() || dismissal.type == SessionExpired;
    if (!leaves) {
        EXPECT_FALSE(alert->IsShow());
        // For FeedHeroItems and MeltRune this expects the owner closed, since another window opens
        // in its place. NeedResources and TwoLineNotice expect it back.
        EXPECT_EQ(owner.IsShow(), dismissal.ownerBack);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, AlertDismissals, testing::ValuesIn(kDismissals),
                         [](const testing::TestParamInfo<Dismissal>& info) { return std::string(info.param.name); });

// In the regional edition a failed login is tried again through the messenger, and a lost link, once dismissed, signs
// the player out of the messenger and goes back to the login screen.
TEST(AlertKindsOfTheEdition, RegionalLoginAlertsGoBackToTheMessenger) {
    Driver game;
    game.enterCity();
    // Switched on only after the city is entered, so the login that leads there runs as in the
    // other tests and just the two alerts meet the edition.
    Settings().halvexEdition = true;
    AlertFrame* alert = AlertFrame::Instance();
    alert->Show(LoginFailed, {}, nullptr);
    game.run(0.3);
    game.tap(alert, kOk);
    game.run(0.3);
    EXPECT_EQ(game.host().calls("thirdLogin").size(), 1u);
    // Trying the login again must not sign the player out. It also makes sure that the one call
    // counted further down comes from the lost link.
    EXPECT_TRUE(game.host().calls("Cancellation").empty());

    alert->Show(LinkLost, {}, nullptr);
    game.run(0.3);
    // The same tap on the same kind must call ExitGame in kDismissals; the edition is what makes
    // the difference.
    game.tap(alert, "CloseImg");
    game.run(0.3);
    EXPECT_EQ(game.host().calls("Cancellation").size(), 1u);
    EXPECT_TRUE(game.host().calls("ExitGame").empty()) << "the edition stays, at its login screen";
    // Idle means that no new attempt to connect has begun by itself: the player is left to start
    // the next login.
    EXPECT_EQ(GameLogic::Instance()->GetConSrvStep(), E_ConSrvStep::Idle);
    // Put back by hand because the settings are reached through a global function and not through
    // `game`, so they could carry over into later tests of the same process.
    Settings().halvexEdition = false;
}
