/*
 * Shows the player's hallows in a list, lets heroes be placed on an owned one, and levels it up.
 * The list is built from m_entries, where one number holds both a level id and the state of the
 * hallow; clicking an owned row puts its level id in m_levelId, which the site and upgrade tabs
 * then work on. ChangeTab is the one place that switches and redraws the tabs. On the site tab,
 * clicks alter only working lists of heroes, and _requestHallowEquip sends them when the player
 * leaves the tab, turns the page or closes the frame, so it has to run before m_tab or m_levelId
 * changes.
 */
#include "UI/Hero/HeroHallowFrame.h"

#include <algorithm>
#include <map>
#include <ranges>

#include "App/Format.h"
#include "App/Globals.h"
#include "Data/Lookup.h"
#include "Data/Records/Equipment.h"
#include "Data/Records/Hero.h"
#include "Data/StaticDB.h"
#include "Data/Text.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Net/Messages/Hero.h"
#include "Net/NetCenter/Hero.h"
#include "UI/Battle/DefensiveBattleFrame.h"
#include "UI/Battle/DungenMainFrame.h"
#include "UI/Battle/HeroBattleFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Social/NobilityFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/Prices.h"
#include "UIKit/WayLook.h"

namespace {

constexpr TextId kTitle{34562};
constexpr TextId kSiteTab{34564};
constexpr TextId kUpgradeTab{52};
constexpr TextId kUpgrade{52};
constexpr TextId kUnlock{34563};
constexpr TextId kGo{34048};
constexpr TextId kNotOpen{34544};
constexpr TextId kHallowFull{34569};
constexpr TextId kNoCandidates{38295};

constexpr int kHoles = 6;
// Offsets that _initHallowData adds to a level id to record a hallow's state in m_entries. An
// owned level 12 stays 12, a locked hallow whose first level is 12 becomes 10012, and one ready to
// unlock becomes 20012.
constexpr int kLocked = 10000;
constexpr int kUnlockable = 20000;
constexpr int kLightEffect = 88;
constexpr int kUnlockEffect = 89;
constexpr int kOpenEffect = 90;
constexpr int kLevelUpEffect = 86;
constexpr int kLevelUpGlow = 87;
// Tags of a row's UnlockCanvas. They tell _unlockClick how to read the tag of the button inside
// it: as a hallow id when unlockable, as an UnlockKind when locked.
constexpr int kLockedTag = 1;
constexpr int kUnlockableTag = 2;
constexpr int kSelectedStyle = 71;
constexpr int kPlainStyle = 72;
constexpr uint8_t kDimmed = 120;
constexpr uint8_t kOpaque = 255;
constexpr engine::Color3 kGreyName{69, 61, 53};
constexpr engine::Color3 kGreySkill{84, 76, 70};
constexpr engine::Color3 kName{105, 80, 60};
constexpr engine::Color3 kSkill{117, 96, 75};

// The values are compared with T_Hallow::UnlockId from the static data and also travel as the tag
// of the Go button, so they have to keep matching that data.
enum UnlockKind { kByDungeon = 1, kByDefence = 2, kByTrial = 3, kByPower = 4 };

// The modes where a locked hallow's condition is met, by its kind, whose ways may still be shut.
const std::map<int, Way> kWaysOfConditions{{kByDefence, Way::MonsterAttack}, {kByTrial, Way::HeroTrial}};

// Dungeon and power conditions are not in the map, so their Go button is never greyed for a shut
// mode.
const Way* WayOfCondition(int kind) {
    return Find(kWaysOfConditions, kind);
}

// Under the Go button, within its row.
constexpr WayLineLook kGoLine{.width = 300, .fontSize = 14, .lean = true};

// A locked hallow's Go button is grey and says what opens the mode that it leads into while that is shut.
void ShowWayOfGo(const Controls& row, const Way* way) {
    D_Control* go = row.Find("UnlockCanvas.BkgImg");
    // No way means that nothing shuts the button: the hallow is ready to unlock, or its kind is
    // not in kWaysOfConditions. The grey and the line left by an earlier draw of the same row are
    // cleared here.
    if (!way) {
        row.SetGray("UnlockCanvas.BkgImg", false);
        return HideWhatOpens(row.Find("UnlockCanvas"));
    }
    GreyWhileShut(go, *way);
    WriteWhatOpens(row.Find("UnlockCanvas"), *way, WayLine::Below, kGoLine);
}

constexpr const char* kMain = "MainCanvs";
constexpr const char* kList = "MainCanvs.ListCanvs.HallowListBox";
constexpr const char* kSite = "SiteCanvs";
constexpr const char* kInfo = "SiteCanvs.InfoCanvas";
constexpr const char* kEquip = "SiteCanvs.EquipCanvs";
constexpr const char* kCandidates = "SiteCanvs.ListBoxCanvs.HeroListBox";
constexpr const char* kUpgradePage = "UpgradeCanvs";

StaticDB& Db() {
    return *StaticDB::Instance();
}

constexpr const char* kHoleNames[] = {"HoleCanvs1", "HoleCanvs2", "HoleCanvs3",
                                      "HoleCanvs4", "HoleCanvs5", "HoleCanvs6"};

std::string HolePath(int hole) {
    return kHoleNames[hole];
}

// Null for a hallow with no levels. _initHallowData leaves such a hallow out of the list, since an
// entry is made from a level id.
const HallowEquipment* FirstLevel(const T_Hallow& hallow) {
    return hallow.Equipments.empty() ? nullptr : &hallow.Equipments.begin()->second;
}

// The level an entry shows: an owned one its current level, the others their first.
int LevelOf(int entry) {
    // Both offsets are multiples of kLocked, so the remainder drops them: 20012, 10012 and 12 all
    // give 12. This holds as long as level ids stay below 10000.
    return entry % kLocked;
}

bool IsOwnedEntry(int entry) {
    return entry < kLocked;
}

}  // namespace

