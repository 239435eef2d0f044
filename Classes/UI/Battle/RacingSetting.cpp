/*
 * Lets the player pick two line-ups from his heroes, one to attack with and one to defend, and
 * keeps them in the user's local data. InitHeros() loads both once per user, and the arena frame
 * calls it too, so the line-ups are usable without this form being shown. m_tab decides which page
 * and which line-up _page() and _chosen() give to the shared code, so it must be set before
 * anything is drawn or edited. Every edit by tap goes through _addHero() or _removeHero(), which
 * hand both line-ups to UserLocalData; Close() hands them over again and flushes them.
 */
#include "UI/Battle/RacingSetting.h"

#include <algorithm>
#include <vector>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/HeroFilter.h"
#include "App/UserLocalData.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Reward.h"
#include "Data/StaticDB.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "UI/Battle/HeroChoice.h"
#include "UI/Battle/RacingFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"
#include "UIKit/LabelUtils.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kTitle{102512};
constexpr TextId kAttackTab{102511};
constexpr TextId kDefenceTab{102526};
constexpr TextId kPlaceDefence{102527};
constexpr TextId kHeroes{102551};
constexpr TextId kNoDefenders{102529};
constexpr TextId kTooMany{102530};
constexpr TextId kSameKind{102531};
constexpr TextId kWhatDecides{172200};

// Pages and tabs share one index, which TabIndex() gives: 0 for attack, 1 for defence.
constexpr const char* kPages[] = {"CanvsMain.CanvasPage_1", "CanvsMain.CanvasPage_2"};
constexpr const char* kTabs[] = {"CanvasTab_1", "CanvasTab_2"};
constexpr const char* kChosenList = "CanvsTop.SelectedListBox";
constexpr const char* kHeroList = "CanvsBottom.HeroListBox";
constexpr const char* kRight = "CanvsTop.CanvasRight";
constexpr const char* kFilter = "FilterCanvs.FilterBtn";

bool CanFight(const Hero* hero) {
    // A hero without a record cannot fight. HasKindOf() reads the record of its hero unchecked, so
    // callers ask this first.
    const T_HeroInfo* info = InfoOf(hero);
    return info && !info->UnFight;
}

bool HasKindOf(const std::map<int, Hero*>& chosen, const Hero* hero) {
    // Two heroes are of one kind when their records carry the same Mark, whatever their ids.
    const uint16_t mark = InfoOf(hero)->Mark;
    return std::ranges::any_of(chosen, [&](const auto& entry) {
        const T_HeroInfo* info = InfoOf(OwnHero(entry.first));
        return info && info->Mark == mark;
    });
}

// The stored ids in their order, each an existing fighter and the first of its kind.
std::map<int, Hero*> Loaded(const std::vector<int>& ids) {
    std::map<int, Hero*> chosen;
    for (const int heroId : ids) {
        Hero* hero = OwnHero(heroId);
        // The order of the two tests matters, as HasKindOf() needs a hero with a record. If ids 30
        // and 12 share a Mark and 30 is stored first, 30 stays and 12 is dropped. An id stored
        // twice falls out the same way.
        if (!CanFight(hero) || HasKindOf(chosen, hero)) continue;
        chosen[heroId] = hero;
    }
    return chosen;
}

std::vector<int> IdsOf(const std::map<int, Hero*>& chosen) {
    // The map is ordered by id, so the ids are stored ascending and not in the order of picking.
    std::vector<int> ids;
    for (const auto& [id, hero] : chosen) ids.push_back(id);
    return ids;
}

std::vector<Hero*> Sorted(const std::map<int, Hero*>& chosen) {
    std::vector<Hero*> heroes;
    for (const auto& [id, hero] : chosen)
        if (Hero* owned = OwnHero(id)) heroes.push_back(owned);
    // Each hero is looked up again by id, and those the player no longer owns are left out. The
    // stable sort keeps heroes that SortHero ranks alike in the order of their ids.
    std::ranges::stable_sort(heroes, SortHero);
    return heroes;
}

int TabIndex(E_RacingSettingTab tab) {
    // Anything but Defence, None included, counts as the attack page.
    return tab == E_RacingSettingTab::Defence ? 1 : 0;
}

}  // namespace

