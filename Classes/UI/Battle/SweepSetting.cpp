/*
 * Lets the player choose heroes for a sweep and sends them off. Show notes the kind, the target
 * and the form to go back to; _initData then loads the saved choice into m_chosen, fills the hero
 * list and draws the chosen slots. Taps change m_chosen through _addHero and _removeHero, Close
 * writes it back to the player's list for that kind, and StartSweep sends it. m_choiceLoaded and
 * m_heroListFresh decide what is read or drawn again, so lower the matching flag before asking for
 * a redraw.
 */
#include "UI/Battle/SweepSetting.h"

#include <algorithm>

#include "App/Format.h"
#include "App/HeroFilter.h"
#include "Data/Records/Hero.h"
#include "Data/StaticDB.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Net/NetCenter/Dungeon.h"
#include "Net/NetCenter/Instance.h"
#include "UI/Battle/HeroChoice.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kHint{734};
constexpr TextId kNoHeroChosen{734};
constexpr TextId kSameKind{735};
constexpr TextId kTooMany{44208};
constexpr TextId kTitle{44214};
constexpr TextId kStart{34551};

constexpr const char* kChosenList = "CanvsMain.CanvasPage.CanvsTop.SelectedListBox";
constexpr const char* kHeroList = "CanvsMain.CanvasPage.CanvsBottom.HeroListBox";
constexpr const char* kRight = "CanvsMain.CanvasPage.CanvsTop.CanvasRight";
constexpr const char* kFilter = "CanvsMain.CanvasPage.FilterCanvs.FilterBtn";

// The order of every hero list: awakened, then better, then higher, then able to fight, then by kind.
bool ComesFirst(const Hero* a, const Hero* b) {
    const T_HeroInfo* left = InfoOf(a);
    const T_HeroInfo* right = InfoOf(b);
    // A hero without a record goes behind one with a record, and two without count as equal, which
    // keeps the order strict as the sort requires.
    if (!left || !right) return left != nullptr;
    if (left->Awake != right->Awake) return left->Awake > right->Awake;
    if (left->Quality != right->Quality) return left->Quality > right->Quality;
    if (a->GetLvl() != b->GetLvl()) return a->GetLvl() > b->GetLvl();
    if (left->UnFight != right->UnFight) return !left->UnFight;
    return a->GetBaseID() < b->GetBaseID();
}

// The sort is stable: heroes equal in everything compared keep the order they came in.
std::vector<Hero*> Sorted(std::vector<Hero*> heroes) {
    std::ranges::stable_sort(heroes, ComesFirst);
    return heroes;
}

// The character that a hero is a grade of; 0 for one that the player no longer owns.
uint16_t MarkOf(int heroId) {
    const T_HeroInfo* info = InfoOf(OwnHero(heroId));
    return info ? info->Mark : 0;
}

}  // namespace

SweepSetting* SweepSetting::m_pThis = nullptr;

SweepSetting* SweepSetting::Instance() {
    if (!m_pThis) m_pThis = new SweepSetting();
    return m_pThis;
}

SweepSetting::SweepSetting() : FormBase("SweepSetting.xml", {.centered = true, .mutex = true}) {}

// ---- Opening

void SweepSetting::Show(E_SweepType kind, FormBase* returnForm, int targetId) {
    if (kind == E_SweepType::None) return;
    // Each kind has its own saved list, so a change of kind drops the choice and has it read
    // again. Opening the same kind again keeps it.
    if (kind != m_sweepType) {
        _takeDownHeros();
        m_choiceLoaded = false;
    }
    m_sweepType = kind;
    m_returnForm = returnForm;
    m_targetId = targetId;
    // The form opens only if the request reports true; the kind, target and return form are
    // already noted by then.
    if (GetMainPlayer()->DoRequestCleanHeroInfo(static_cast<uint8_t>(kind))) FormBase::Show();
}

void SweepSetting::ShowFrame(bool takeDown) {
    if (takeDown) {
        _takeDownHeros();
        // With the flag down, _initData reads the choice again, so heroes taken down here come
        // back as far as the player's saved list still names them.
        m_choiceLoaded = false;
    }
    // A form already on screen is only redrawn; otherwise it is opened.
    IsShow() ? _initData() : FormBase::Show();
}

bool SweepSetting::onBackMenuClick() {
    // False tells the caller that a hidden form did not use the press.
    if (!IsShow()) return false;
    _backClickEvt();
    return true;
}

void SweepSetting::_initUI() {
    FormBase::_initUI();
    OverShade(ui().OnClick("BackImg", this, &SweepSetting::_backClickEvt));
    OverShade(ui().In(kRight).OnClick("CanvasStart", this, &SweepSetting::_startClickEvt));
    OverShade(ui().OnClick(kFilter, this, &SweepSetting::_filterClickEvt));
    OverShade(ui().Find(kHeroList));
    OverShade(ui().Find(kChosenList));
    // The twenty places of the chosen heroes are made once.
    ui().FillList(kChosenList, kChosenSlotRows, [&](Controls row, int) {
        // One handler serves all the slots and tells them apart by their tag, which it reads as a
        // hero id.
        for (const char* slot : kChosenSlotNames) OverShade(row.OnClick(slot, this, &SweepSetting::_slotClickEvt));
    });
}

