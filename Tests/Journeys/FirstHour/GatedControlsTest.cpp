// The controls away from the city's own buttons that lead into a mode: the bag's seals and cards, the help centre's
// buttons, a locked hallow's Go, the extended events' buttons, a room's invitation and a guild's call in the chat, the
// crystal shop's hero pick, the bounty board's Go, a hero's gear, the rune draw and a friend's duel.
// While the way is shut each is grey and says beside it what opens it, and a tap says the same and opens nothing; once
// the city has what it needs each is in colour and says nothing more. In both languages, as a table of the controls.
#include <gmock/gmock.h>

#include <functional>
#include <map>

#include "Data/StaticDB.h"
#include "Journeys/FirstHour/WaySteps.h"
#include "Model/CItemMgr.h"
#include "Model/Gates.h"
#include "Model/Player.h"
#include "Net/Messages/BuildingBases.h"
#include "Net/Messages/Chat.h"
#include "Net/Messages/Item.h"
#include "Net/Messages/Task.h"
#include "Net/Messages/TeamDefend.h"
#include "Net/Messages/TeamDungeon.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/Bag.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Friends.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Power.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"
#include "Server/Options.h"
#include "Server/World.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/Openings.h"
#include "Support/TextFit.h"
#include "UI/Battle/DefensiveBattleFrame.h"
#include "UI/Battle/HeroBattleFrame.h"
#include "UI/Battle/LeagueFrame.h"
#include "UI/Battle/TeamDefendFrame.h"
#include "UI/Battle/TeamDungeonFrame.h"
#include "UI/City/BagFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/City/HelpFrame.h"
#include "UI/Guild/ConsortiaActivityFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/HeroHallowFrame.h"
#include "UI/Hero/HeroShrineFrame.h"
#include "UI/Hero/HeroSiteFrame.h"
#include "UI/Hero/HeroTalentRefreshFrame.h"
#include "UI/Shop/ItemShopFrame.h"
#include "UI/Shop/MainTaskFrame.h"
#include "UI/Shop/NewActivityExFrame.h"
#include "UI/Shop/NewActivityFrame.h"
#include "UI/Shop/RewardTaskFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UI/Social/EmailFrame.h"
#include "UI/Social/InvitationNotifysFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/WayLook.h"

