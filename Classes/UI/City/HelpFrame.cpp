/*
 * Fills a window of four tabs with help entries from the static data and leads from an entry's
 * button to the screen that it stands for. _initUI and _setText wire the tabs and fill the lists,
 * and each Show then marks the buttons whose way is looked up in kEntryWays. A tap passes the
 * current tab and the button's tag to _go. That pair is also the key of kEntryWays, so the map,
 * the switches in _go and the entries' IDs have to change together.
 */
#include "UI/City/HelpFrame.h"
#include "Data/Records/Building.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>

#include "App/Format.h"
#include "App/Globals.h"
#include "Data/Lookup.h"
#include "Data/Records/Help.h"
#include "Data/StaticDB.h"
#include "Model/Gates.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Net/NetCenter/Task.h"
#include "UI/Battle/DefensiveBattleFrame.h"
#include "UI/Battle/DungenMainFrame.h"
#include "UI/Battle/HeroBattleFrame.h"
#include "UI/Battle/LeagueFrame.h"
#include "UI/Battle/TeamDefendFrame.h"
#include "UI/Battle/TeamDungeonFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/City/PropRoomFrame.h"
#include "UI/City/TrainingFrame.h"
#include "UI/Guild/ConsortiaActivityFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/HeroHallowFrame.h"
#include "UI/Shop/RewardTaskFrame.h"
#include "UI/Shop/ShopFrame.h"
#include "UI/Shop/VipFrame.h"
#include "UI/Social/NobilityFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/WayLook.h"

namespace {

// In tab order, first tab at index 0. kTabs is counted from kLists, so a tab added there needs a
// label here too.
constexpr TextId kTabLabels[] = {31356, 10011, 1606, 1604};
constexpr TextId kTitle{42922};
constexpr TextId kGo{37217};
constexpr TextId kNoHallows{34575};
constexpr TextId kNotInGuild{40601};
constexpr int kHelpOpenedTask = 179;
constexpr int kHelpTip = 1;
constexpr const char* kLists[] = {"ListBox_1", "ListBox_2", "ListBox_3", "ListBox_4"};  // one a tab
constexpr int kTabs = std::ssize(kLists);
constexpr int kResourcesShopTab = 4;

std::string TabPath(int tab) {
    return Format("CanvasTab_%d", tab);
}

// Tabs count from 1 and are not checked here: callers keep to 1 up to kTabs.
const char* ListPath(int tab) {
    return kLists[tab - 1];
}

// Any other level lands on the last tab.
int TabOf(const T_GuideHelpInfo& entry) {
    // Levels 1 to 4 are their own tab; 0 or 7 gives 4.
    return entry.Level >= 1 && entry.Level <= kTabs ? entry.Level : kTabs;
}

// The ways that an entry's button leads into, by tab and button: while one is shut the button is grey and says what
// opens it, and a tap says the same.
const std::map<std::pair<int, int>, Way> kEntryWays{
    {{1, 2}, Way::Heroes},           {{1, 3}, Way::Heroes},       {{1, 4}, Way::Heroes},
    {{1, 8}, Way::Heroes},           {{1, 5}, Way::DrillYard},    {{1, 6}, Way::SpellWorkshop},
    {{2, 2}, Way::Heroes},           {{2, 3}, Way::Heroes},       {{2, 4}, Way::Heroes},
    {{2, 6}, Way::Heroes},           {{3, 2}, Way::Heroes},       {{3, 3}, Way::Heroes},
    {{3, 4}, Way::Heroes},           {{3, 9}, Way::Heroes},       {{3, 5}, Way::DrillYard},
    {{4, 8}, Way::MonsterAttack},    {{4, 11}, Way::Arena},       {{4, 12}, Way::HeroTrial},
    {{4, 14}, Way::TeamDungeon},     {{4, 15}, Way::LostRealm},   {{4, 16}, Way::TeamDefend},
    {{4, 17}, Way::GuildActivities}, {{4, 18}, Way::ArenaLeague}, {{4, 19}, Way::BestOfThree},
    {{4, 13}, Way::BountyBoard},
};

// The entry's way by its tab and button, or none.
const Way* WayOf(int tab, int tag) {
    return Find(kEntryWays, {tab, tag});
}

// Under the button, reaching inward under the entry's words and kept within its row.
constexpr WayLineLook kGoLine{.width = 480, .fontSize = 15, .lean = true};

}  // namespace

