/*
 * Runs the league window: a tab with the ten steps, a page for choosing the heroes of the next
 * fight, and a tab with the paged ranking. The choice lives in m_chosen by hero id; each change
 * redraws the fifteen places and the mark in the hero list. The ranking is asked for page by page,
 * and nothing is drawn until the answer reaches AppendItem, which also sets the current page.
 * Clicks on ranking rows find their user through m_rows, which is valid for the page on display
 * only.
 */
#include "UI/Battle/LeagueFrame.h"

#include <algorithm>

#include "App/Format.h"
#include "App/HeroFilter.h"
#include "App/TextUtil.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Reward.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Model/ChoosePlayer.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Net/NetCenter/Friend.h"
#include "UI/Battle/HeroChoice.h"
#include "UI/Hero/HeroFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_EditBox.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/FrameManager.h"
#include "UIKit/LabelUtils.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/PageBar.h"
#include "UIKit/Pager.h"

using namespace engine::actions;

namespace {

constexpr TextId kStepsTab{44201};
constexpr TextId kRankingTab{44216};
constexpr TextId kChooseHeroes{44214};
constexpr TextId kStepsTip{44215};
constexpr TextId kHeroesTag{44202};
constexpr TextId kReward{44206};
constexpr TextId kFight{21};
constexpr TextId kFinished{44217};
constexpr TextId kFallen{44209};
constexpr TextId kTooMany{44208};
constexpr TextId kRankingTip{34135};
constexpr TextId kVisit{1206};
constexpr TextId kAddFriend{34108};
constexpr TextId kLoading{102540};
constexpr TextId kOwnRank{102541};

constexpr int kLastStartingLevel = 9;  // the tenth step is the last
constexpr int kStepsARow = 5;
constexpr int kSlotRows = 3;
constexpr int kSlotsARow = 5;
// Eight digits give at most 99999999, which still fits a 32-bit int.
constexpr int kPageDigits = 8;
constexpr float kMenuGap = 20;
constexpr float kPop = 1.06f;
constexpr float kPopSeconds = 0.1f;

// The order matters: index plus one is the tab's E_LeagueFrameTab value, both in the button tags
// and when the tabs are drawn.
constexpr const char* kTabs[] = {"CanvasTab_1", "CanvasTab_2"};
constexpr const char* kStepsPage = "CanvsMain.CanvasPage_1";
constexpr const char* kHeroPage = "CanvsMain.CanvasPage_1_2";
constexpr const char* kRankingPage = "CanvsMain.CanvasPage_2";
constexpr const char* kStepList = "CanvsMain.CanvasPage_1.ListBoxEntrance.ListBoxEntrance";
constexpr const char* kHeroList = "CanvsMain.CanvasPage_1_2.CanvsBottom.HeroListBox";
constexpr const char* kSlotList = "CanvsMain.CanvasPage_1_2.CanvsTop.SelectedListBox";
constexpr const char* kRight = "CanvsMain.CanvasPage_1_2.CanvsTop.CanvasRight";
constexpr const char* kFilter = "CanvsMain.CanvasPage_1_2.FilterCanvs.FilterBtn";
constexpr const char* kRankList = "CanvsMain.CanvasPage_2.LeagueListBox";
constexpr const char* kSelf = "CanvsMain.CanvasPage_2.SelfInfoCanvs.LeagueInfoCanvs";
constexpr const char* kPager = "CanvsMain.CanvasPage_2.PageCanvs";
constexpr const char* kEditPage = "CanvsMain.CanvasPage_2.PageCanvs.CanvasPage.CanvasPageLeague.EditPage";
constexpr const char* kMenu = "CanvsMain.CanvasMenu";

// The record is tested before the hero is read, so the order of the conditions must stay.
bool CanGo(const Hero* hero) {
    const T_HeroInfo* info = InfoOf(hero);
    return info && !info->UnFight && !hero->fellInLeague;
}

// The level is one below the step to fight: at level 9 the tenth step is open, and from level 10
// on nothing is left.
bool Finished() {
    return GetMainPlayer()->GetLeagueLevel() > kLastStartingLevel;
}

std::string BadgeOfPlayer() {
    const T_NobilityInfo* title = GetMainPlayer()->GetNobilibyInfo();
    return title ? title->Icon : std::string();
}

}  // namespace