void SweepSetting::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    ui().In(kRight).SetTextId("DesLabel", kHint);
    ui().In(kRight).SetTextId("CanvasStart.Label", kStart);
}

void SweepSetting::_initData() {
    const auto user = static_cast<uint64_t>(GetMainPlayer()->GetUserId());
    // After a change of user the choice in memory belongs to someone else, so it is read again for
    // the new one.
    if (user != m_lastUser) m_choiceLoaded = false;
    m_lastUser = user;
    // Each showing draws the heroes as they stand now: levels and stars change while the form is closed.
    m_heroListFresh = false;
    ResetHeroFilterButton(ui().Find(kFilter));
    // The order matters: the list marks its heroes from m_chosen, and it drops unusable heroes
    // from the choice before _refreshSelected counts them.
    if (!m_choiceLoaded) InitHeros();
    _intiHeroCanvas();
    _refreshSelected();
}

// ---- The choice

bool SweepSetting::_isUsable(const Hero* hero) const {
    // A hero without a record counts as unusable, so callers can pass on what OwnHero returns
    // without testing it first.
    const T_HeroInfo* info = InfoOf(hero);
    return info && !info->UnFight;
}

void SweepSetting::InitHeros() {
    m_chosen.clear();
    // Set even if the saved list turns out empty, so an empty choice counts as loaded and is not
    // read at each showing.
    m_choiceLoaded = true;
    for (const int heroId : GetMainPlayer()->GetCleanHeroes(static_cast<int>(m_sweepType))) {
        Hero* hero = OwnHero(heroId);
        if (!_isUsable(hero) || m_chosen.size() >= kMaxHeroes) continue;
        const uint16_t mark = InfoOf(hero)->Mark;
        // The first hero of a character wins: if 5 and 9 share a mark and 5 is saved first, 9 is
        // skipped. The saved list itself stays as it is until Close.
        if (std::ranges::any_of(m_chosen, [&](const auto& chosen) { return MarkOf(chosen.first) == mark; })) continue;
        m_chosen[heroId] = hero;
    }
}

std::vector<int> SweepSetting::_chosenIds() const {
    std::vector<int> ids;
    for (const auto& [id, hero] : m_chosen) ids.push_back(id);
    return ids;  // the map keeps them in ascending order
}

void SweepSetting::_intiHeroCanvas() {
    // Looks each hero up again by id rather than using the stored pointer, whose hero may be gone.
    // It stands before the early return, so the choice is pruned even when the list needs no
    // redraw.
    std::erase_if(m_chosen, [&](const auto& chosen) { return !_isUsable(OwnHero(chosen.first)); });
    if (m_heroListFresh) return;
    m_heroListFresh = true;
    std::vector<Hero*> heroes;
    for (const auto& [id, hero] : GetMainPlayer()->GetHeroes()) {
        if (_isUsable(hero)) heroes.push_back(hero);
    }
    heroes = Sorted(std::move(heroes));
    // The filter narrows only this local list. A chosen hero that it hides stays in m_chosen and
    // in the slots above.
    HeroFilter(heroes, ui().Find<D_Canvas>(kFilter));
    // The old cells go before the rows are filled again, so the map ends up with just the heroes
    // now listed.
    m_listCells.clear();
    ui().FillList(kHeroList, heroes, [&](Controls row, Hero* hero) {
        D_Control* cell = OverShade(row.OnClick("HeroCanvs", this, &SweepSetting::_listBoxClickEvt));
        if (!cell) return;
        // The tag carries the hero id to _listBoxClickEvt.
        cell->setTag(static_cast<int>(hero->GetID()));
        m_listCells[static_cast<int>(hero->GetID())] = cell;
        ShowHeroToPick(row, hero, m_chosen.contains(static_cast<int>(hero->GetID())));
    });
}

void SweepSetting::_refreshSelected() {
    std::vector<Hero*> chosen;
    for (const auto& [id, hero] : m_chosen) {
        if (Hero* owned = OwnHero(id)) chosen.push_back(owned);
    }
    if (auto* list = ui().FindOptional<D_ListBox>(kChosenList)) ShowChosenHeroes(*list, Sorted(std::move(chosen)));
    ui().In(kRight).SetText("NumLabel", Format("(%d/%d)", static_cast<int>(m_chosen.size()), kMaxHeroes));
}

// The hero must have a record, since its mark is read untested; _listBoxClickEvt sees to that with
// _isUsable. A full line-up is reported before a shared character.
void SweepSetting::_addHero(Hero* hero, D_Control* cell) {
    if (m_chosen.size() >= kMaxHeroes) return Toast(kTooMany);
    const uint16_t mark = InfoOf(hero)->Mark;
    if (std::ranges::any_of(m_chosen, [&](const auto& chosen) { return MarkOf(chosen.first) == mark; }))
        return Toast(kSameKind);
    m_chosen[static_cast<int>(hero->GetID())] = hero;
    if (cell) Controls(cell).SetVisible("selectedImg", true);
    _refreshSelected();
}