namespace {

// The bag's items that lead into a mode: a card for a hero's talents and the seals of the modes.
constexpr uint16_t kTalentCard = 51, kWaveHorn = 56, kTrialSeal = 57, kPartySeal = 49, kRampartSeal = 92,
                   kDuelSeal = 67;
// Added by prepare to each kind of city, so the hero lists have a first cell to tap whichever
// table is walked.
constexpr int kAwakenedHero = 10449;
constexpr int kCharm = 2, kRing = 3;  // the hallows won in the monster siege and in the hero trials
// The two share a number but not a meaning: Invite puts the first in dungeonId and the second in
// stageId.
constexpr int kTeamDungeon = 11, kTeamDefence = 11;
// Above 20000, the highest power that a row of the tables waits for, so in the strong city no way
// stays shut for want of power.
constexpr int kStrong = 25000;
// The total must stay under 1500, the lowest power in the tables. The tests for the weak and the
// grown city assert it before they walk their rows.
constexpr int kWeak = 300;  // the heroes add theirs
// Also the key by which GuildCallJoin finds the message again in the chat, so the text sent and
// the text sought have to be the same.
constexpr const char* kGuildCall = "Come and fight with us.";
constexpr int kBoardKeepLevel = 7;  // the Keep's level that the bounty board waits for
constexpr int kBoardPrice = 20000;  // gold, with what opening the board costs

// Words holds the English text first and the Arabic second. The kNeeds texts are what stands
// beside a shut control, and the kNo texts are the toast after a tap on it.
const Words kNeedsHall{"Opens with the Hall of Heroes, from Ember Keep level 3",
                       "يُفتح مع قاعة الأبطال، ابتداءً من مستوى حصن الجمر 3"};
const Words kNoHall{"Build the Hall of Heroes first.", "ابنِ قاعة الأبطال أولًا."};
const Words kNeedsGuildHall{"Opens with the Guild Hall, from Ember Keep level 4",
                            "يُفتح مع دار الرابطة، ابتداءً من مستوى حصن الجمر 4"};
const Words kNeedsArena{"Opens with the Arena, from Ember Keep level 4", "يُفتح مع الحلبة، ابتداءً من مستوى حصن الجمر 4"};
const Words kNeedsForge{"Opens with the Forge, from Ember Keep level 6", "يُفتح مع المسبك، ابتداءً من مستوى حصن الجمر 6"};
const Words kNoArena{"Build the arena first.", "ابنِ الحلبة أولًا."};

// In short, where a control leaves little room round it.
Words Needs(const std::string& building) {
    // Only these buildings have a short line. Any other name makes at() throw, so a new building
    // needs its Arabic here before a row can use it.
    const std::map<std::string, std::string> arabic{
        {"Hall of Heroes", "قاعة الأبطال"}, {"Guild Hall", "دار الرابطة"}, {"Arena", "الحلبة"}};
    // Needs("Arena") gives "Needs the Arena", and in Arabic the same verb before the name from the
    // map.
    return {"Needs the " + building, "يتطلب " + arabic.at(building)};
}

// For the events' buttons. Unlike OpensAtPower it takes the threshold alone and not the city's
// present power.
Words NeedsPowerInShort(int power) {
    return {"Needs battle power " + FormatCount(power), "يتطلب قوة قتالية " + FormatCount(power)};
}

// A control that leads into a mode: how a player reaches it by taps, the control that looks shut, where its line is
// written, and how the player leaves it again.
struct Gated {
    // Names the row in a failure's trace and, through ShotName, in its screenshot, so two rows
    // with one name would share a picture.
    std::string name;
    // The gate behind the control. The tests ask IsOpen about it before they look at the control,
    // so a city prepared wrongly fails there and not as a wrong colour.
    Way way;
    Words line;  // while shut
    // The toast's whole text after a tap on the shut control, compared exactly.
    Words refusal;
    // Called from the city with the row's own screen closed. It may fail with an ASSERT, so the
    // caller has to wrap it in ASSERT_NO_FATAL_FAILURE.
    std::function<void(Driver&)> reach;
    // A function and not a pointer, because the control is looked up only after reach has opened
    // its screen. It may return null, which the tests assert against.
    std::function<D_Control*()> control;
    // Often the control itself. A hallow's row and an invitation write the line in a neighbouring
    // control instead, and then this returns that one.
    std::function<D_Control*()> lineHolder;
    // Brings the player back to the city, where the next row's reach begins.
    std::function<void(Driver&)> leave;
    std::function<bool()> opened;  // what the tap would open, which it must not while shut
};

// Keeps letters and digits, turns spaces into underscores and drops the rest: "the bag's talent
// card" becomes "the_bags_talent_card".
std::string ShotName(const std::string& name) {
    std::string shot;
    // The cast below matters because isalnum is undefined for a negative char, which a byte
    // outside ASCII can be.
    for (const char letter : name)
        if (std::isalnum(static_cast<unsigned char>(letter)) || letter == ' ') shot += letter == ' ' ? '_' : letter;
    return shot;
}

// ---- The bag

BagFrame* Bag() {
    return BagFrame::m_pThis;
}

// The grid's row that shows the item, and its cell.
std::pair<int, D_ItemCanvas*> CellOf(uint16_t itemId) {
    // A missing list ends the search at once through the loop's condition, with the same answer as
    // an item that is not there.
    auto* list = Bag()->ui().Find<D_ListBox>("Body.Grid.ListBoxItem");
    for (int row = 0; list && row < list->Count(); ++row) {
        // The cells are numbered from 1, four to a row. A hidden cell does not count, whatever
        // item id it carries.
        for (int column = 1; column <= 4; ++column) {
            auto* cell = Controls(list->Data(row)).Find<D_ItemCanvas>("CanvasItem_" + std::to_string(column));
            if (cell && cell->isVisible() && cell->GetItemId() == itemId) return {row, cell};
        }
    }
    // The row is meaningless without the cell, so callers check the cell before they use the row.
    return {-1, nullptr};
}

// Makes the step without taking it: the table is built before the bag is open, so only the item's
// id is kept and the cell is sought when the step runs.
std::function<void(Driver&)> ChooseInTheBag(uint16_t itemId) {
    return [itemId](Driver& game) {
        // The bag opens from the Trading Post's button, so the city needs a kItemHouse. With the
        // bag already up this part is skipped.
        if (!IsShown(Bag())) {
            TapBuildingButton(game, kItemHouse, "ButtomCanvas.FunctionBtn");
            game.waitUntil([] { return IsShown(Bag()); });
        }
        const auto [row, cell] = CellOf(itemId);
        ASSERT_TRUE(cell) << itemId;
        // The item's row may lie outside the visible part of the list, so it is scrolled into view
        // before the cell is tapped.
        Bag()->ui().Find<D_ListBox>("Body.Grid.ListBoxItem")->AdjustViewAtPos(row);
        game.run(0.3);
        game.tap(cell);
        game.run(0.3);
        // The bag has one Go button for whichever item is chosen. Without this check a missed tap
        // would leave the row judging another item's button.
        ASSERT_EQ(Bag()->GetSelectedItem(), itemId);
    };
}

// Its look depends on the chosen item, so it means nothing until ChooseInTheBag has run.
D_Control* BagGo() {
    return Driver::find(Bag(), "Body.InfoCanvas.GoCanvas");
}

// Does nothing when the bag is already gone. The building whose button opened it is let go
// afterwards, so that the next row starts from the plain city.
void CloseTheBag(Driver& game) {
    if (!IsShown(Bag())) return;
    game.tap(Bag(), "CloseImg");
    game.waitUntil([] { return !IsShown(Bag()); });
    LetTheBuildingGo(game);
}

// ---- The help centre

HelpFrame* Help() {
    return HelpFrame::m_pThis;
}

// Finds a row's button by its tag and not by its place in the list: help's arena is tab 4, tag 11.
// Each tab has its own list, ListBox_1 for tab 1 and so on.
D_Control* HelpGo(int tab, int tag) {
    // Null while there is no help centre, or when the tab has no such list. The loop then does not
    // run and the answer is null.
    auto* list = Help() ? Help()->ui().Find<D_ListBox>("ListBox_" + std::to_string(tab)) : nullptr;
    for (int row = 0; list && row < list->Count(); ++row)
        if (D_Control* go = Controls(list->Data(row)).Find("GoBtn"); go->getTag() == tag) return go;
    return nullptr;
}

std::function<void(Driver&)> TurnToHelp(int tab, int tag) {
    return [tab, tag](Driver& game) {
        if (!IsShown(Help())) OpenHelpFromTheCity(game);
        // Waits in either case, whether the help centre was just asked for or was up before.
        game.waitUntil([] { return IsShown(Help()); });
        game.tap(Help(), "CanvasTab_" + std::to_string(tab));
        game.run(0.3);
        auto* list = Help()->ui().Find<D_ListBox>("ListBox_" + std::to_string(tab));
        // Checked before the scrolling, as a tag that is missing from the tab would leave the list
        // where it was and say nothing.
        ASSERT_TRUE(HelpGo(tab, tag)) << tag;
        // The row's number is needed for the scroll, while HelpGo gives only the button, so the
        // rows are gone through again until the buttons match.
        for (int row = 0; row < list->Count(); ++row)
            if (Controls(list->Data(row)).Find("GoBtn") == HelpGo(tab, tag)) list->AdjustViewAtPos(row);
        game.run(0.3);
    };
}

// No building is let go here, since the help centre is opened from the city and not from a
// building's button.
void CloseTheHelp(Driver& game) {
    if (!IsShown(Help())) return;
    game.tap(Help(), "CloseImg");
    game.waitUntil([] { return !IsShown(Help()); });
}

// ---- The hallows, from the spell workshop's button

HeroHallowFrame* Hallows() {
    return HeroHallowFrame::m_pThis;
}

// Rows are told apart by the tag of their ItemCanvs, which is the hallow's id. The result is the
// row's ItemCanvs, so the paths given to it start below that.
Controls HallowRow(int hallowId) {
    auto* list = Hallows()->ui().Find<D_ListBox>("MainCanvs.ListCanvs.HallowListBox");
    for (int row = 0; list && row < list->Count(); ++row)
        if (const Controls item = Controls(list->Data(row)).In("ItemCanvs"); item.Root()->getTag() == hallowId)
            return item;
    // An empty Controls stands for "no such hallow", and ShowTheHallow asserts on it. The cast
    // gives the bare null the type of a control pointer.
    return Controls(static_cast<D_Control*>(nullptr));
}

std::function<void(Driver&)> ShowTheHallow(int hallowId) {
    return [hallowId](Driver& game) {
        if (!IsShown(Hallows())) {
            // Needs a kSpellRoom in the city, which the weak and the strong city have. The hallows
            // are therefore in Table and not in GrownTable.
            TapBuildingButton(game, kSpellRoom, "ButtomCanvas.HallowBtn");
            game.waitUntil([] { return IsShown(Hallows()); });
        }
        auto* list = Hallows()->ui().Find<D_ListBox>("MainCanvs.ListCanvs.HallowListBox");
        // Brings the hallow's row into view, as its unlock button is tapped later by expectShut.
        // An id that is not in the list scrolls nothing and fails at the assertion below.
        for (int row = 0; row < list->Count(); ++row)
            if (Controls(list->Data(row)).In("ItemCanvs").Root()->getTag() == hallowId) list->AdjustViewAtPos(row);
        game.run(0.3);
        ASSERT_TRUE(HallowRow(hallowId)) << hallowId;
    };
}

void CloseTheHallows(Driver& game) {
    if (!IsShown(Hallows())) return;
    game.tap(Hallows(), "CloseImg");
    game.waitUntil([] { return !IsShown(Hallows()); });
    LetTheBuildingGo(game);
}

// ---- The extended events' page, which no screen opens

NewActivityExFrame* Events() {
    return NewActivityExFrame::m_pThis;
}

// Finds an event's button by the tag of its Label, which holds the button's index. Hidden children
// and those without a Label are passed over, so the position among the children does not matter.
D_Control* EventButton(int index) {
    auto* buttons = dynamic_cast<D_Canvas*>(Driver::find(Events(), "CanvasInfo.CanvasContent.CanvasBtn"));
    for (D_Control* child : buttons->GetControls()) {
        const D_Control* label = child->isVisible() ? Controls(child).FindOptional("Label") : nullptr;
        if (label && label->getTag() == index) return child;
    }
    return nullptr;
}

std::function<void(Driver&)> ChooseTheEvent(int activity) {
    return [activity](Driver& game) {
        if (!IsShown(Events())) {
            // The page is shown only once the first event's data is there, so that its list has
            // rows to choose from.
            game.waitUntil([] { return StaticDB::Instance()->GetActivityInfoEx(0) != nullptr; });
            // Shown by a direct call where the other reaches use taps, there being no button to
            // tap.
            NewActivityExFrame::Instance()->Show();
            game.waitUntil([] { return IsShown(Events()); });
        }
        auto* list = Events()->ui().Find<D_ListBox>("CanvasInfo.CanvasLeft.ActivityListBox");
        // The event is a position in the list, so the list has to be longer than it: event 2 needs
        // at least three rows.
        ASSERT_GT(list->Count(), activity);
        game.tap(Controls(list->Data(activity)).Find("ItemCanvas"));
        game.run(0.3);
    };
}

void CloseTheEvents(Driver& game) {
    if (!IsShown(Events())) return;
    game.tap(Events(), "CloseImg");
    game.waitUntil([] { return !IsShown(Events()); });
}

// ---- The shrine

HeroShrineFrame* Shrine() {
    return HeroShrineFrame::m_pThis;
}

void OpenTheShrine(Driver& game) {
    if (IsShown(Shrine())) return;
    game.tap(GameFrame::Instance(), "ShowHiddenBtn");
    game.run(0.4);
    game.tap(GameFrame::Instance(), "HiddenBtnCanvas.HeroShrineCanvas");
    // The form being shown is not enough: its main page must be visible too, because both the
    // vault's button and the list of heroes are on it.
    game.waitUntil([] { return IsShown(Shrine()) && Driver::find(Shrine(), "CanvasMain")->isVisible(); });
    game.run(0.3);
}

// The shrine's page of its first hero, with the button to the hero's own page.
void ChooseAHeroInTheShrine(Driver& game) {
    // Goes through the main page each time, since the hero's page is reached only by a tap on a
    // hero there.
    OpenTheShrine(game);
    auto* list = Shrine()->ui().Find<D_ListBox>("CanvasMain.HeroListBoxCanvs.HeroListBox");
    ASSERT_TRUE(list && list->Count() > 0);
    game.tap(Controls(list->Data(0)).Find("HeroCanvs_1"));
    // The tap is answered when the hero's page, CanvasUpgrade, is visible. The button that the row
    // checks is on that page.
    game.waitUntil([] { return Driver::find(Shrine(), "CanvasUpgrade")->isVisible(); });
    game.run(0.3);
}

// Serves both rows of the shrine. From a hero's page one tap on the close button may not be
// enough, so it taps up to twice and stops as soon as the shrine is gone.
void CloseTheShrine(Driver& game) {
    for (int close = 0; close < 2 && IsShown(Shrine()); ++close) {
        game.tap(Shrine(), "CloseImg");
        game.run(0.5);
    }
    game.waitUntil([] { return !IsShown(Shrine()); });
}

// ---- The invitations and the chat

InvitationNotifysFrame* Invitations() {
    return InvitationNotifysFrame::m_pThis;
}

// The rows go by position: 0 is the room's invitation and 1 the team defence's, as Table uses
// them. A row past the end gives an empty Controls.
Controls InvitationRow(int index) {
    auto* list = Invitations()->ui().Find<D_ListBox>("ListCanvas.NotifysListBox");
    return list && index < list->Count() ? Controls(list->Data(index)).In("ItemCanvas")
                                         : Controls(static_cast<D_Control*>(nullptr));
}

void OpenTheInvitations(Driver& game) {
    if (!IsShown(Invitations())) {
        game.tap(GameFrame::Instance(), "RoomCanvas");
        game.waitUntil([] { return IsShown(Invitations()); });
    }
    // Tapped even when the window was up already, so the list stands on the same tab however the
    // window was found.
    game.tap(Invitations(), "CanvasTab_2");
    game.run(0.3);
}

void CloseTheInvitations(Driver& game) {
    if (!IsShown(Invitations())) return;
    game.tap(Invitations(), "CloseImg");
    game.waitUntil([] { return !IsShown(Invitations()); });
}

// Searches from the newest message back, so with several equal calls the last one is taken. A row
// counts only if its invite part is visible and its text is exactly kGuildCall. A missing or empty
// list starts the index at -1 and gives null.
D_Control* GuildCallJoin() {
    auto* list = ChatFrame::m_pThis->ui().Find<D_ListBox>("CanvasMain.CanvasChat.ListBoxChat");
    for (int index = list ? list->Count() - 1 : -1; index >= 0; --index) {
        const Controls invite = Controls(list->Data(index)).In("CanvasInvite");
        if (invite.Root()->isVisible() && invite.GetText("LabelContent") == kGuildCall) return invite.Find("JionCanvs");
    }
    return nullptr;
}

void OpenTheWorldChat(Driver& game) {
    // CanvasTip both unfolds and folds the chat, so it is tapped only while the chat is folded. A
    // tap on an open chat would close it.
    if (!ChatFrame::m_pThis->IsExpanded()) {
        game.tap(ChatFrame::m_pThis, "CanvasTip");
        game.waitUntil([] { return ChatFrame::m_pThis->IsExpanded(); });
    }
    game.tap(ChatFrame::m_pThis, "CanvasMain.CanvasTab.CanvasTab_1");
    // Waits for the tab itself to change, because the friends' tab may have been open before and
    // the call is in the world's list.
    game.waitUntil([] { return ChatFrame::m_pThis->GetCurrentTab() == ChatTabWorld; });
    game.run(0.5);
    auto* list = ChatFrame::m_pThis->ui().Find<D_ListBox>("CanvasMain.CanvasChat.ListBoxChat");
    // The call was sent in prepare. It must be in the list before the view goes to the end, where
    // the newest messages are.
    ASSERT_TRUE(GuildCallJoin());
    list->GotoLastItem();
    game.run(0.3);
}

// Unlike the other closers this has no check first: the tap toggles the chat, so it may be called
// only while the chat is unfolded. Both reaches into the chat leave it so.
void CloseTheChat(Driver& game) {
    game.tap(ChatFrame::m_pThis, "CanvasTip");
    game.waitUntil([] { return !ChatFrame::m_pThis->IsExpanded(); });
    game.run(0.5);
}

// A room's invitation, a team defence's and a guild's call in the world chat, as the server passes them on.
void Invite(server::Account& account) {
    // Sent straight to the player's client, so no second player has to hold a room. It works only
    // with a game that is running, which is why prepare sends it after its last Driver has entered
    // the city.
    account.send(MSG_RESP_ROOM_INVITATION{
        .inviterId = 7001, .inviterName = "Bo", .roomId = 3, .dungeonId = kTeamDungeon, .inviterPower = 9000});
    account.send(MSG_RESP_TEAM_DEFEND_INVITATION{
        .inviterId = 7001, .inviterName = "Bo", .roomId = 4, .stageId = kTeamDefence, .inviterPower = 21000});
    // The channel makes this a guild's call and not plain talk, and the text is what GuildCallJoin
    // looks for.
    account.send(MSG_REQUEST_CHAT{.senderId = 1,
                                  .target = 100,
                                  .guildId = 9,
                                  .channel = kGuildInviteChannel,
                                  .senderName = "Iron",
                                  .text = kGuildCall});
}

// ---- The crystal shop, at the Trading Post, with a hero's pick paid for by its score

ItemShopFrame* Shop() {
    return ItemShopFrame::m_pThis;
}

// The shop opens from the same building as the bag, and this tab has the pick.
constexpr int kCrystalShopTab = 3;
// Enough for exactly one pick: after this score is sent, OpenTheCrystalShop waits for a pick count
// of 1.
constexpr int kScoreOfAPick = 500;

// The score is sent after the tab is open, and the wait on the count makes sure that the client
// has taken it in before the pick's look is judged.
void OpenTheCrystalShop(Driver& game) {
    if (IsShown(Shop())) return;
    TapBuildingButton(game, kItemHouse, "ButtomCanvas.ItemShopBtn");
    game.waitUntil([] { return IsShown(Shop()); });
    game.tap(Shop(), "CanvasTab_" + std::to_string(kCrystalShopTab));
    game.run(0.5);
    // The score that a pick asks for, as buying in the shop would raise it.
    game.withAccount(
        [](server::Account& account) { account.send(MSG_RESP_UPDATE_WATER_SHOP{.score = kScoreOfAPick}); });
    game.waitUntil([] { return CItemMgr::Instance()->GetCrystalShopPickHeroCount() == 1; });
    game.run(0.3);
}

// On the crystal tab only, so OpenTheCrystalShop has to come first.
D_Control* CrystalPick() {
    return Driver::find(Shop(), "SubCanvas.BottomCanvas.CrystalCanvas.PickCanvas");
}

void CloseTheShop(Driver& game) {
    if (!IsShown(Shop())) return;
    game.tap(Shop(), "CloseImg");
    game.waitUntil([] { return !IsShown(Shop()); });
    LetTheBuildingGo(game);
}

// ---- The bounty board, with a siege's bounty and a hero trial's on it

RewardTaskFrame* Board() {
    return RewardTaskFrame::m_pThis;
}

// The first leads to the monster siege and the second to the hero trials, as their rows in
// GrownTable expect.
constexpr uint16_t kSiegeBounty = 10801, kTrialBounty = 11201;

// The board as the server deals it, with these bounties among those running.
void DealTheBounties(server::Account& account) {
    // Replaces whatever the board dealt by itself with two known bounties, so the rows do not
    // depend on which ones came up. The count has to match the number of entries filled in.
    MSG_RESP_EXTBATTLETASKINFO board{.state = BountyBoardState::Running, .secondsLeft = 3600, .baseValue = 7000};
    board.entries[0] = {.taskId = kSiegeBounty};
    board.entries[1] = {.taskId = kTrialBounty};
    board.count = 2;
    account.send(board);
}

// Looks for the bounty's id in the cells' tags, five to a row and numbered from 1. Cells that are
// missing or hidden are passed over, and null means that the bounty is not shown.
D_Control* BountyCell(uint16_t taskId) {
    auto* grid = Board()->ui().Find<D_ListBox>("CanvasMain.ListBoxReward");
    for (int row = 0; grid && row < grid->Count(); ++row)
        for (int column = 1; column <= 5; ++column)
            if (D_Control* cell =
                    Controls(grid->Data(row)).FindOptional("ListRow.CanvasItem_" + std::to_string(column));
                cell && cell->isVisible() && cell->getTag() == taskId)
                return cell;
    return nullptr;
}

// Needs a Keep of level kBoardKeepLevel and, on the first visit, kBoardPrice in gold. Prepare
// gives both to the grown and the strong city, so this is a step for GrownTable alone.
std::function<void(Driver&)> ChooseTheBounty(uint16_t taskId) {
    return [taskId](Driver& game) {
        if (!IsShown(Board())) {
            // The first visit opens the board for gold.
            if (RewardTaskFrame::Instance()->TaskCount() == 0) {
                // With no tasks yet, the tap on the landmark brings up the question of the price
                // and not the board. Agreeing to it fills the board, and four tasks or more show
                // that it has been dealt.
                TapTheLandmark(game, HomeLandmark::BulletinBoard);
                game.waitUntil([] { return AlertFrame::Instance()->IsShowing(E_AlertType::OpenBountyBoard); });
                game.tap(AlertFrame::Instance(), "CanvasMain.SubMitCanvas");
                game.waitUntil([] { return RewardTaskFrame::Instance()->TaskCount() >= 4; });
            }
            // This tap opens the board itself. On a visit with tasks already listed it is the only
            // one.
            TapTheLandmark(game, HomeLandmark::BulletinBoard);
            game.waitUntil([] { return IsShown(Board()); });
            game.run(0.5);
            // Dealt after the board is up, so these two are what it shows. Sent before the first
            // opening, they would make TaskCount other than 0 and the question of the price would
            // not be handled.
            game.withAccount(DealTheBounties);
            // Waits for both cells and not only the one asked for, so the whole message is known
            // to be on the screen.
            game.waitUntil([] { return BountyCell(kSiegeBounty) && BountyCell(kTrialBounty); });
        }
        game.tap(BountyCell(taskId));
        game.run(0.3);
    };
}

// One button for whichever bounty is chosen, so it is read only after ChooseTheBounty has tapped a
// cell.
D_Control* BountyGo() {
    return Driver::find(Board(), "CanvasMain.InfoCanvs.GoCanvas");
}

// The board opens from a landmark, so there is no building to let go afterwards.
void CloseTheBoard(Driver& game) {
    if (!IsShown(Board())) return;
    game.tap(Board(), "CloseImg");
    game.waitUntil([] { return !IsShown(Board()); });
}

// ---- The hero screen: a hero's page of figures with the way to her gear, and the draws of the recruit list

HeroFrame* Heroes() {
    return HeroFrame::m_pThis;
}

// Opens from the button of kHeroAltar, so it works only in the grown and the strong city. The weak
// city reaches for the heroes by other ways, which is what Table checks.
void OpenTheHeroes(Driver& game) {
    if (IsShown(Heroes())) return;
    TapBuildingButton(game, kHeroAltar, "ButtomCanvas.FunctionBtn");
    game.waitUntil([] { return IsShown(Heroes()); });
    game.run(0.3);
}

void OpenAHerosFigures(Driver& game) {
    OpenTheHeroes(game);
    auto* grid = Heroes()->ui().Find<D_ListBox>("HeroMainCanvs.HeroListBoxCanvs.HeroListBox");
    // Prepare adds a hero to each city, so an empty list means that the screen has not been
    // filled.
    ASSERT_TRUE(grid && grid->Count() > 0);
    game.tap(Controls(grid->Data(0)).Find("HeroCanvs_1"));
    game.run(0.5);
    // The figures with the way to the gear are on the second tab of the hero's page, so the hero
    // is chosen first and then the tab.
    game.tap(Heroes(), "CanvasTab_2");
    game.run(0.3);
}

D_Control* GearButton() {
    return Driver::find(Heroes(), "HeroInfoCanvs.RightCanvs.HeroInfoAtrCanvs.CanvasGoEqui");
}

// The recruit list is a page within the hero screen, so the wait is for that page to be visible
// and not for another form.
void OpenTheRecruitList(Driver& game) {
    OpenTheHeroes(game);
    game.tap(Heroes(), "HeroMainCanvs.CashRecruitCanvs");
    game.waitUntil([] { return Driver::find(Heroes(), "HeroRecruitHVCanvs")->isVisible(); });
    game.run(0.3);
}

// The draw is taken from the first offer in the list. Without an offer the result is null, and the
// test stops at its assertion on the control.
D_Control* RuneDraw() {
    auto* offers = Heroes()->ui().Find<D_ListBox>("HeroRecruitHVCanvs.HeroRecruitListBox");
    return offers && offers->Count() > 0 ? Controls(offers->Data(0)).Find("Offer.BtnCanvs") : nullptr;
}

void CloseTheHeroes(Driver& game) {
    if (!IsShown(Heroes())) return;
    game.tap(Heroes(), "CloseImg");
    game.waitUntil([] { return !IsShown(Heroes()); });
    LetTheBuildingGo(game);
}

// ---- The hero post, which comes before the Hall of Heroes

void OpenTheHeroPost(Driver& game) {
    // Needs a kHeroSiteBase, which the weak city has without the Hall of Heroes. So the post can
    // be open while its button to the heroes is still shut.
    if (IsShown(HeroSiteFrame::m_pThis)) return;
    TapBuildingButton(game, kHeroSiteBase, "ButtomCanvas.FunctionBtn");
    game.waitUntil([] { return IsShown(HeroSiteFrame::m_pThis); });
    game.run(0.3);
}

D_Control* PostsWayToTheHeroes() {
    return Driver::find(HeroSiteFrame::m_pThis, "CanvasMain.TopCanvs.HeroAltarBtn");
}

void CloseTheHeroPost(Driver& game) {
    if (!IsShown(HeroSiteFrame::m_pThis)) return;
    game.tap(HeroSiteFrame::m_pThis, "CloseImg");
    game.waitUntil([] { return !IsShown(HeroSiteFrame::m_pThis); });
    LetTheBuildingGo(game);
}

// ---- The main task of recruiting a hero, which a player who left the tutorial meets before the Hall of Heroes

constexpr uint8_t kRecruitTask = 106;

void OpenTheRecruitTask(Driver& game) {
    if (IsShown(MainTaskFrame::m_pThis)) return;
    // The task as the server passes it on once the one before it is claimed.
    game.withAccount([](server::Account& account) {
        // Sets the client's main task directly, so the tasks before it need not be played through.
        account.send(MSG_RESP_UPDATEACHIEVEMENT{.task = {.progress = 0, .id = kRecruitTask}});
    });
    // The button of the main task opens whatever task is current, so the tap waits until the
    // recruit task has arrived.
    game.waitUntil([] { return GetMainPlayer()->GetMainTask().id == kRecruitTask; });
    game.tap(GameFrame::Instance(), "MainTaskCanvas");
    game.waitUntil([] { return IsShown(MainTaskFrame::m_pThis); });
    game.run(0.3);
}

D_Control* TasksGo() {
    return Driver::find(MainTaskFrame::m_pThis, "CanvasMain.ButtomCanvas.GoBtn");
}

void CloseTheTask(Driver& game) {
    if (!IsShown(MainTaskFrame::m_pThis)) return;
    game.tap(MainTaskFrame::m_pThis, "CloseImg");
    game.waitUntil([] { return !IsShown(MainTaskFrame::m_pThis); });
}

// ---- The mailbox's gifts: a hero, an item and a piece of gear, each waiting for the building that keeps it

using Goods = MSG_RESP_GOODSEMAILINFO_TEMP;
// GiftRow finds a mail by this id, held in its row's tag, so the ids have to differ.
constexpr int kMailedHero = 1, kMailedItem = 2, kMailedGear = 3;  // the mails' ids
constexpr int kGiftHero = 211, kGiftItem = 4, kGiftGear = 5111;

// The gifts as the server lists them.
void MailTheGifts(server::Account& account) {
    // Both counts are 3, one for each entry filled in below. A gift added to the list needs them
    // raised too.
    MSG_RESP_GOODSEMAILINFO gifts{.count = 3, .goodsMailCount = 3};
    const std::tuple<int, Goods::Kind, int> kinds[] = {{kMailedHero, Goods::kHero, kGiftHero},
                                                       {kMailedItem, Goods::kItem, kGiftItem},
                                                       {kMailedGear, Goods::kEquipment, kGiftGear}};
    // The index runs beside the list, so the gear, named last, also fills the last entry.
    for (int index = 0; const auto& [mailId, kind, id] : kinds) {
        Goods& gift = gifts.entries[index++];
        gift.comment = "A gift from the guild";
        gift.sent = static_cast<uint32_t>(account.now());
        gift.mailId = mailId;
        // The first value is the id of the hero, item or gear. How it is read depends on the kind
        // set below.
        gift.values[0] = id;
        gift.values[4] = 1;
        gift.kind = kind;
    }
    account.send(gifts);
}

D_ListBox* Gifts() {
    return g_pEmailFrame->ui().Find<D_ListBox>("GoodsCanvas.CanvasMain.GoodsListBox");
}

// Goes by the mail's id and not by its place, so the rows hold in whatever order the mailbox lists
// the gifts. The answer is -1 when the mail, or the whole list, is not there.
int GiftRow(int mailId) {
    for (int row = 0; Gifts() && row < Gifts()->Count(); ++row)
        if (Gifts()->Data(row)->getTag() == mailId) return row;
    return -1;
}

std::function<void(Driver&)> OpenTheGift(int mailId) {
    return [mailId](Driver& game) {
        if (!IsShown(g_pEmailFrame)) {
            game.tap(GameFrame::Instance(), "CanvasShop.EmailCanvas");
            game.waitUntil([] { return IsShown(g_pEmailFrame); });
            game.tap(g_pEmailFrame, "CanvasTab_3");
            game.run(0.5);
            // Mailed once the gifts' tab is open, and again at each opening, so each row finds the
            // same three mails.
            game.withAccount(MailTheGifts);
            // The gear is the last mail in the message, so its row shows that the list has been
            // filled.
            game.waitUntil([] { return GiftRow(kMailedGear) >= 0; });
        }
        Gifts()->AdjustViewAtPos(GiftRow(mailId));
        game.run(0.3);
    };
}

// Returns a function that looks the row up when called, because at the time the table is built the
// mails have not been sent. A mail that is not listed gives null.
std::function<D_Control*()> GiftClaim(int mailId) {
    return [mailId] {
        const int row = GiftRow(mailId);
        return row < 0 ? nullptr : Controls(Gifts()->Data(row)).Find("ItemCanvas.RewardCanvs");
    };
}

// The mailbox opens from the city's own display, so no building has to be let go.
void CloseTheMailbox(Driver& game) {
    if (!IsShown(g_pEmailFrame)) return;
    game.tap(g_pEmailFrame, "CloseImg");
    game.waitUntil([] { return !IsShown(g_pEmailFrame); });
}

// ---- A friend's menu in the chat

constexpr const char* kFriend = "Bo";

// Needs the friend whom prepare makes for the grown and the strong city, so this row is not in
// Table.
void OpenTheFriendsMenu(Driver& game) {
    if (!ChatFrame::m_pThis->IsExpanded()) {
        game.tap(ChatFrame::m_pThis, "CanvasTip");
        game.waitUntil([] { return ChatFrame::m_pThis->IsExpanded(); });
    }
    game.tap(ChatFrame::m_pThis, "CanvasMain.CanvasTab.CanvasTab_" + std::to_string(ChatTabFriends));
    game.waitUntil([] { return ChatFrame::m_pThis->GetCurrentTab() == ChatTabFriends; });
    auto* friends = ChatFrame::m_pThis->ui().Find<D_ListBox>("CanvasMain.CanvasChat.ListBoxFriend");
    // Waits for exactly one friend. The name is then checked, so the menu that opens is known to
    // be the friend's own.
    game.waitUntil([&] { return friends->Count() == 1; });
    game.run(0.5);
    ASSERT_EQ(Controls(friends->Data(0)).GetText("CanvasItem.LabelName"), kFriend);
    game.tap(Controls(friends->Data(0)).Find("CanvasItem"));
    // The duel is a button in this menu, which shows only after the tap on the friend.
    game.waitUntil([] { return Driver::find(ChatFrame::m_pThis, "CanvasMain.CanvasMenu_2")->isVisible(); });
    game.run(0.3);
}

D_Control* Duel() {
    return Driver::find(ChatFrame::m_pThis, "CanvasMain.CanvasMenu_2.CanvasFight");
}

// The rows walked in both the weak and the strong city, so each reach may rely only on buildings
// that both have. The power must be read after prepare, because the lines are made from it and
// compared exactly.
std::vector<Gated> Table(int power) {
    const Words siege = OpensAtPower(1500, power), trial = OpensAtPower(4000, power), team = OpensAtPower(7000, power),
                best3 = OpensAtPower(9000, power), defence = OpensAtPower(20000, power),
                league = OpensAtPower(5000, power);
    // Where the control stands, how it is reached and left; the words and what it opens follow in each row.
    struct Place {
        std::function<void(Driver&)> reach;
        std::function<D_Control*()> control;
        // The same function as the control's where the control holds its own line. The hallows and
        // the invitations give another one.
        std::function<D_Control*()> lineHolder;
        std::function<void(Driver&)> leave;
    };
    // Joins a place with what differs from row to row, so one place helper can serve several rows.
    const auto gated = [](const char* name, const Place& place, Way way, Words line, Words refusal,
                          std::function<bool()> opened) {
        // The values go by position and must keep the order of Gated's fields. The line and the
        // refusal have one type, as do reach and leave, and control and lineHolder, so a swap
        // would still compile.
        return Gated{name,
                     way,
                     std::move(line),
                     std::move(refusal),
                     place.reach,
                     place.control,
                     place.lineHolder,
                     place.leave,
                     std::move(opened)};
    };
    const auto inTheBag = [](uint16_t item) { return Place{ChooseInTheBag(item), BagGo, BagGo, CloseTheBag}; };
    // Takes the help centre's tab and the tag of the button: (4, 8) is the monster siege's button
    // on the fourth tab.
    const auto inHelp = [](int tab, int tag) {
        const auto go = [tab, tag] { return HelpGo(tab, tag); };
        return Place{TurnToHelp(tab, tag), go, go, CloseTheHelp};
    };
    // Takes the event's place in the list and the button's index on its page: (2, 1) is the second
    // button of the third event.
    const auto inTheEvents = [](int activity, int button) {
        const auto control = [button] { return EventButton(button); };
        return Place{ChooseTheEvent(activity), control, control, CloseTheEvents};
    };
    // What turns grey is the button's picture, while the line is sought in the whole UnlockCanvas
    // round it. Both are looked up afresh from the hallow's id.
    const auto inTheHallows = [](int hallowId) {
        return Place{ShowTheHallow(hallowId), [hallowId] { return HallowRow(hallowId).Find("UnlockCanvas.BkgImg"); },
                     [hallowId] { return HallowRow(hallowId).Find("UnlockCanvas"); }, CloseTheHallows};
    };
    // The control is the button that accepts, and the line stands in the row's comment.
    const auto inTheInvitations = [](int row) {
        return Place{OpenTheInvitations, [row] { return InvitationRow(row).Find("YesCanvs"); },
                     [row] { return InvitationRow(row).Find("LabelComment"); }, CloseTheInvitations};
    };
    // Keeps the path as a bare pointer until the row is checked, so it must be a string literal or
    // something else that lives as long as the table.
    const auto inTheShrine = [](std::function<void(Driver&)> reach, const char* path) {
        const auto control = [path] { return Driver::find(Shrine(), path); };
        return Place{std::move(reach), control, control, CloseTheShrine};
    };
    const auto inTheMail = [](int mailId) {
        return Place{OpenTheGift(mailId), GiftClaim(mailId), GiftClaim(mailId), CloseTheMailbox};
    };
    const auto heroes = [] { return IsShown(HeroFrame::m_pThis); };
    const auto siegeOpen = [] { return IsShown(DefensiveBattleFrame::s_pThis); };
    const auto trialOpen = [] { return IsShown(HeroBattleFrame::s_pThis); };
    const auto teamOpen = [] { return IsShown(TeamDungeonFrame::m_pThis); };
    const auto defenceOpen = [] { return IsShown(TeamDefendFrame::m_pThis); };
    // For rows that name no window of their own. It is false in any case, so in those rows the
    // toast is what shows that the tap was refused.
    const auto nothing = [] { return false; };
    const Place guildCall{OpenTheWorldChat, GuildCallJoin, GuildCallJoin, CloseTheChat};
    // "Build the Guild Hall first." is for the guild activities, while a guild's call says "Build
    // a Guild Hall first." The toast is compared exactly, so the two texts are kept apart.
    const Words noGuildHall{"Build the Guild Hall first.", "ابنِ دار الرابطة أولًا."};
    return {
        gated("the bag's talent card", inTheBag(kTalentCard), Way::Heroes, kNeedsHall, kNoHall,
              [] { return IsShown(HeroTalentRefreshFrame::m_pThis); }),
        gated("the bag's monster bait", inTheBag(kWaveHorn), Way::MonsterAttack, siege, NeedsPower(1500), siegeOpen),
        gated("the bag's trial seal", inTheBag(kTrialSeal), Way::HeroTrial, trial, NeedsPower(4000), trialOpen),
        gated("the bag's party seal", inTheBag(kPartySeal), Way::TeamDungeon, team, NeedsPower(7000), teamOpen),
        gated("the bag's rampart seal", inTheBag(kRampartSeal), Way::TeamDefend, defence, NeedsPower(20000),
              defenceOpen),
        gated("the bag's duel seal", inTheBag(kDuelSeal), Way::BestOfThree, best3, NeedsPower(9000), nothing),
        gated("help's heroes", inHelp(1, 2), Way::Heroes, kNeedsHall, kNoHall, heroes),
        gated("help's monster sieges", inHelp(4, 8), Way::MonsterAttack, siege, NeedsPower(1500), siegeOpen),
        gated("help's arena", inHelp(4, 11), Way::Arena, kNeedsArena, kNoArena, nothing),
        gated("help's bounties", inHelp(4, 13), Way::BountyBoard,
              {"Opens at Ember Keep level 7", "يُفتح عند مستوى حصن الجمر 7"},
              {"The bounty board opens at Ember Keep level 7.", "تُفتح لوحة المكافآت عند المستوى 7 لحصن الجمر."},
              [] { return IsShown(RewardTaskFrame::m_pThis) || AlertFrame::Instance()->IsShow(); }),
        gated("help's league", inHelp(4, 18), Way::ArenaLeague, kNeedsArena, kNoArena,
              [] { return IsShown(LeagueFrame::m_pThis); }),
        gated("help's hero trials", inHelp(4, 12), Way::HeroTrial, trial, NeedsPower(4000), trialOpen),
        gated("help's team dungeons", inHelp(4, 14), Way::TeamDungeon, team, NeedsPower(7000), teamOpen),
        gated("help's best of three", inHelp(4, 19), Way::BestOfThree, best3, NeedsPower(9000), nothing),
        gated("help's guild activities", inHelp(4, 17), Way::GuildActivities, kNeedsGuildHall, noGuildHall,
              [] { return IsShown(ConsortiaActivityFrame::m_pThis); }),
        gated("the charm's go", inTheHallows(kCharm), Way::MonsterAttack, siege, NeedsPower(1500), siegeOpen),
        gated("the ring's go", inTheHallows(kRing), Way::HeroTrial, trial, NeedsPower(4000), trialOpen),
        gated("the heroes event's heroes", inTheEvents(0, 0), Way::Heroes, Needs("Hall of Heroes"), kNoHall, heroes),
        gated("the dungeons event's team dungeon", inTheEvents(1, 1), Way::TeamDungeon, NeedsPowerInShort(7000),
              NeedsPower(7000), teamOpen),
        gated("the sieges event's team defence", inTheEvents(2, 0), Way::TeamDefend, NeedsPowerInShort(20000),
              NeedsPower(20000), defenceOpen),
        gated("the sieges event's siege", inTheEvents(2, 1), Way::MonsterAttack, NeedsPowerInShort(1500),
              NeedsPower(1500), siegeOpen),
        gated("a room's invitation", inTheInvitations(0), Way::TeamDungeon, team, NeedsPower(7000), teamOpen),
        gated("a team defence's invitation", inTheInvitations(1), Way::TeamDefend, defence, NeedsPower(20000),
              defenceOpen),
        gated("a guild's call", guildCall, Way::GuildJoin, Needs("Guild Hall"),
              {"Build a Guild Hall first.", "ابنِ دار الرابطة أولًا."}, nothing),
        gated("the shrine's vault", inTheShrine(OpenTheShrine, "CanvasMain.CanvasBottom.EquipmentBag"), Way::Gear,
              kNeedsForge, {"Build the Forge first.", "ابنِ المسبك أولًا."}, nothing),
        gated("the shrine's way to the hero", inTheShrine(ChooseAHeroInTheShrine, "CanvasUpgrade.RightCanvs.BtnAltar"),
              Way::Heroes, kNeedsHall, kNoHall, heroes),
        gated("the crystal shop's hero pick", {OpenTheCrystalShop, CrystalPick, CrystalPick, CloseTheShop}, Way::Heroes,
              kNeedsHall, kNoHall, heroes),
        gated("the hero post's way to the heroes",
              {OpenTheHeroPost, PostsWayToTheHeroes, PostsWayToTheHeroes, CloseTheHeroPost}, Way::Heroes, kNeedsHall,
              kNoHall, heroes),
        gated("the recruit task's go", {OpenTheRecruitTask, TasksGo, TasksGo, CloseTheTask}, Way::Heroes, kNeedsHall,
              kNoHall, heroes),
        gated("a mailed hero's claim", inTheMail(kMailedHero), Way::Heroes, kNeedsHall, kNoHall, nothing),
        gated("mailed gear's claim", inTheMail(kMailedGear), Way::Gear, kNeedsForge,
              {"Build the Forge first.", "ابنِ المسبك أولًا."}, nothing),
    };
}

// In a city past the Keep's level that opens the bounty board, with the Hall of Heroes and nothing more: the ways that
// wait for the Forge, the Trading Post, the arena or a battle power.
std::vector<Gated> GrownTable(int power) {
    // Here each row gives its steps one by one and the control holds its own line, so the control
    // fills two fields. The order of the arguments also differs from the helper in Table: reach,
    // control and leave come before the way.
    const auto gated = [](const char* name, std::function<void(Driver&)> reach, std::function<D_Control*()> control,
                          std::function<void(Driver&)> leave, Way way, Words line, Words refusal,
                          std::function<bool()> opened) {
        return Gated{name,    way,     std::move(line),  std::move(refusal), std::move(reach),
                     control, control, std::move(leave), std::move(opened)};
    };
    const auto inTheBoard = [](uint16_t taskId) { return ChooseTheBounty(taskId); };
    const auto nothing = [] { return false; };
    // A line depends on the Keep as well. The weak city reads "Opens with the Forge, from Ember
    // Keep level 6", while here the Keep is at level 7, already past that, and the line is only
    // "Opens with the Forge". The mailed item is in this table because the weak city already has
    // the Trading Post that it waits for.
    return {
        gated("the siege bounty's go", inTheBoard(kSiegeBounty), BountyGo, CloseTheBoard, Way::MonsterAttack,
              OpensAtPower(1500, power), NeedsPower(1500), [] { return IsShown(DefensiveBattleFrame::s_pThis); }),
        gated("the trial bounty's go", inTheBoard(kTrialBounty), BountyGo, CloseTheBoard, Way::HeroTrial,
              OpensAtPower(4000, power), NeedsPower(4000), [] { return IsShown(HeroBattleFrame::s_pThis); }),
        gated("a hero's gear", OpenAHerosFigures, GearButton, CloseTheHeroes, Way::Gear,
              {"Opens with the Forge", "يُفتح مع المسبك"}, {"Build the Forge first.", "ابنِ المسبك أولًا."}, nothing),
        gated("the rune draw", OpenTheRecruitList, RuneDraw, CloseTheHeroes, Way::RuneDraw,
              {"Opens with the Trading Post", "يُفتح مع دار التجارة"},
              {"Build the Trading Post first.", "ابنِ دار التجارة أولًا."}, nothing),
        gated("a friend's duel", OpenTheFriendsMenu, Duel, CloseTheChat, Way::Arena, Needs("Arena"), kNoArena, nothing),
        gated("a mailed item's claim", OpenTheGift(kMailedItem), GiftClaim(kMailedItem), CloseTheMailbox,
              Way::TradingPost, {"Opens with the Trading Post", "يُفتح مع دار التجارة"},
              {"Build the Trading Post first.", "ابنِ دار التجارة أولًا."}, nothing),
    };
}

// A weak city has a Trading Post for the bag, a spell workshop for the hallows, a hero post and an awakened hero; a
// grown one has passed the Keep's level of the bounty board with the Hall of Heroes alone; a strong one has all that
// the modes wait for besides. The grown and the strong have a friend.
enum class City { Weak, Grown, Strong };

class GatedControls : public testing::TestWithParam<DriverOptions> {
protected:
    // Used for the run that prepares the city as well as the one that is tested, so both have the
    // same window, language and server settings.
    DriverOptions options() const {
        DriverOptions options = GetParam();
        // The news must be on, because prepare waits for its window to open by itself and then
        // closes it.
        options.editServer = [](server::Options& server) { server.news = true; };
        return options;
    }