LeagueFrame* LeagueFrame::m_pThis = nullptr;

LeagueFrame* LeagueFrame::Instance() {
    return GlobalFrame(m_pThis);
}

LeagueFrame::LeagueFrame() : FormBase("League.xml", {.centered = true, .mutex = true}) {}

// ---- Set-up

void LeagueFrame::_initUI() {
    FormBase::_initUI();
    for (int at = 0; at < 2; ++at) OverShade(ui().OnClick(kTabs[at], this, &LeagueFrame::_tabClickEvt, at + 1));
    OverShade(ui().OnClick("BackImg", this, &LeagueFrame::_backClick));
    OverShade(ui().In(kStepsPage).OnClick("SelectHero", this, &LeagueFrame::_selectHeroClick));
    OverShade(ui().In(kRight).OnClick("CanvasStart", this, &LeagueFrame::_startClick));
    OverShade(ui().OnClick(kFilter, this, &LeagueFrame::_filterClick));
    OverShade(ui().Find(kHeroList));
    OverShade(ui().Find(kSlotList));
    OverShade(ui().Find(kRankList));
    for (const char* button : kPageButtons) OverShade(ui().In(kPager).OnClick(button, this, &LeagueFrame::_pageClick));
    OverShade(ui().In(kPager).OnClick("CanvasPage.ImgPageSearch", this, &LeagueFrame::_searchClick));
    OverShade(ui().In(kMenu).OnClick("CanvasAddFriend", this, &LeagueFrame::_addFriendClick));
    if (auto* edit = ui().Find<D_EditBox>(kEditPage)) {
        edit->setInputMaxLength(kPageDigits);
        edit->SetNumberOnly(true);
        OverShade(edit);
    }
    // The fifteen places of the chosen heroes, in three rows of five.
    ui().FillList(kSlotList, 1, [&](Controls list, int) {
        // The handlers are set once. Later _refreshSelected puts the hero's id into the tag of the
        // place, and the click handler reads it from there.
        for (int row = 1; row <= kSlotRows; ++row)
            for (int slot = 1; slot <= kSlotsARow; ++slot)
                OverShade(list.OnClick(Format("RowCanvs_%d.HeroCanvs_%d", row, slot), this,
                                       &LeagueFrame::_selectedItemClickEvt));
    });
}

// The ten steps, in two rows of five.
void LeagueFrame::_initListBoxBattle() {
    ui().FillList(kStepList, kSteps / kStepsARow, [&](Controls row, int index) {
        for (int cell = 1; cell <= kStepsARow; ++cell) {
            // Steps count from 1: the third cell of the second row is 1 * 5 + 3 = step 8.
            const int step = index * kStepsARow + cell;
            const Controls item = row.In(Format("CanvasItem_%d", cell));
            item.SetTag("", step);
            // Both faces get the label now, so _refreshListBoxBattle has only to switch their
            // visibility.
            for (const char* face : {"CloseBattleCanvas", "SelectBattleCanvas"})
                item.SetText(Format("%s.LabelName", face), Format("R%d", step));
        }
    });
}

void LeagueFrame::_setText() {
    FormBase::_setText();
    SetTitle(kStepsTab);
    ui().SetTextId("CanvasTab_1.Label", kStepsTab);
    ui().SetTextId("CanvasTab_2.Label", kRankingTab);
    ui().In(kStepsPage).SetTextId("SelectHero.Label", kChooseHeroes);
    ui().In(kStepsPage).SetTextId("LabelTip", kStepsTip);
    ui().In(kRight).SetTextId("CanvasStart.LabelTitle", kFight);
    ui().In(kRight).SetTextId("RewardLabel", kReward);
    ui().In(kHeroPage).SetTextId("HeroLabelTag", kHeroesTag);
    ui().In(kSelf).SetTextId("TipLabel", kRankingTip);
    ui().In(kRankingPage).SetTextId("LabelLoading", kLoading);
    ui().In(kMenu).SetTextId("CanvasAddFriend.Label", kAddFriend);
}