// Tells whether an unowned hallow may be unlocked now. An unknown condition counts as not met, so
// its hallow stays in the locked group.
bool HeroHallowFrame::_checkHallowStatus(const T_Hallow& hallow) {
    const Player& player = *GetMainPlayer();
    const auto needed = static_cast<int64_t>(hallow.UnlockNumber);
    switch (hallow.UnlockId) {
        // Here the number names a dungeon instead of a threshold: its low 16 bits are the id, and
        // the threshold is fixed at three stars. An UnlockNumber of 65541 (0x10005) asks for
        // dungeon 5.
        case kByDungeon: return player.GetDungensStar(static_cast<uint16_t>(hallow.UnlockNumber & 0xFFFF)) >= 3;
        case kByDefence: return player.GetDefensiveBattleWave() >= needed;
        case kByTrial: return static_cast<int64_t>(player.GetHeroTrialProgress()) >= needed;
        case kByPower: return static_cast<int64_t>(player.GetBattlePower()) >= needed;
        default: return false;
    }
}

namespace {

// Takes the list by value, so the caller's own order is untouched, and the stable sort keeps
// heroes that SortHero ranks equal in the order they came.
std::vector<Hero*> SortedHeroes(std::vector<Hero*> heroes) {
    std::ranges::stable_sort(heroes, SortHero);
    return heroes;
}

// Fills one hole with a hero's head, or shows the empty hole when hero is null. It works for the
// list rows and for the site tab, as both name their controls alike.
void ShowHead(D_Control* hole, const Hero* hero) {
    const Controls cell(hole);
    cell.SetVisible("HoleImg", !hero);
    // Resets any dimming from an earlier draw. _drawSite dims the closed holes after this call, so
    // the two must stay in that order.
    if (auto* image = cell.FindOptional("HoleImg")) image->setOpacity(kOpaque);
    auto* head = cell.FindOptional<D_HeroHeadItem>("HeroCanvs");
    if (!head) return;
    head->setVisible(hero);
    if (!hero) return;
    head->SetHero(hero);
    head->SetStar(hero->GetHeroInfo()->Star);
    head->SetLevelCanvasVisible(true);
    head->SetStarCanvasVisible(true);
}

}  // namespace

HeroHallowFrame* HeroHallowFrame::m_pThis = nullptr;

HeroHallowFrame* HeroHallowFrame::Instance() {
    return GlobalFrame(m_pThis);
}

HeroHallowFrame::HeroHallowFrame() : FormBase("herohallow.xml", {.centered = true, .mutex = true}) {}

// The owner decides whether the list has a Back button and where _backClick leads; null means
// there is nowhere to go back to. A frame that is already open is only reloaded, which also
// returns it to the list.
void HeroHallowFrame::Show(FormBase* owner) {
    m_owner = owner;
    IsShow() ? _initData() : Show();
}