    // Runs in three stages: the friend's account, the player's city, and then the game under test.
    // The first two have processes of their own, so their Drivers are gone before the last begins
    // and only what the server keeps is carried over.
    void prepare(City city) {
        if (city != City::Weak) {
            InNewProcess([&] {
                DriverOptions theirs = options();
                // Another device makes another account. With the player's own device the friend
                // and the player would be the same person.
                theirs.device = "bo-device";
                Driver game(theirs);
                game.enterCity();
                game.withAccount([](server::Account& account) { server::giveName(account, kFriend); });
                game.run(1);
            });
        }
        InNewProcess([&] {
            Driver game(options());
            game.enterCity();
            game.withAccount([city](server::Account& account) {
                server::giveName(account, "Ada");
                std::vector<uint16_t> buildings;
                // The buildings whose buttons Table's steps tap: kItemHouse for the bag and the
                // shop, kSpellRoom for the hallows, kHeroSiteBase for the hero post. The Hall of
                // Heroes is left out, so the ways that wait for it are shut.
                if (city == City::Weak) buildings = {kItemHouse, kSpellRoom, kHeroSiteBase};
                // Enough to open the hero screen, while the ways that wait for the Forge, the
                // Trading Post or the arena stay shut.
                if (city == City::Grown) buildings = {kHeroAltar};
                if (city == City::Strong)
                    buildings = {kItemHouse, kSpellRoom, kHeroSiteBase, kHeroAltar, kGuildHouse, kArena, kJewelHouse};
                for (const uint16_t baseId : buildings) PlaceBesideTheKeep(account, {.baseId = baseId, .level = 1});
                if (city != City::Weak) {
                    // Only past the weak city: there the bounty board has to be shut, as Table
                    // expects, and the lines still name the Keep's levels.
                    server::city::changeBuilding(account, KeepOf(account))->level = kBoardKeepLevel;
                    // Pays for opening the board. Without it the question of the price could not
                    // be answered with a yes.
                    server::setBalance(account, Currency::Money, kBoardPrice);
                }
                server::addHero(account, kAwakenedHero);
                server::setPower(account, server::PowerSource::Buildings, city == City::Strong ? kStrong : kWeak);
                // Given in each kind of city, because ChooseInTheBag can only tap an item that the
                // bag holds.
                EXPECT_TRUE(server::giveItems(account, {{kTalentCard, 1},
                                                        {kWaveHorn, 1},
                                                        {kTrialSeal, 1},
                                                        {kPartySeal, 1},
                                                        {kRampartSeal, 1},
                                                        {kDuelSeal, 1}}));
            });
            if (city != City::Weak) {
                // Befriending takes both accounts, so it goes through the whole world and not
                // through the player's account alone.
                game.server().withWorld([](server::World& world) {
                    std::map<std::string, server::Account*> named;
                    // The accounts are found by the names given above, so both names must have
                    // been set before this runs.
                    for (server::Account& account : world.accounts()) named[server::nameOf(account)] = &account;
                    ASSERT_TRUE(named.contains("Ada") && named.contains(kFriend));
                    EXPECT_TRUE(server::befriend(*named.at("Ada"), *named.at(kFriend)));
                });
            }
            game.run(1);
        });
        game.emplace(options());
        game->enterCity();
        // The events' news opens by itself at home.
        game->waitUntil([] { return IsShown(NewActivityFrame::m_pThis); });
        // Closed first, since the window would otherwise lie over the city that each row starts
        // from.
        game->tap(NewActivityFrame::m_pThis, "CloseImg");
        game->waitUntil([] { return !IsShown(NewActivityFrame::m_pThis); });
        // Sent now and not in the earlier run, because these messages go to a client that is
        // connected and the game under test has only just entered.
        game->withAccount(Invite);
        // The room's invitation is the first of the three messages, and its arrival shows that the
        // client has begun to take them in. The half second after it leaves time for the rest.
        game->waitUntil([] { return GetMainPlayer()->GetRoomInvitationCount() == 1; });
        game->run(0.5);
    }