void LeagueFrame::_initData() {
    const Player& player = *GetMainPlayer();
    m_step = player.GetLeagueLevel() + 1;
    m_rows.clear();
    // Below zero means that no ranking page has come yet; the ranking tab then asks for one when
    // it is opened.
    m_page = -1;
    m_pages = 0;
    m_chosenUser = -1;
    ui().SetText(kEditPage, "");
    ui().SetVisible(kMenu, false);
    ui().In(kRankingPage).SetVisible("LabelLoading", true);
    // Without this, _setFrameTab would return early when the steps tab was the last one shown, and
    // the pages would not be reset.
    m_tab = E_LeagueFrameTab::None;
    ui().In(kSelf).SetText("PowerCanvas.LabelNum", FormatCount(player.GetBattlePower()));
    ui().In(kSelf).SetCount("IntegralCanvas.LabelNum", player.GetLeagueHonor());
    // The choice is kept from one opening to the next, but not for another user, whose hero ids
    // mean other heroes.
    if (player.GetUserId() != m_user) m_chosen.clear();
    m_user = player.GetUserId();
    // The tag of the filter button counts its clicks and is what HeroFilter gets to see; a new
    // opening starts from 0.
    ui().SetTag(kFilter, 0);
    _initListBoxBattle();
    _setFrameTab(E_LeagueFrameTab::Steps);
    _refreshListBoxBattle();
}

// ---- Tabs and pages

void LeagueFrame::_setFrameTab(E_LeagueFrameTab tab) {
    // A click on the current tab changes no page, so an open hero page stays open.
    if (tab == m_tab) return;
    m_tab = tab;
    for (int at = 0; at < 2; ++at) {
        const bool chosen = at + 1 == static_cast<int>(tab);
        const Controls button = ui().In(kTabs[at]);
        button.SetVisible("ImgSelected", chosen);
        button.SetVisible("Img", !chosen);
        button.SetStyle("Label", chosen ? LabelUtils::kSelectedTabStyle : LabelUtils::kPlainTabStyle);
    }
    const bool ranking = tab == E_LeagueFrameTab::Ranking;
    ui().SetVisible(kStepsPage, !ranking);
    // A change of tab leaves the hero page, so coming back to the first tab shows the steps.
    ui().SetVisible(kHeroPage, false);
    ui().SetVisible(kRankingPage, ranking);
    ui().SetVisible("BackImg", false);
    // Asked for as long as no page has been received; after that, returning to the tab shows the
    // rows already there. The list is emptied first so that no old rows stand under the loading
    // text.
    if (ranking && m_page < 0) {
        ui().FillList(kRankList, 0, [](Controls, int) {});
        _requestPage(-1);
    }
}

// With step 4 current, steps 1 to 3 show the closed and the open picture together, 4 shows the
// selected one, and 5 to 10 the closed one alone. When all are done m_step is 11 and no cell is
// selected.
void LeagueFrame::_refreshListBoxBattle() {
    auto* list = ui().FindOptional<D_ListBox>(kStepList);
    for (int index = 0; list && index < list->Count(); ++index) {
        for (int cell = 1; cell <= kStepsARow; ++cell) {
            const int step = index * kStepsARow + cell;
            const Controls item = Controls(list->Data(index)).In(Format("CanvasItem_%d", cell));
            item.SetVisible("CloseBattleCanvas", step != m_step);
            item.SetVisible("OpenBattleCanvas", step < m_step);
            item.SetVisible("SelectBattleCanvas", step == m_step);
        }
    }
}

void LeagueFrame::_showSteps() {
    ui().SetVisible(kStepsPage, true);
    ui().SetVisible(kHeroPage, false);
    ui().SetVisible("BackImg", false);
}

void LeagueFrame::_tabClickEvt(D_Control* tab) {
    PlayClick();
    ui().SetVisible(kMenu, false);
    _setFrameTab(static_cast<E_LeagueFrameTab>(tab->getTag()));
}