void SweepSetting::_removeHero(int heroId) {
    m_chosen.erase(heroId);
    // The hero may have no cell while the filter hides it; then there is no mark to clear.
    if (const auto cell = m_listCells.find(heroId); cell != m_listCells.end())
        Controls(cell->second).SetVisible("selectedImg", false);
    _refreshSelected();
}

void SweepSetting::_takeDownHeros() {
    // Walks a copy of the ids, because erasing from m_chosen while iterating over it would
    // invalidate the iterator.
    for (const int heroId : _chosenIds()) {
        m_chosen.erase(heroId);
        if (const auto cell = m_listCells.find(heroId); cell != m_listCells.end())
            Controls(cell->second).SetVisible("selectedImg", false);
    }
    if (IsShow()) _refreshSelected();
}

void SweepSetting::RemoveHero(int heroId) {
    // With nothing loaded there is no choice in memory to correct; the next InitHeros tests each
    // hero anyway.
    if (!m_choiceLoaded) return;
    if (heroId == -1) {
        m_chosen.clear();
        m_choiceLoaded = false;
    } else {
        m_chosen.erase(heroId);
        for (const int kind : {static_cast<int>(E_SweepType::Dungeon), static_cast<int>(E_SweepType::Instance)}) {
            // The hero is struck from the player's own list of each kind, and a hit has the choice
            // read again from there.
            if (std::erase(GetMainPlayer()->GetCleanHeroes(kind), heroId) > 0) m_choiceLoaded = false;
        }
    }
    if (IsShow()) {
        // Without this _intiHeroCanvas would return early and leave the removed hero's cell in the
        // list.
        m_heroListFresh = false;
        if (!m_choiceLoaded) InitHeros();
        _intiHeroCanvas();
        _refreshSelected();
    }
}

// ---- Taps

void SweepSetting::_listBoxClickEvt(D_Control* cell) {
    if (auto* list = D_ListBox::Around(cell); list && !list->IsClicked()) return;
    PlayClick();
    const int heroId = cell->getTag();
    // Removal comes before the usability test, so a chosen hero that can no longer fight can still
    // be taken off.
    if (m_chosen.contains(heroId)) return _removeHero(heroId);
    if (Hero* hero = OwnHero(heroId); _isUsable(hero)) _addHero(hero, cell);
}

void SweepSetting::_slotClickEvt(D_Control* slot) {
    if (auto* list = D_ListBox::Around(slot); list && !list->IsClicked()) return;
    // A tag of 0 marks an empty slot.
    if (slot->getTag() == 0 || !m_chosen.contains(slot->getTag())) return;
    PlayClick();
    _removeHero(slot->getTag());
}

void SweepSetting::_filterClickEvt(D_Control* button) {
    PlayClick();
    // The list counts as fresh after its last fill, so the flag has to drop for the new filter to
    // show.
    m_heroListFresh = false;
    NextHeroFilter(button);
    _intiHeroCanvas();
}

void SweepSetting::_startClickEvt() {
    PlayClick();
    if (!GetMainPlayer()->CheckName()) return;
    if (m_chosen.empty()) return Toast(kNoHeroChosen);
    // Close saves the choice but leaves m_chosen, m_sweepType and m_targetId alone, and StartSweep
    // still reads all three.
    Close();
    StartSweep();
}

void SweepSetting::StartSweep() {
    // Made afresh each time: a hero that has left the choice, or the player, must not go again from the result screen.
    m_requestHeroes.clear();
    for (const auto& [id, hero] : m_chosen) {
        if (OwnHero(id)) m_requestHeroes.push_back(static_cast<uint32_t>(id));
    }
    std::ranges::sort(m_requestHeroes);
    // The target is narrowed to 16 bits, so it has to lie within 0 to 65535. A kind other than
    // these two sends nothing.
    if (m_sweepType == E_SweepType::Dungeon) {
        RequestEctypeClean(static_cast<uint16_t>(m_targetId), m_requestHeroes);
    } else if (m_sweepType == E_SweepType::Instance) {
        RequestInstanceClean(static_cast<uint16_t>(m_targetId), m_requestHeroes);
    }
}

void SweepSetting::_backClickEvt() {
    PlayClick();
    // Taken before Close, which sets m_returnForm to null.
    FormBase* returnTo = m_returnForm;
    Close();
    ReturnTo(returnTo);
}

void SweepSetting::_closeClickEvt(D_Control* sender) {
    FormBase* returnTo = m_returnForm;
    FormBase::_closeClickEvt(sender);
    // Unlike the back button, which returns to the form this one was opened from, the close button
    // closes that form too.
    if (returnTo) returnTo->Close();
}

void SweepSetting::Close(bool animate) {
    FormBase::Close(animate);
    // GetCleanHeroes hands out the player's own list, so the assignment replaces it: heroes picked
    // as 12, 4, 9 are saved as 4, 9, 12. Before the first Show the kind is None and there is no
    // list to write.
    if (m_sweepType != E_SweepType::None) GetMainPlayer()->GetCleanHeroes(static_cast<int>(m_sweepType)) = _chosenIds();
    m_returnForm = nullptr;
}