    // The window's suffix keeps the pictures of the four sizes and languages apart. The half
    // second lets the screen settle.
    void shot(const std::string& name) {
        game->run(0.5);
        game->screenshot("gated_" + name + "_" + GetParam().shotSuffix());
    }

    // While shut each is grey, says what opens it in words that are not shrunk to fit, and a tap says the same and
    // opens nothing.
    void expectShut(const std::vector<Gated>& table) {
        const std::string language = GetParam().language;
        for (const Gated& entry : table) {
            SCOPED_TRACE(entry.name);
            // An ASSERT inside reach only returns from reach, so it is caught here to end the
            // test. Otherwise the checks below would look at a screen that never opened.
            ASSERT_NO_FATAL_FAILURE(entry.reach(*game));
            // Asks the game's own rule first. If the way were open, the control's colour would be
            // right and the fault would lie in the prepared city.
            ASSERT_FALSE(IsOpen(entry.way));
            D_Control* control = entry.control();
            ASSERT_TRUE(control);
            EXPECT_TRUE(AnyGrey(control)) << "it looks ready";
            EXPECT_EQ(WhatOpensBeside(entry.lineHolder()), entry.line.in(language));
            // Other texts near the control may be shrunk. Only one that contains this line fails,
            // since a player has to read what opens the way at full size.
            for (const std::string& shrunk : ShrunkTexts(entry.lineHolder()))
                EXPECT_THAT(shrunk, testing::Not(testing::HasSubstr(entry.line.in(language))))
                    << "the line reads whole";
            // Taken before the tap, so the picture shows the line beside the control and not the
            // toast.
            shot("shut_" + ShotName(entry.name));
            game->tap(control);
            game->run(0.3);
            EXPECT_EQ(Driver::toast(), entry.refusal.in(language));
            // Checked before leave, while a window opened by the tap would still be up.
            EXPECT_FALSE(entry.opened());
            entry.leave(*game);
            // Neighbouring rows often share a refusal, such as the one for the Hall of Heroes. A
            // toast left from this row would then pass for the answer to the next tap.
            game->run(3.5);  // the toast fades
        }
    }