// ---- The heroes

void LeagueFrame::_selectHeroClick() {
    PlayClick();
    OnSelectHero();
}

void LeagueFrame::OnSelectHero() {
    if (Finished()) return Toast(kFinished);
    ui().SetVisible(kStepsPage, false);
    ui().SetVisible(kHeroPage, true);
    // This picture's visibility also tells onBackMenuClick that the hero page is open, so the two
    // must be switched together.
    ui().SetVisible("BackImg", true);
    _intiHeroCanvas();
}

// Rebuilds the whole hero page from the player's heroes; used on opening, after a filter click and
// when heroes leave the choice from outside.
void LeagueFrame::_intiHeroCanvas() {
    // A hero may have fallen or gone since being chosen. Such entries are dropped before anything
    // is drawn, so the places and the count are right.
    std::erase_if(m_chosen, [](const auto& entry) { return !CanGo(OwnHero(entry.first)); });
    _refreshSelected();
    ui().In(kRight).SetImage("NobilityImage", BadgeOfPlayer());
    ui().In(kRight).SetCount("CanvasItem2.LabelNum", GetMainPlayer()->GetLeagueRewardHonor());
    ui().In(kRight).SetCount("CanvasItem1.LabelNum", GetMainPlayer()->GetLeagueRewardIntegral());

    std::vector<Hero*> ready, fallen;
    for (const auto& [id, hero] : GetMainPlayer()->GetHeroes()) {
        const T_HeroInfo* info = InfoOf(hero);
        // Heroes that cannot fight at all are left out, while fallen ones are listed and shown
        // grey.
        if (!info || info->UnFight) continue;
        (hero->fellInLeague ? fallen : ready).push_back(hero);
    }
    // The two groups are sorted apart and then joined, so a strong fallen hero does not stand
    // before a ready one when the list goes into the filter.
    std::ranges::stable_sort(ready, SortHero);
    std::ranges::stable_sort(fallen, SortHero);
    ready.insert(ready.end(), fallen.begin(), fallen.end());
    HeroFilter(ready, ui().Find<D_Canvas>(kFilter));
    // The map holds pointers to cells of the old list, so it is emptied before the list is filled
    // again. Heroes that the filter takes out get no entry, and lookups must allow for that.
    m_heroItems.clear();
    ui().FillList(kHeroList, ready, [&](Controls row, Hero* hero) {
        D_Control* cell = OverShade(row.OnClick("HeroCanvs", this, &LeagueFrame::_listBoxClickEvt));
        if (!cell) return;
        const int heroId = static_cast<int>(hero->GetID());
        cell->setTag(heroId);
        m_heroItems[heroId] = cell;
        if (auto* head = row.Find<D_HeroHeadItem>("HeroCanvs.HeadCanvs")) {
            head->SetHero(hero);
            head->SetLevelCanvasVisible(true);
            head->SetStarCanvasVisible(true);
            head->SetCareerCanvasVisible(true);
            head->SetGray(hero->fellInLeague);
        }
        // Puts the mark back on heroes chosen before the list was rebuilt.
        row.SetVisible("HeroCanvs.selectedImg", m_chosen.contains(heroId));
    });
}