void HeroHallowFrame::_initUI() {
    FormBase::_initUI();
    const Controls form = ui();
    // The places are read from the row template because _placeHoles moves the holes of the real
    // rows, which therefore can't serve as a reference.
    if (D_Canvas* row = ui().Find<D_ListBox>(kList)->GetTemplate()) {
        const Controls item = Controls(row).In("ItemCanvs");
        for (int hole = 0; hole < kHoles; ++hole) m_holePlaces[hole] = item.Find(HolePath(hole))->getPosition();
    }
    // The tab number passed here comes back as the sender's tag, which _tabClick casts to
    // E_HallowFrameTab. ChangeTab compares the same numbers 1 and 2 with the enum to mark the
    // chosen tab, so all three have to agree.
    OverShade(form.OnClick("CanvasTab_1", this, &HeroHallowFrame::_tabClick, 1));
    OverShade(form.OnClick("CanvasTab_2", this, &HeroHallowFrame::_tabClick, 2));
    OverShade(form.OnClick("BackImg", this, &HeroHallowFrame::_backClick));
    const Controls equip = form.In(kEquip);
    for (int hole = 0; hole < kHoles; ++hole)
        OverShade(equip.OnClick(HolePath(hole), this, &HeroHallowFrame::_slotClick));
    for (D_Control* button : m_levelPager.Bind(form.In(kInfo), "PreImg", "NextImg", this, &HeroHallowFrame::_pageClick))
        OverShade(button);
    OverShade(form.In(kUpgradePage).OnClick("SubMitCanvas", this, &HeroHallowFrame::_levelUpClick));
}

void HeroHallowFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    ui().SetTextId("CanvasTab_1.Label", kSiteTab);
    ui().SetTextId("CanvasTab_2.Label", kUpgradeTab);
    ui().SetTextId(std::string(kUpgradePage) + ".SubMitCanvas.Label", kUpgrade);
    ui().SetTextId(std::string(kUpgradePage) + ".NewCanvs.NotOpen", kNotOpen);
    if (auto* candidates = ui().FindOptional<D_ListBox>(kCandidates))
        candidates->SetEmptyText(GetTextInfo(kNoCandidates));
}

void HeroHallowFrame::_initData() {
    // No hallows may mean that none are owned or that none have arrived, so the server is asked in
    // both cases. Drawing goes on meanwhile with what the player object holds.
    if (GetMainPlayer()->GetHallow().empty()) RequestHallowInfo();
    _initHallowData();
    // Cleared before ChangeTab, which rebuilds the rows only when this is false; otherwise the old
    // rows would be kept for the new entries.
    m_listBuilt = false;
    ChangeTab(E_HallowFrameTab::List);
    if (auto* list = ui().FindOptional<D_ListBox>(kList); list && list->Count() > 0) list->AdjustViewAtPos(0);
}

// Owned hallows in the player's order, then those whose condition is met, then the rest, each in id order.
void HeroHallowFrame::_initHallowData() {
    std::vector<int> owned;
    std::vector<int> unlockable;
    std::vector<int> locked;
    std::vector<uint8_t> ownedHallows;
    for (const uint8_t levelId : GetMainPlayer()->GetHallow()) {
        const HallowEquipment* level = Db().GetHallowEqptInfo(levelId);
        if (!level || !level->Hallow) continue;
        owned.push_back(levelId);
        // The player's list holds level ids, while the loop below goes over hallow ids. This
        // second list lets it skip a hallow that is owned at whatever level.
        ownedHallows.push_back(level->Hallow->Id);
    }
    for (const auto& [id, hallow] : Db().GetHallows()) {
        const HallowEquipment* first = FirstLevel(hallow);
        if (!first || std::ranges::count(ownedHallows, id) > 0) continue;
        const bool met = _checkHallowStatus(hallow);
        (met ? unlockable : locked).push_back((met ? kUnlockable : kLocked) + first->Id);
    }
    m_entries = owned;
    m_entries.insert(m_entries.end(), unlockable.begin(), unlockable.end());
    m_entries.insert(m_entries.end(), locked.begin(), locked.end());
}

// Rebuilds the entries and the rows but stays on the current tab, unlike _initData, which goes
// back to the list.
void HeroHallowFrame::Refresh() {
    if (!IsShow()) return;
    _initHallowData();
    m_listBuilt = false;
    ChangeTab(m_tab);
}

// The message itself is not read: _requestHallowEquip has already written the new hallow ids into
// the heroes, so a redraw from them is enough.
void HeroHallowFrame::RespHallowEquip(const MSG_RESP_HALLOW_EQUIP&) {
    Refresh();
}

// The player's hallows must already hold the new level id when this runs, because _initHallowData
// reads them.
void HeroHallowFrame::RespHallowLevelUp(uint8_t newLevelId) {
    if (!IsShow()) return;
    _initHallowData();
    // A level has its own id, so the selection has to move on with it. With the old id kept,
    // _chosenPlace would no longer find the hallow among the entries.
    m_levelId = newLevelId;
    m_listBuilt = false;
    ChangeTab(m_tab);
    D_Control* effects = ui().In(kUpgradePage).Find("CurrentCanvs.EffectCanvas");
    // Started after ChangeTab, so the effects play over the canvas already redrawn with the new
    // level.
    m_levelUpEffect.Restart(kLevelUpEffect, effects);
    m_levelUpGlow.Restart(kLevelUpGlow, effects);
}