    // Empty until prepare fills it, since the runs that set up the accounts have to end first. The
    // helpers use it without a check, so each test calls prepare before anything else.
    std::optional<Driver> game;
};

TEST_P(GatedControls, WhileAWayIsShutItsControlIsGreySaysWhatOpensItAndATapSaysTheSame) {
    prepare(City::Weak);
    // Read once the game has entered the city, because the heroes add to the power that prepare
    // sets and the lines need the true total.
    const int power = static_cast<int>(GetMainPlayer()->GetBattlePower());
    // 1500 is the lowest power in the table, so below it each way that waits for power is shut.
    ASSERT_LT(power, 1500) << "the weak city opens the monster siege";
    expectShut(Table(power));
}

TEST_P(GatedControls, PastTheBountyBoardsKeepTheWaysThatWaitForBuildingsOrPowerAreShutAlike) {
    prepare(City::Grown);
    const int power = static_cast<int>(GetMainPlayer()->GetBattlePower());
    // The grown city has a higher Keep but the same low power, so the siege and the trial bounties
    // are still shut by power alone.
    ASSERT_LT(power, 1500) << "the grown city opens the monster siege";
    expectShut(GrownTable(power));
}

TEST_P(GatedControls, OnceTheCityHasWhatAWayNeedsItsControlIsInColourAndSaysNothing) {
    prepare(City::Strong);
    const int power = static_cast<int>(GetMainPlayer()->GetBattlePower());
    std::vector<Gated> table = Table(power);
    // The strong city meets the needs of both tables, so their rows are walked as one. The rows
    // are moved out of a temporary table that is not used again.
    for (Gated& entry : GrownTable(power)) table.push_back(std::move(entry));
    for (const Gated& entry : table) {
        SCOPED_TRACE(entry.name);
        ASSERT_NO_FATAL_FAILURE(entry.reach(*game));
        // Shows that the city really has what this way needs, so a grey control below is the
        // control's own mistake.
        ASSERT_TRUE(IsOpen(entry.way));
        D_Control* control = entry.control();
        ASSERT_TRUE(control);
        EXPECT_FALSE(AnyGrey(control));
        // An open control must have no line at all. The line and the refusal of the row are not
        // used in this test.
        EXPECT_EQ(WhatOpensBeside(entry.lineHolder()), "");
        shot("open_" + ShotName(entry.name));
        // The control is not tapped here, so the screen that leave closes is the one that reach
        // opened.
        entry.leave(*game);
    }
}

// Both sizes in both languages, as a line that fits in one may have to shrink in another. Each of
// the three tests runs in all four windows.
INSTANTIATE_TEST_SUITE_P(Windows, GatedControls,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"},
                                         DriverOptions{.width = 1024, .height = 768},
                                         DriverOptions{.width = 1280, .height = 720, .language = "ar"}));

}  // namespace