RacingSetting* RacingSetting::m_pThis = nullptr;

RacingSetting* RacingSetting::Instance() {
    // Created at the first call and then kept, so the line-ups last while the form is closed.
    if (!m_pThis) {
        m_pThis = new RacingSetting();
        m_pThis->SetIgnoreAppendToFrameMgr(true);
    }
    return m_pThis;
}

RacingSetting::RacingSetting() : FormBase("RacingSetting.xml", {.centered = true, .mutex = true}) {}

// ---- Set-up

void RacingSetting::_initUI() {
    FormBase::_initUI();
    OverShade(ui().OnClick("BackImg", this, &RacingSetting::_backClickEvt));
    for (int at = 0; at < 2; ++at) {
        // The tab's tag is at + 1, and _tabClickEvt() casts it to E_RacingSettingTab, so the
        // buttons must stay in the order of the enum.
        OverShade(ui().OnClick(kTabs[at], this, &RacingSetting::_tabClickEvt, at + 1));
        const Controls page = ui().In(kPages[at]);
        OverShade(page.OnClick(kFilter, this, &RacingSetting::_filterClickEvt));
        OverShade(page.Find(kHeroList));
        OverShade(page.Find(kChosenList));
        page.FillList(kChosenList, kChosenSlotRows, [&](Controls row, int) {
            for (const char* slot : kChosenSlotNames) {
                // The slots are built once and start without touch, as no hero stands in them yet.
                if (D_Control* place = OverShade(row.OnClick(slot, this, &RacingSetting::_selectedItemClickEvt)))
                    place->SetTouchEnable(false);
            }
        });
    }
    // Only the defence page has a start button; an attack is started from the arena frame.
    OverShade(ui().In(kPages[1]).In(kRight).OnClick("CanvasStart", this, &RacingSetting::_startClickEvt));
}

void RacingSetting::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    ui().SetTextId("CanvasTab_1.Label", kAttackTab);
    ui().SetTextId("CanvasTab_2.Label", kDefenceTab);
    ui().In(kPages[1]).In(kRight).SetTextId("CanvasStart.Label", kPlaceDefence);
    ui().SetTextId("LabelRule", kWhatDecides);
}

void RacingSetting::_initData() {
    const int64_t user = GetMainPlayer()->GetUserId();
    // This test and the tags that depend on it come before InitHeros(), which sets m_loaded and
    // would hide that the user has changed.
    if (user != m_user) m_loaded = false;
    for (const char* page : kPages) {
        const Controls view = ui().In(page);
        if (!m_loaded) view.SetTag(kHeroList, 0);
        // Tag 0 marks the list of chosen heroes as not yet drawn, so _refreshSelected(true) fills
        // it when its page is opened.
        view.SetTag(kChosenList, 0);
        view.SetTag(kFilter, 0);
        view.In(kRight).SetImage("NobilityImage", GetMainPlayer()->GetNobilibyInfo() ? GetMainPlayer()->GetNobilibyInfo()->Icon : "");
    }
    InitHeros();
    // Without this a form last left on the attack tab would return early from _setFrameTab() and
    // draw nothing.
    m_tab = E_RacingSettingTab::None;
    _setFrameTab(E_RacingSettingTab::Attack);
}

void RacingSetting::InitHeros() {
    const int64_t user = GetMainPlayer()->GetUserId();
    // Line-ups belong to one user. If another has logged in, the loaded ones are dropped and read
    // anew; for the same user the call ends below without touching picks already made.
    if (user != m_user) m_loaded = false;
    m_user = user;
    if (m_loaded) return;
    UserLocalData& stored = *UserLocalData::Instance();
    stored.LoadUserLocalData(E_UserLocalDataType::RacingHero);
    m_loaded = true;
    m_attack = Loaded(stored.GetRacing().attackHeroes);
    m_defence = Loaded(stored.GetRacing().defenceHeroes);
}

// ---- Pages

std::map<int, Hero*>& RacingSetting::_chosen() {
    // The reference is to the line-up of the current tab, so a caller's changes go directly into
    // m_attack or m_defence.
    return m_tab == E_RacingSettingTab::Defence ? m_defence : m_attack;
}