// Changes the one row in place instead of rebuilding the list, so the opening effect plays where
// the player clicked. The new hallow keeps its position until _initHallowData next sorts the
// entries.
void HeroHallowFrame::RespHallowUnlock(const MSG_RESP_HALLOW_UNLOCK& msg) {
    if (!IsShow() || m_tab != E_HallowFrameTab::List) return;
    const T_Hallow* hallow = Db().GetHallowInfoByID(msg.hallowId);
    const HallowEquipment* first = hallow ? FirstLevel(*hallow) : nullptr;
    auto* list = ui().FindOptional<D_ListBox>(kList);
    if (!first || !list) return;
    for (int row = 0; row < list->Count(); ++row) {
        D_Control* item = Controls(static_cast<D_Control*>(list->Data(row))).Find("ItemCanvs");
        // _drawRow stores the hallow id as the tag of ItemCanvs, which is what makes the row
        // findable here.
        if (item->getTag() != hallow->Id) continue;
        const auto entry = std::ranges::find(m_entries, kUnlockable + first->Id);
        // Taking the offset away is what makes the entry owned: 20012 becomes 12, and _drawRow
        // below then shows holes instead of the unlock button.
        if (entry != m_entries.end()) *entry = first->Id;
        if (row < std::ssize(m_unlockLights)) m_unlockLights[row].Stop();
        m_openEffect.Restart(kOpenEffect, item);
        if (entry != m_entries.end()) _drawRow(item, *entry);
        return;
    }
}

// ---- Tabs

void HeroHallowFrame::ChangeTab(E_HallowFrameTab tab) {
    m_tab = tab;
    const Controls form = ui();
    for (const char* part : {kMain, kSite, kUpgradePage, "TitleBkgCanvs", "TitleLabel", "BackImg"})
        form.SetVisible(part, false);
    _stopLights();
    const bool onList = tab == E_HallowFrameTab::List;
    for (int number = 1; number <= 2; ++number) {
        const Controls button = form.In(Format("CanvasTab_%d", number));
        // The list has no tab buttons; they appear once a hallow has been picked.
        button.Root()->setVisible(!onList);
        const bool chosen = static_cast<int>(tab) == number;
        button.SetVisible("ImgSelected", chosen);
        button.SetVisible("Img", !chosen);
        button.SetStyle("Label", chosen ? kSelectedStyle : kPlainStyle);
    }
    switch (tab) {
        case E_HallowFrameTab::List:
            form.SetVisible("TitleBkgCanvs", true);
            form.SetVisible("TitleLabel", true);
            form.SetVisible(kMain, true);
            // onBackMenuClick looks at whether this image is visible, so hiding it also makes the
            // back key fall through to the base form.
            form.SetVisible("BackImg", m_owner != nullptr);
            if (!m_listBuilt) _buildList();
            for (EffectSlot& light : m_unlockLights) light.Stop();
            if (auto* list = ui().FindOptional<D_ListBox>(kList)) {
                // Rows are redrawn even when the list was built before, because _stopLights above
                // put out their lights and the heroes on a hallow may have changed on the site
                // tab.
                for (int row = 0; row < list->Count() && row < std::ssize(m_entries); ++row)
                    _drawRow(Controls(static_cast<D_Control*>(list->Data(row))).Find("ItemCanvs"), m_entries[row]);
            }
            break;
        case E_HallowFrameTab::Site:
            // Reads the lists anew from the heroes and so drops the working ones. Callers that
            // leave or reload the site tab through a click send their changes first.
            _takeSiteLists();
            form.SetVisible(kSite, true);
            form.SetVisible("BackImg", true);
            _drawSite();
            break;
        case E_HallowFrameTab::Upgrade:
            form.SetVisible(kUpgradePage, true);
            form.SetVisible("BackImg", true);
            _drawUpgrade();
            break;
    }
}

void HeroHallowFrame::_tabClick(D_Control* sender) {
    PlayClick();
    // Has to come before ChangeTab, because it does nothing unless m_tab is still the site tab.
    _requestHallowEquip();
    ChangeTab(static_cast<E_HallowFrameTab>(sender->getTag()));
}