HelpFrame* HelpFrame::m_pThis = nullptr;

HelpFrame* HelpFrame::Instance() {
    return GlobalFrame(m_pThis);
}

HelpFrame::HelpFrame() : FormBase("HelpFrame.xml", {.centered = true, .mutex = true}) {}

void HelpFrame::Show() {
    FormBase::Show();
    // Done at each showing and not only when the lists are filled, because a way may have opened
    // since the last time.
    _showWays();
    RequesCompleteActiveTask(kHelpOpenedTask);
    // The pointer is tested directly: with no city display there is no tip to clear.
    if (GameFrame::m_pThis) GameFrame::m_pThis->ClearTip(kHelpTip);
}

// A number outside the tabs, such as 0 or 5, still opens the window and leaves the chosen tab as
// it was.
void HelpFrame::ShowTab(int tab) {
    Show();
    if (tab >= 1 && tab <= kTabs) _setFrameTab(static_cast<E_HelpFrameTab>(tab));
}

void HelpFrame::_initUI() {
    FormBase::_initUI();
    // The tab number handed over here is what _tabBtnClick reads back as the button's tag.
    for (int tab = 1; tab <= kTabs; ++tab) OverShade(ui().OnClick(TabPath(tab), this, &HelpFrame::_tabBtnClick, tab));
    m_tab = E_HelpFrameTab::Resources;  // so that the first tab is chosen anew
    _setFrameTab(E_HelpFrameTab::Growth);
}

void HelpFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    for (int tab = 1; tab <= kTabs; ++tab) ui().In(TabPath(tab)).SetTextId("Label", kTabLabels[tab - 1]);
    const std::vector<T_GuideHelpInfo>& help = StaticDB::Instance()->GetGuideHelp();
    // The whole table is walked once for each tab, so entries keep the table's order within their
    // list.
    for (int tab = 1; tab <= kTabs; ++tab) {
        std::vector<const T_GuideHelpInfo*> entries;
        for (const T_GuideHelpInfo& entry : help)
            if (TabOf(entry) == tab) entries.push_back(&entry);
        ui().FillList(ListPath(tab), entries, [&](Controls item, const T_GuideHelpInfo* entry) {
            const Controls canvas = item.In("ItemCanvas");
            canvas.SetImage("IconCanvs.Img", entry->ImageIcon);
            canvas.SetTextId("LabelName", entry->CommentID);
            canvas.SetTextId("LabelComment", entry->CommentID1);
            // Only State 1 shows the button; other entries are words alone.
            item.SetVisible("GoBtn", entry->State == 1);
            item.SetTextId("GoBtn.Label", kGo);
            // The entry's ID becomes the button's tag, which _showWays and _go use to tell what
            // the button leads to.
            OverShade(item.OnClick("GoBtn", this, &HelpFrame::_goBtnClickEvt, entry->ID));
        });
    }
}

// Looks up each row's button by tab and tag: tab 1 with tag 5 gets the line of Way::DrillYard,
// while tab 1 with tag 9 is not in the map and stays as it is. Lists or buttons that are not found
// are passed over.
void HelpFrame::_showWays() {
    for (int tab = 1; tab <= kTabs; ++tab) {
        auto* list = ui().Find<D_ListBox>(ListPath(tab));
        for (int row = 0; list && row < list->Count(); ++row) {
            D_Control* go = Controls(list->Data(row)).FindOptional("GoBtn");
            if (const Way* way = go ? WayOf(tab, go->getTag()) : nullptr) ShowWay(go, *way, WayLine::Below, kGoLine);
        }
    }
}

void HelpFrame::_tabBtnClick(D_Control* sender) {
    const auto tab = static_cast<E_HelpFrameTab>(sender->getTag());
    // A tap on the tab already chosen makes no sound and changes nothing.
    if (tab == m_tab) return;
    PlayClick();
    _setFrameTab(tab);
}

// Keeps m_tab and the visible list in step. _goBtnClickEvt relies on this, as the tag alone does
// not tell which tab a button belongs to. All tabs are set each time, so the previous one needs no
// separate clearing.
void HelpFrame::_setFrameTab(E_HelpFrameTab tab) {
    m_tab = tab;
    for (int each = 1; each <= kTabs; ++each) {
        const bool chosen = each == static_cast<int>(tab);
        const Controls button = ui().In(TabPath(each));
        button.SetVisible("ImgSelected", chosen);
        button.SetVisible("Img", !chosen);
        ui().SetVisible(ListPath(each), chosen);
    }
}