// Redraws the fifteen places, the count and the fight button from m_chosen. It leaves the hero
// list alone; the callers change the marks there.
void LeagueFrame::_refreshSelected() {
    std::vector<Hero*> chosen;
    // The hero is looked up by id again instead of using the stored pointer, so a hero that is no
    // longer owned is passed over.
    for (const auto& [id, hero] : m_chosen)
        if (Hero* owned = OwnHero(id)) chosen.push_back(owned);
    std::ranges::stable_sort(chosen, SortHero);
    auto* list = ui().FindOptional<D_ListBox>(kSlotList);
    // When the list is missing or empty this is an empty Controls, and the loop below does not
    // run.
    const Controls places = list && list->Count() > 0 ? Controls(list->Data(0)) : Controls();
    for (int place = 0; places && place < kSlotRows * kSlotsARow; ++place) {
        // Rows and cells are named from 1: place 7 is row 7 / 5 + 1 = 2, cell 7 % 5 + 1 = 3.
        const Controls slot =
            places.In(Format("RowCanvs_%d.HeroCanvs_%d", place / kSlotsARow + 1, place % kSlotsARow + 1));
        if (!slot) continue;
        Hero* hero = place < std::ssize(chosen) ? chosen[place] : nullptr;
        // An empty place takes no touches and carries tag 0, so nothing of the hero that stood
        // there before can be clicked.
        slot.Root()->SetTouchEnable(hero != nullptr);
        slot.Root()->setTag(hero ? static_cast<int>(hero->GetID()) : 0);
        auto* head = slot.Find<D_HeroHeadItem>("HeroHead");
        if (!head) continue;
        if (!hero) {
            head->ClearItem();
            continue;
        }
        head->SetHero(hero);
        head->SetLevelCanvasVisible(true);
        head->SetStarCanvasVisible(true);
        head->SetCareerCanvasVisible(true);
    }
    ui().In(kHeroPage).SetText("HeroLabel", Format("(%d/%d)", static_cast<int>(m_chosen.size()), kMaxHeroes));
    // Without a chosen hero the fight button is grey and dead, so _startClick need not test for an
    // empty choice.
    const bool any = !m_chosen.empty();
    if (D_Control* start = ui().In(kRight).Find("CanvasStart")) start->SetTouchEnable(any);
    ui().In(kRight).SetGray("CanvasStart.ImgBkg", !any);
}

// Refuses a fallen hero and a full choice with a message, and an unknown id silently. The cells of
// fallen heroes stay clickable, so this is where they are turned away.
void LeagueFrame::_addHero(int heroId) {
    Hero* hero = OwnHero(heroId);
    if (!hero) return;
    if (hero->fellInLeague) return Toast(kFallen);
    if (std::ssize(m_chosen) >= kMaxHeroes) return Toast(kTooMany);
    m_chosen[heroId] = hero;
    _refreshSelected();
    // Only the mark of this one cell changes, so the list need not be rebuilt. A hero hidden by
    // the filter has no cell.
    if (const auto item = m_heroItems.find(heroId); item != m_heroItems.end())
        Controls(item->second).SetVisible("selectedImg", true);
}

// Also reached from the places above, where the hero may be one that the filter hides from the
// list; then there is no mark to clear.
void LeagueFrame::_removeHero(int heroId) {
    m_chosen.erase(heroId);
    _refreshSelected();
    if (const auto item = m_heroItems.find(heroId); item != m_heroItems.end())
        Controls(item->second).SetVisible("selectedImg", false);
}

void LeagueFrame::_listBoxClickEvt(D_Control* cell) {
    // The list decides whether the touch was a click; if not, nothing is toggled and no sound is
    // played.
    if (auto* list = D_ListBox::Around(cell); list && !list->IsClicked()) return;
    PlayClick();
    const int heroId = cell->getTag();
    m_chosen.contains(heroId) ? _removeHero(heroId) : _addHero(heroId);
}

void LeagueFrame::_selectedItemClickEvt(D_Control* slot) {
    PlayClick();
    if (m_chosen.contains(slot->getTag())) _removeHero(slot->getTag());
}

// The count in the tag goes up before the page is rebuilt, because HeroFilter reads it there.
// Chosen heroes stay chosen even when the new filter hides them.
void LeagueFrame::_filterClick(D_Control* button) {
    PlayClick();
    button->setTag(button->getTag() + 1);
    _intiHeroCanvas();
}

void LeagueFrame::_backClick() {
    PlayClick();
    _showSteps();
}

// On the hero page the back key leads to the steps first; true means that it has been dealt with.
// Elsewhere the base form decides.
bool LeagueFrame::onBackMenuClick() {
    if (IsShow() && ui().Find("BackImg")->isVisible()) {
        _showSteps();
        return true;
    }
    return FormBase::onBackMenuClick();
}