void HeroHallowFrame::_backClick() {
    PlayClick();
    if (m_tab == E_HallowFrameTab::List && m_owner) {
        // Close leads to _doClose, which clears m_owner, so the pointer is kept in a local for the
        // return below.
        FormBase* owner = std::exchange(m_owner, nullptr);
        Close(false);
        if (owner == HeroFrame::m_pThis)
            HeroFrame::m_pThis->ShowBackFromHallow();
        else
            ReturnTo(owner);
        return;
    }
    _requestHallowEquip();
    ChangeTab(E_HallowFrameTab::List);
}

bool HeroHallowFrame::onBackMenuClick() {
    if (D_Control* back = ui().FindOptional("BackImg"); back && back->isVisible()) {
        _backClick();
        return true;
    }
    return FormBase::onBackMenuClick();
}

// Covers the lights behind the hallow pictures in the rows and on the other tabs. The lights of
// the unlock buttons are kept apart in m_unlockLights and are stopped by their users.
void HeroHallowFrame::_stopLights() {
    for (EffectSlot& light : m_lights) light.Stop();
}

// ---- The list

void HeroHallowFrame::_buildList() {
    m_listBuilt = true;
    const int rows = static_cast<int>(m_entries.size());
    // One light for each row and three more at the end for the canvases outside the list;
    // _initHallowEqptCanvas picks among them. Both vectors are sized before FillList because
    // _drawRow uses them while the rows are being filled.
    m_lights.assign(rows + 3, {});
    m_unlockLights.assign(rows, {});
    ui().FillList(kList, rows, [&](Controls row, int index) {
        D_Control* item = row.Find("ItemCanvs");
        OverShade(row.OnClick("ItemCanvs.HitImage", this, &HeroHallowFrame::_hitClick));
        OverShade(row.OnClick("ItemCanvs.UnlockCanvas.BkgImg", this, &HeroHallowFrame::_unlockClick));
        _drawRow(item, m_entries[index]);
    });
}

// Draws one row from its entry and may be called again on the same row, so each branch also sets
// what the other one would have left behind. An entry whose level or hallow is not in the static
// data leaves the row as it was.
void HeroHallowFrame::_drawRow(D_Control* item, int entry) {
    const Controls row(item);
    const HallowEquipment* level = Db().GetHallowEqptInfo(static_cast<uint8_t>(LevelOf(entry)));
    const T_Hallow* hallow = level ? level->Hallow : nullptr;
    if (!hallow) return;
    item->setTag(hallow->Id);
    const bool owned = IsOwnedEntry(entry);
    // A wrapped text takes touches by itself, which would keep them from the row.
    for (const char* text : {"SkillLabel", "OpenLabel"})
        if (D_Control* label = row.FindOptional(text)) label->SetTouchEnable(false);
    _initHallowEqptCanvas(level, item, owned ? kOwned : kNotOwned);
    row.SetVisible("OpenLabel", !owned);
    row.SetTextId("OpenLabel", hallow->openDesc);
    row.SetVisible("HitImage", owned);
    for (int hole = 0; hole < kHoles; ++hole) row.SetVisible(HolePath(hole), false);
    const int index = Controls::RowIndex(item);
    if (owned) {
        // _hitClick takes this tag as the new m_levelId, so it has to be the level id and not the
        // hallow id.
        row.SetTag("HitImage", level->Id);
        row.SetVisible("UnlockCanvas", false);
        const int count = std::min<int>(hallow->MaxEquippedNumber, kHoles);
        // The holes were all hidden above; this shows and places only those that the hallow has.
        _placeHoles(item, count);
        std::vector<Hero*> bearers;
        // Heroes store the level id of their hallow. They fill the holes in the order of the
        // player's heroes, and the holes left over are drawn empty.
        for (Hero* hero : std::views::values(GetMainPlayer()->GetHeroes()))
            if (hero->GetHallowId() == level->Id) bearers.push_back(hero);
        for (int hole = 0; hole < count; ++hole)
            ShowHead(row.Find(HolePath(hole)), hole < std::ssize(bearers) ? bearers[hole] : nullptr);
        return;
    }
    row.SetVisible("UnlockCanvas", true);
    const bool unlockable = entry >= kUnlockable;
    row.SetTag("UnlockCanvas", unlockable ? kUnlockableTag : kLockedTag);
    // The tag changes meaning with the state: the hallow id to unlock, or the kind of condition
    // whose mode the button opens.
    row.SetTag("UnlockCanvas.BkgImg", unlockable ? hallow->Id : hallow->UnlockId);
    row.SetTextId("UnlockCanvas.BkgImg.Label", unlockable ? kUnlock : kGo);
    row.SetVisible("UnlockCanvas.UnlockLight", unlockable);
    ShowWayOfGo(row, unlockable ? nullptr : WayOfCondition(hallow->UnlockId));
    if (unlockable && index >= 0 && index < std::ssize(m_unlockLights))
        m_unlockLights[index].Start(kUnlockEffect, row.Find("UnlockCanvas.UnlockLight"));
}