const char* RacingSetting::_page() const {
    return kPages[TabIndex(m_tab)];
}

void RacingSetting::_setFrameTab(E_RacingSettingTab tab) {
    if (tab == m_tab) return;
    // Set before the drawing below, because _intiHeroCanvas() and _refreshSelected() find their
    // page and line-up through m_tab.
    m_tab = tab;
    for (int at = 0; at < 2; ++at) {
        const bool chosen = at == TabIndex(tab);
        const Controls button = ui().In(kTabs[at]);
        button.SetVisible("ImgSelected", chosen);
        button.SetVisible("Img", !chosen);
        button.SetStyle("Label", chosen ? LabelUtils::kSelectedTabStyle : LabelUtils::kPlainTabStyle);
        ui().SetVisible(kPages[at], chosen);
    }
    _intiHeroCanvas();
    _refreshSelected(true);
}

void RacingSetting::_intiHeroCanvas() {
    const Controls page = ui().In(_page());
    std::vector<Hero*> heroes;
    for (const auto& [id, hero] : GetMainPlayer()->GetHeroes())
        if (CanFight(hero)) heroes.push_back(hero);
    std::ranges::stable_sort(heroes, SortHero);
    HeroFilter(heroes, page.Find<D_Canvas>(kFilter));

    // Heroes who are gone or may no longer fight leave the line-up before the rows are drawn,
    // since each row asks _chosen() whether to show its mark.
    std::erase_if(_chosen(), [](const auto& entry) { return !CanFight(OwnHero(entry.first)); });
    auto& items = m_heroItems[TabIndex(m_tab)];
    items.clear();
    page.FillList(
        kHeroList, heroes,
        [&](Controls row, Hero* hero) {
            D_Control* cell = OverShade(row.OnClick("HeroCanvs", this, &RacingSetting::_listBoxClickEvt));
            if (!cell) return;
            const int heroId = static_cast<int>(hero->GetID());
            // The tag tells _listBoxClickEvt() which hero was tapped, and the map finds the cell
            // again by id, so a pick changes one mark without filling the list anew.
            cell->setTag(heroId);
            items[heroId] = cell;
            ShowHeroToPick(row, hero, _chosen().contains(heroId));
        },
        {.keepOffset = true});
}

void RacingSetting::_refreshSelected(bool keep) {
    const Controls page = ui().In(_page());
    auto* list = page.FindOptional<D_ListBox>(kChosenList);
    if (!list) return;
    // With keep, a list that was drawn before is left as it is: the first visit to a tab finds tag
    // 0 and draws, a return to it finds 1 and stops. Edits pass false and always redraw.
    if (keep && list->getTag() > 0) return;
    list->setTag(1);
    ShowChosenHeroes(*list, Sorted(_chosen()));
    page.In(kRight).SetText("NumLabel",
                            Format("%s (%d/%d)", GetTextInfo(kHeroes), static_cast<int>(_chosen().size()), kMaxHeroes));
}

// ---- Editing

void RacingSetting::_addHero(int heroId) {
    Hero* hero = OwnHero(heroId);
    if (!CanFight(hero)) return;
    // Room is checked before kind, so a full line-up reports that it is full even when the hero's
    // kind is also taken.
    if (std::ssize(_chosen()) >= kMaxHeroes) return Toast(kTooMany);
    if (HasKindOf(_chosen(), hero)) return Toast(kSameKind);
    _chosen()[heroId] = hero;
    auto& items = m_heroItems[TabIndex(m_tab)];
    // The filter may have left the hero without a cell, in which case there is no mark to change.
    if (const auto item = items.find(heroId); item != items.end()) Controls(item->second).SetVisible("selectedImg", true);
    _refreshSelected(false);
    // The record holds both line-ups, so both are passed even though only one has changed. Close()
    // flushes them.
    UserLocalData::Instance()->UpdateRacing(
        {.attackHeroes = IdsOf(m_attack), .defenceHeroes = IdsOf(m_defence)});
}