void LeagueFrame::_startClick() {
    PlayClick();
    // Tested again, as the level may have changed since the hero page was opened.
    if (Finished()) return Toast(kFinished);
    // The heroes are not passed along; GetSelectedHeroes gives them out.
    GetMainPlayer()->AttackLeague(false);
}

// Returns no null pointers, and fewer heroes than m_chosen holds if some are no longer owned. The
// order is that of m_chosen, not the sorted one of the places.
std::vector<Hero*> LeagueFrame::GetSelectedHeroes() const {
    std::vector<Hero*> heroes;
    for (const auto& [id, hero] : m_chosen)
        if (Hero* owned = OwnHero(id)) heroes.push_back(owned);
    return heroes;
}

// An id of -1 clears the whole choice. The page is redrawn only while it is visible; otherwise
// OnSelectHero rebuilds it on the next opening.
void LeagueFrame::RemoveLeagueHero(int heroId) {
    if (heroId == -1) {
        m_chosen.clear();
    } else {
        m_chosen.erase(heroId);
    }
    if (IsShow() && ui().Find(kHeroPage)->isVisible()) _intiHeroCanvas();
}

// ---- The ranking

void LeagueFrame::_requestPage(int page) {
    RequestPlayerRank(page, static_cast<int>(RankKind::League));
}

// Takes over a ranking answer and draws it. Answers of another ranking kind, or those that come
// after the window was closed, are dropped without touching the current page.
void LeagueFrame::AppendItem(const MSG_RESP_RANKINFO& msg) {
    if (!IsShow() || msg.kind != static_cast<int32_t>(RankKind::League)) return;
    ui().In(kRankingPage).SetVisible("LabelLoading", false);
    // The answer, not the request, sets the page, raised to 0 at least. Pages count from 0 here
    // and from 1 in the edit field.
    m_page = std::max(0, msg.page);
    m_pages = Pager::PagesFor(msg.total, kRankPageSize);
    ui().SetText(kEditPage, Format("%d", m_page + 1));
    // A rank of 0 or less means that there is none to show, so the label is hidden.
    ui().In(kSelf).SetVisible("RankLabel", msg.ownRank > 0);
    if (msg.ownRank > 0) ui().In(kSelf).SetText("RankLabel", Format(GetTextInfo(kOwnRank), msg.ownRank));
    // A copy is kept because _visitBtnClick needs the guild name and banner long after this
    // message was handled.
    m_ranking = msg;
    // The keys are controls of the old rows, so they must go before the list is filled anew.
    m_rows.clear();
    const auto entries = Received(msg, msg.entries, msg.count);
    const int64_t own = GetMainPlayer()->GetUserId();
    // A page of players ends with a blank row, so that the last one clears the page buttons.
    const int rows = static_cast<int>(entries.size()) + (entries.empty() ? 0 : 1);
    ui().FillList(kRankList, rows, [&](Controls row, int index) {
        const bool blank = index >= std::ssize(entries);
        row.SetVisible("ItemCanvs", !blank);
        if (blank) return;
        const RankEntry& entry = entries[index];
        D_Control* item = OverShade(row.OnClick("ItemCanvs", this, &LeagueFrame::_itemClick));
        if (item) m_rows[item] = entry.userId;
        // The first row of page 0 is number 1, and that of page 1 is kRankPageSize + 1.
        row.SetNumber("ItemCanvs.TopLabel", m_page * kRankPageSize + index + 1);
        row.SetText("ItemCanvs.Name", entry.name.view().empty() ? "???" : entry.name.str());
        row.SetText("ItemCanvs.PowerCanvas.LabelNum", FormatCount(entry.power));
        row.SetCount("ItemCanvs.IntegralCanvas.LabelNum", entry.points);
        // The player's own row has no visit button. For others both the row and the button go into
        // m_rows with the same user id, as each is looked up by its own click handler.
        const bool other = entry.userId != own;
        row.SetVisible("ItemCanvs.ViewCanvs", other);
        row.SetTextId("ItemCanvs.ViewCanvs.TxtLabel", kVisit);
        if (!other) return;
        D_Control* visit = OverShade(row.OnClick("ItemCanvs.ViewCanvs", this, &LeagueFrame::_visitBtnClick));
        row.SetGray("ItemCanvs.ViewCanvs.ImgBkg", false);
        if (visit) {
            visit->SetTouchEnable(true);
            m_rows[visit] = entry.userId;
        }
    });
}