// Holes sit on the six places of the template: one in the middle, two between, three on the right, and so on.
void HeroHallowFrame::_placeHoles(D_Control* item, int count) {
    const auto& p = m_holePlaces;
    const auto mid = [](engine::Point a, engine::Point b) { return engine::Point((a.x + b.x) / 2, (a.y + b.y) / 2); };
    std::vector<engine::Point> places;
    switch (count) {
        case 1: places = {p[4]}; break;
        case 2: places = {mid(p[3], p[4]), mid(p[4], p[5])}; break;
        case 3: places = {p[3], p[4], p[5]}; break;
        case 4: places = {p[1], p[3], p[4], p[5]}; break;
        case 5: places = {mid(p[0], p[1]), mid(p[1], p[2]), p[3], p[4], p[5]}; break;
        case 6: places = {p[0], p[1], p[2], p[3], p[4], p[5]}; break;
        default: break;
    }
    const Controls row(item);
    for (int hole = 0; hole < std::ssize(places); ++hole) {
        D_Control* cell = row.Find(HolePath(hole));
        cell->setPosition(places[hole]);
        cell->setVisible(true);
    }
}

// Draws picture, name and skill of one level for the rows and for the info and upgrade canvases.
// Without a level the parts are hidden and nothing else is touched; the look decides the colours
// and which light is used.
void HeroHallowFrame::_initHallowEqptCanvas(const HallowEquipment* level, D_Control* canvas, Look look) {
    const Controls view(canvas);
    const bool grey = look == kNotOwned;
    view.SetGray("ImgBkg_L", grey);
    for (const char* part : {"LightBG", "ItemImg", "NameLabel", "SkillLabel"}) view.SetVisible(part, level);
    if (!level || !level->Hallow) return;
    view.SetImage("ItemImg", level->Hallow->Icon);
    view.SetGray("ItemImg", grey);
    view.SetVisible("LightBG", !grey);
    view.SetColor("NameLabel", grey ? kGreyName : kName);
    view.SetColor("SkillLabel", grey ? kGreySkill : kSkill);
    view.SetText("NameLabel", Format("%s Lv %d", GetTextInfo(level->Hallow->NameId), static_cast<int>(level->Level)));
    view.SetTextId("SkillLabel", level->Desc);
    if (!grey) {
        const int index = Controls::RowIndex(canvas);
        // A canvas outside the list has no row index and counts back from the end by its look.
        // With 10 rows there are 13 lights: look 0 takes slot 12 and look 2 takes slot 10. If
        // m_lights were empty the subtraction would wrap to a huge number, which the check below
        // rejects.
        const size_t slot = index >= 0 ? static_cast<size_t>(index) : m_lights.size() - 1 - look;
        if (slot < m_lights.size()) m_lights[slot].Restart(kLightEffect, view.Find("LightBG"));
    }
}

void HeroHallowFrame::_hitClick(D_Control* sender) {
    // Releasing the finger after scrolling the list must not open the row under it.
    if (auto* list = ui().FindOptional<D_ListBox>(kList); list && list->IsDragged()) return;
    PlayClick();
    m_levelId = sender->getTag();
    ChangeTab(E_HallowFrameTab::Site);
}

void HeroHallowFrame::_unlockClick(D_Control* sender) {
    PlayClick();
    auto* list = ui().Find<D_ListBox>(kList);
    const int row = Controls::RowIndex(sender);
    if (row < 0 || row >= list->Count()) return;
    // The tag of the canvas must be read before that of the button, since it says whether the
    // button carries a hallow id or a kind. Hallow id 2 and kByDefence would otherwise look the
    // same.
    const int overlay = Controls(static_cast<D_Control*>(list->Data(row))).Find("ItemCanvs.UnlockCanvas")->getTag();
    if (overlay == kUnlockableTag) return RequestHallowUnlock(static_cast<uint8_t>(sender->getTag()));
    // Stops here while the mode is shut. Kinds without a way go straight to the switch.
    if (const Way* way = WayOfCondition(sender->getTag()); way && !PassOrRefuse(*way)) return;
    switch (sender->getTag()) {
        case kByDungeon: return DungenMainFrame::Instance()->ShowDungeon(E_DungenGroupTab::Hell);
        case kByDefence:
            if (!g_bMonsterAtk) return showTipInfo(g_strMonsterTime);
            return DefensiveBattleFrame::Instance()->Show();
        case kByTrial:
            if (GetMainPlayer()->CheckName()) HeroBattleFrame::Instance()->Show();
            return;
        case kByPower: return NobilityFrame::Instance()->Show();
        default: return;
    }
}