void RacingSetting::_removeHero(int heroId) {
    // Erasing an id that is not in the line-up does nothing. The rest mirrors _addHero(): mark,
    // chosen list, then local data.
    _chosen().erase(heroId);
    auto& items = m_heroItems[TabIndex(m_tab)];
    if (const auto item = items.find(heroId); item != items.end()) Controls(item->second).SetVisible("selectedImg", false);
    _refreshSelected(false);
    UserLocalData::Instance()->UpdateRacing(
        {.attackHeroes = IdsOf(m_attack), .defenceHeroes = IdsOf(m_defence)});
}

void RacingSetting::_listBoxClickEvt(D_Control* cell) {
    if (auto* list = D_ListBox::Around(cell); list && !list->IsClicked()) return;
    PlayClick();
    const int heroId = cell->getTag();
    // One tap picks the hero and the next puts him back.
    _chosen().contains(heroId) ? _removeHero(heroId) : _addHero(heroId);
}

void RacingSetting::_selectedItemClickEvt(D_Control* slot) {
    PlayClick();
    if (auto* list = D_ListBox::Around(slot); list && !list->IsClicked()) return;
    // A slot whose tag is not the id of a chosen hero is ignored.
    if (_chosen().contains(slot->getTag())) _removeHero(slot->getTag());
}

void RacingSetting::_tabClickEvt(D_Control* tab) {
    PlayClick();
    _setFrameTab(static_cast<E_RacingSettingTab>(tab->getTag()));
}

void RacingSetting::_filterClickEvt(D_Control* button) {
    PlayClick();
    ui().In(_page()).SetTag(kHeroList, 0);
    // The button's tag counts the taps and is raised before the list is drawn again, as the
    // drawing passes this button to HeroFilter(). Each page has its own count, which _initData()
    // sets back to 0.
    button->setTag(button->getTag() + 1);
    _intiHeroCanvas();
}

void RacingSetting::_backClickEvt() {
    PlayClick();
    // Closing comes first, so the line-ups are saved before the arena frame is shown again.
    Close(false);
    RacingFrame::Instance()->ShowFrame(0);
    RacingFrame::Instance()->RefreshEnemy();
}

void RacingSetting::_startClickEvt() {
    PlayClick();
    if (!GetMainPlayer()->CheckName()) return;
    // A defence needs at least one hero. Past this check Close() stores the line-up before the
    // game changes to the state in which it is placed.
    if (m_defence.empty()) return Toast(kNoDefenders);
    Close();
    GameLogic::Instance()->SetGameState(E_Game_State::ArenaLineup);
}

bool RacingSetting::onBackMenuClick() {
    // While the form is shown the back key does the same as its back button; otherwise the base
    // class decides.
    if (!IsShow()) return FormBase::onBackMenuClick();
    _backClickEvt();
    return true;
}

void RacingSetting::RemoveHero(int heroId) {
    // Nothing is in memory yet, and the next InitHeros() passes the stored ids through Loaded(),
    // which leaves out heroes who cannot be used.
    if (!m_loaded) return;
    if (heroId == -1) {
        m_attack.clear();
        m_defence.clear();
    } else {
        m_attack.erase(heroId);
        m_defence.erase(heroId);
        UserLocalData::Instance()->LoadUserLocalData(E_UserLocalDataType::RacingHero);
    }
    // Makes the next InitHeros() read the line-ups again, at once if the form is shown, otherwise
    // when it or the arena frame next asks for them.
    m_loaded = false;
    if (!IsShow()) return;
    // Both pages are marked as not drawn, the hidden one too. Otherwise _refreshSelected(true)
    // would skip them and the removed hero would still stand in his slot.
    for (const char* page : kPages) {
        ui().In(page).SetTag(kHeroList, 0);
        ui().In(page).SetTag(kChosenList, 0);
    }
    InitHeros();
    _intiHeroCanvas();
    _refreshSelected(true);
}

void RacingSetting::Close(bool animate) {
    FormBase::Close(animate);
    UserLocalData& stored = *UserLocalData::Instance();
    // The line-ups are handed over before the flush, so what is written out includes heroes that
    // _intiHeroCanvas() dropped without an edit.
    stored.UpdateRacing({.attackHeroes = IdsOf(m_attack), .defenceHeroes = IdsOf(m_defence)});
    stored.FlushData(E_UserLocalDataType::RacingHero);
}