// The page on display stays until the answer comes. Before the first answer m_page is -1, so a
// step that leads nowhere then asks for page 0.
void LeagueFrame::_pageClick(D_Control* button) {
    ui().SetVisible(kMenu, false);
    PlayClick();
    // A step that leads nowhere asks for the page shown again.
    if (const auto step = PageStepOf(button))
        _requestPage(PageAfter(*step, m_page, m_pages).value_or(std::max(m_page, 0)));
}

void LeagueFrame::_searchClick() {
    ui().SetVisible(kMenu, false);
    PlayClick();
    // Input that gives no page sends no request and leaves the ranking as it is.
    if (const auto page = TypedPage(ui().GetText(kEditPage), m_pages)) _requestPage(*page);
}

// Opens the small menu beside the name in the row and remembers the user for _addFriendClick. The
// menu is hidden first, so any touch on a row, even one that is no click, closes the old one.
void LeagueFrame::_itemClick(D_Control* row) {
    D_Control* menu = ui().Find(kMenu);
    if (menu) {
        menu->stopAllActions();
        menu->setVisible(false);
    }
    if (auto* list = D_ListBox::Around(row); list && !list->IsClicked()) return;
    const auto found = m_rows.find(row);
    // A row without a valid user, or the player's own, opens no menu and clears the remembered
    // user.
    if (found == m_rows.end() || found->second <= 0 || found->second == GetMainPlayer()->GetUserId()) {
        m_chosenUser = -1;
        return;
    }
    m_chosenUser = found->second;
    if (!menu) return;
    D_Control* name = Controls(row).FindOptional("Name");
    if (name && menu->getParent()) {
        // The name's position counts within its row and the menu's within another parent, so it is
        // taken through world space; this holds however far the list is scrolled.
        const engine::Point beside = name->getParent()->convertToWorldSpace(name->getPosition());
        const engine::Point local = menu->getParent()->convertToNodeSpace(beside);
        // Moves left by the gap and half the menu's width: with the name at 400 and a menu 160
        // wide, x is 400 - 20 - 80 = 300.
        menu->setPosition({local.x - kMenuGap - menu->getContentSize().width / 2, local.y});
    }
    menu->setVisible(true);
    // An earlier pop may have been stopped halfway, so the scale is set back before the new one,
    // which grows to 1.06 and returns within 0.2 seconds.
    menu->setScale(1.0f);
    menu->runAction(sequence({scaleTo(kPopSeconds, kPop), scaleTo(kPopSeconds, 1.0f)}));
}

void LeagueFrame::_addFriendClick() {
    PlayClick();
    // The remembered user is -1 when no other player's row is chosen; then no request is sent.
    if (m_chosenUser > 0) GetMainPlayer()->Addfriend(0, m_chosenUser);
    ui().SetVisible(kMenu, false);
}

void LeagueFrame::_visitBtnClick(D_Control* button) {
    if (auto* list = D_ListBox::Around(button); list && !list->IsClicked()) return;
    PlayClick();
    const auto found = m_rows.find(button);
    if (found == m_rows.end()) return;
    // The id is copied before the window closes, so nothing below depends on the rows or on the
    // iterator.
    const int64_t user = found->second;
    Close();
    GetMainPlayer()->VisitPlayer(user, E_ChoosePlayerEntrance::League);
    // The guild's name and banner come from the kept page and are set after VisitPlayer. If the
    // user is not on that page, they are left as they were.
    for (const RankEntry& entry : Received(m_ranking, m_ranking.entries, m_ranking.count))
        if (entry.userId == user) GetChoosePlayer()->SetGuildIdentity(entry.guildName.str(), entry.bannerId);
}