// Index of the selected hallow in m_entries, or -1 when m_levelId is not an owned level. An owned
// entry is the plain level id, so the two can be compared directly.
int HeroHallowFrame::_chosenPlace() const {
    const auto found =
        std::ranges::find_if(m_entries, [&](int entry) { return IsOwnedEntry(entry) && entry == m_levelId; });
    return found == m_entries.end() ? -1 : static_cast<int>(found - m_entries.begin());
}

// ---- The site tab

void HeroHallowFrame::_takeSiteLists() {
    m_opened.clear();
    m_sited.clear();
    m_candidates.clear();
    for (Hero* hero : std::views::values(GetMainPlayer()->GetHeroes())) {
        // Zero marks a hero without a hallow, so with no level selected the free heroes must not
        // be taken as placed ones.
        if (hero->GetHallowId() == m_levelId && m_levelId != 0) {
            m_opened.push_back(hero);
            m_sited.push_back(hero);
        } else if (hero->GetHallowId() == 0 && hero->GetHeroInfo() && hero->GetHeroInfo()->Awake != 0) {
            m_candidates.push_back(hero);
        }
    }
}

void HeroHallowFrame::_drawSite() {
    const HallowEquipment* level = Db().GetHallowEqptInfo(static_cast<uint8_t>(m_levelId));
    // Holes that may be used. With 3, the first three take touches and the other three are shown
    // dimmed; with no valid level it is 0 and all six are closed.
    const int most = level && level->Hallow ? std::min<int>(level->Hallow->MaxEquippedNumber, kHoles) : 0;
    _initHallowEqptCanvas(level, ui().Find(kInfo), kSiteInfo);
    const Controls equip = ui().In(kEquip);
    for (int hole = 0; hole < kHoles; ++hole) {
        D_Control* cell = equip.Find(HolePath(hole));
        const Hero* hero = hole < most && hole < std::ssize(m_sited) ? m_sited[hole] : nullptr;
        ShowHead(cell, hero);
        // The hero's id lets _slotClick find who to take out; 0 marks an empty hole.
        cell->setTag(hero ? static_cast<int>(hero->GetID()) : 0);
        cell->SetTouchEnable(hole < most);
        if (auto* image = Controls(cell).FindOptional("HoleImg")) image->setOpacity(hole < most ? kOpaque : kDimmed);
    }
    // Sorted at each draw because _slotClick puts a removed hero at the end of the list.
    m_candidates = SortedHeroes(m_candidates);
    ui().FillList(kCandidates, m_candidates, [&](Controls row, Hero* hero) {
        auto* head = row.Find<D_HeroHeadItem>("HeroCanvs");
        head->setTag(static_cast<int>(hero->GetID()));
        head->SetHero(hero);
        head->SetStar(hero->GetHeroInfo()->Star);
        head->SetLevelCanvasVisible(true);
        head->SetStarCanvasVisible(true);
        OverShade(row.OnClick("HeroCanvs", this, &HeroHallowFrame::_candidateClick));
    });
    m_levelPager.SetPage(_chosenPlace(), static_cast<int>(std::ranges::count_if(m_entries, IsOwnedEntry)));
}

// Moves a hero from the candidates to the hallow in the working lists only; nothing is sent yet.
void HeroHallowFrame::_candidateClick(D_Control* sender) {
    if (auto* list = ui().FindOptional<D_ListBox>(kCandidates); list && list->IsDragged()) return;
    PlayClick();
    const HallowEquipment* level = Db().GetHallowEqptInfo(static_cast<uint8_t>(m_levelId));
    if (!level || !level->Hallow) return;
    if (std::ssize(m_sited) >= level->Hallow->MaxEquippedNumber) return Toast(kHallowFull);
    const auto found = std::ranges::find_if(
        m_candidates, [&](Hero* hero) { return static_cast<int>(hero->GetID()) == sender->getTag(); });
    if (found == m_candidates.end()) return;
    m_sited.push_back(*found);
    // The erase comes last, since it makes the iterator invalid and the hero has to be copied out
    // first.
    m_candidates.erase(found);
    _drawSite();
}

// The reverse of _candidateClick: the hero goes back to the candidates, and the ones after it move
// up a hole at the redraw.
void HeroHallowFrame::_slotClick(D_Control* sender) {
    PlayClick();
    const auto found =
        std::ranges::find_if(m_sited, [&](Hero* hero) { return static_cast<int>(hero->GetID()) == sender->getTag(); });
    if (sender->getTag() == 0 || found == m_sited.end()) return;
    m_candidates.push_back(*found);
    m_sited.erase(found);
    _drawSite();
}