void HelpFrame::_goBtnClickEvt(D_Control* sender) {
    PlayClick();
    _go(static_cast<int>(m_tab), sender->getTag());
}

// Shared by tabs 1, 2 and 3, where the entry has tag 9, 7 and 10 in turn. Until the player's hero
// is awake, a toast takes the place of the screen.
void HelpFrame::_hallows() {
    if (GetMainPlayer()->IsHeroAwake()) return HeroHallowFrame::Instance()->Show(nullptr);
    Toast(kNoHallows);
}

// Checks the way first; a refusal ends here with the help window still open. Tabs 1 to 3 are
// settled in the first switch, and tab 4 goes on to the second. The same tag means different
// things by tab: 5 is training in tabs 1 and 3 but nobility in tab 2. Pairs without a case do
// nothing.
void HelpFrame::_go(int tab, int tag) {
    Player& player = *GetMainPlayer();
    // A building's screen opens only for a building that stands, and a mode only once its way is open.
    if (const Way* way = WayOf(tab, tag); way && !PassOrRefuse(*way)) return;
    const auto heroes = [] { HeroFrame::Instance()->Show(); };
    const auto training = [] { TrainingFrame::Instance()->Show(); };
    const auto nobility = [] { NobilityFrame::Instance()->Show(); };
    // Closes the help window before the next step starts. The step runs at once, within this call,
    // so the lambdas below may hold player by reference.
    const auto closeAnd = [this](auto next) {
        Close(false);
        next();
    };
    const auto is = [&](std::initializer_list<int> tags) { return std::ranges::count(tags, tag) > 0; };
    switch (tab) {
        case 1:
            if (is({2, 3, 4, 8})) return heroes();
            if (tag == 5) return training();
            // This pair is in kEntryWays, so Way::SpellWorkshop has been passed before the
            // building is looked up.
            if (tag == 6) return PropRoomFrame::Instance()->Show(player.GetBuildingByBaseId(kSpellRoom));
            if (tag == 9) return _hallows();
            return;
        case 2:
            if (is({2, 3, 4, 6})) return heroes();
            if (tag == 5) return nobility();
            if (tag == 7) return _hallows();
            return;
        case 3:
            if (is({2, 3, 4, 9})) return heroes();
            if (tag == 5) return training();
            if (tag == 10) return _hallows();
            return;
        // Leaves only this switch; the fourth tab's tags are handled below.
        case 4: break;
        default: return;
    }
    switch (tag) {
        case 1: return VipFrame::Instance()->Show();
        case 6: return closeAnd([] { GameFrame::Instance()->ShowAttack(GameFrame::AttackChoice::Raid); });
        case 7: return DungenMainFrame::Instance()->Show();
        case 8:
            // A second condition besides Way::MonsterAttack. It is tested before closeAnd, so a
            // refusal shows its message and leaves the help window open.
            if (!g_bMonsterAtk) return showTipInfo(g_strMonsterTime);
            return closeAnd([] { DefensiveBattleFrame::Instance()->Show(); });
        case 9: return nobility();
        case 10: return ShopFrame::Instance()->Show(kResourcesShopTab);
        case 11: return closeAnd([&] { player.GetRacingInfo(); });
        case 12:
            // Without a passed name check the battle screen stays shut.
            if (!player.CheckName()) return;
            return HeroBattleFrame::Instance()->Show();
        case 13: return RewardTaskFrame::Instance()->OnMapBulletinBoardClick();
        case 14: return closeAnd([] { TeamDungeonFrame::Instance()->Show(); });
        case 15: return closeAnd([&] { player.GoToPuzzle(); });
        case 16: return closeAnd([] { TeamDefendFrame::Instance()->Show(nullptr); });
        case 17:
            // Guild membership is asked for here as well, after Way::GuildActivities has been
            // passed.
            if (!player.HasConsortia()) return Toast(kNotInGuild);
            return ConsortiaActivityFrame::Instance()->Show();
        case 18: return LeagueFrame::Instance()->Show();
        case 19: return closeAnd([&] { player.GoToBest3Racing(); });
        default: return;
    }
}