void HeroHallowFrame::_pageClick() {
    PlayClick();
    const int place = m_levelPager.GetPage();
    if (place < 0 || place >= std::ssize(m_entries)) return;
    // Must run before m_levelId changes, because the working lists belong to the old hallow and
    // are sent under m_levelId.
    _requestHallowEquip();
    m_levelId = LevelOf(m_entries[place]);
    ChangeTab(E_HallowFrameTab::Site);
}

// Sends the working list when it differs from what the tab opened with, and assumes the server's yes.
void HeroHallowFrame::_requestHallowEquip() {
    if (m_levelId == 0 || m_tab != E_HallowFrameTab::Site) return;
    // Both sides are sorted so that only membership counts: taking a hero out and putting the same
    // one back sends nothing.
    const std::vector<Hero*> before = SortedHeroes(m_opened);
    const std::vector<Hero*> after = SortedHeroes(m_sited);
    if (before != after) {
        std::vector<uint8_t> ids;
        for (const Hero* hero : m_sited | std::views::take(kHoles))
            ids.push_back(static_cast<uint8_t>(hero->GetID() & 0xFF));
        RequestHallowEquip(static_cast<uint8_t>(m_levelId), ids);
        // Written at once so that the tab or list drawn next already shows the new places. If A
        // and B were placed and B was swapped for C, then A and C get this level id and B, now a
        // candidate, gets 0.
        for (Hero* hero : m_sited) hero->SetHallowId(static_cast<uint8_t>(m_levelId));
        for (Hero* hero : m_candidates) hero->SetHallowId(0);
    }
    // With the lists empty, a second call compares two empty lists and sends nothing.
    m_opened.clear();
    m_sited.clear();
    m_candidates.clear();
}

// ---- The upgrade tab

void HeroHallowFrame::_drawUpgrade() {
    const Controls page = ui().In(kUpgradePage);
    // Disabled first, so that only the branch with a next level and enough merit can enable it
    // again.
    page.SetEnabled("SubMitCanvas", false);
    const HallowEquipment* level = Db().GetHallowEqptInfo(static_cast<uint8_t>(m_levelId));
    _initHallowEqptCanvas(level, page.Find("CurrentCanvs"), kOwned);
    const HallowEquipment* next = level ? Db().GetHallowEqptInfo(level->NextId) : nullptr;
    // A NextId of 0 marks the last level. The price is the Merit of the current level, not of the
    // next one.
    if (next && level->NextId != 0) {
        _initHallowEqptCanvas(next, page.Find("NewCanvs"), kNext);
        page.SetVisible("NewCanvs.NotOpen", false);
        const bool enough = GetMainPlayer()->GetMeritWealth() >= level->Merit;
        page.SetText("ExploitLabel", Format("%d", Grouped{level->Merit}));
        page.SetColor("ExploitLabel", PriceColor(enough));
        page.SetEnabled("SubMitCanvas", enough);
        page.SetGray("SubMitCanvas.ImgBkg", !enough);
        return;
    }
    // At the last level the right side repeats the current picture without a skill, under a name
    // one level higher: at level 10 it reads Lv 11 beside the not-open text.
    _initHallowEqptCanvas(level, page.Find("NewCanvs"), kNext);
    page.SetVisible("NewCanvs.NotOpen", true);
    page.SetVisible("NewCanvs.SkillLabel", false);
    if (level && level->Hallow)
        page.SetText("NewCanvs.NameLabel",
                     Format("%s Lv %d", GetTextInfo(level->Hallow->NameId), static_cast<int>(level->Level) + 1));
    page.SetText("ExploitLabel", "0");
    page.SetGray("SubMitCanvas.ImgBkg", true);
}

void HeroHallowFrame::_levelUpClick() {
    PlayClick();
    RequestHallowLevelUp(static_cast<uint8_t>(m_levelId));
    // Keeps a second click from sending another request while the answer is awaited. The next
    // _drawUpgrade, such as the one that RespHallowLevelUp causes, decides anew whether the button
    // is enabled.
    ui().In(kUpgradePage).SetEnabled("SubMitCanvas", false);
}

void HeroHallowFrame::_doClose() {
    // Comes first, while m_tab, m_levelId and the working lists still stand, so that closing
    // straight from the site tab keeps the player's changes.
    _requestHallowEquip();
    _stopLights();
    for (EffectSlot& light : m_unlockLights) light.Stop();
    m_levelUpEffect.Stop();
    m_levelUpGlow.Stop();
    m_openEffect.Stop();
    m_owner = nullptr;
    FormBase::_doClose();
}
