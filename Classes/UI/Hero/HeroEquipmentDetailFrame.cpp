/*
 * Shows one hero's four jewel slots with their summed bonuses and sends the requests that fill,
 * swap or empty them. _setHeroIdx is the one place that redraws the page; Show, Refresh, ShowFrame
 * and the arrows lead to it. A tap on a slot stores m_slotIndex, which the list of held jewels and
 * the menu handlers then act on. Those handlers do not change the slots themselves, so a new state
 * appears when _setHeroIdx next reads it from the player. The neighbouring heroes and the tab to
 * return to come from HeroEquipmentFrame.
 */
#include "UI/Hero/HeroEquipmentDetailFrame.h"

#include <algorithm>

#include "App/Format.h"
#include "Data/Records/Equipment.h"
#include "Data/Records/Hero.h"
#include "Data/StaticDB.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/Jewelry.h"
#include "Net/NetCenter/Equipment.h"
#include "UI/Hero/HeroEquipmentFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/SignedFigure.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/PopIn.h"

namespace {

constexpr TextId kTitle{38221};
constexpr TextId kLevel{74};
constexpr TextId kNeeds{38220};
constexpr TextId kBonuses{38224};
constexpr TextId kBagFull{878};
constexpr TextId kPopTitle{38230};
constexpr TextId kOk{1};
constexpr TextId kStrengthen{38217};
constexpr TextId kTakeOff{34333};
constexpr TextId kReplace{80000};
constexpr TextId kDetails{34335};
constexpr TextId kTakeAllOff{34378};
constexpr TextId kToHero{80001};
// Indexed by the property number of a bonus, not sorted by text id: property 5 is text 34574 and
// property 6 is 34573.
constexpr TextId kAttributeNames[] = {TextId{1006},  TextId{1001},  TextId{34570}, TextId{34571},
                                      TextId{34572}, TextId{34574}, TextId{34573}};
// Indexed by slot kind minus 1, in the same order as the levels in OpeningLevel: armor, helmet,
// bracers, shoes.
constexpr const char* kGreySlots[] = {"ui/res/equipment/Armor_gray.png", "ui/res/equipment/Helmet_gray.png",
                                      "ui/res/equipment/Bracers_gray.png", "ui/res/equipment/shoes_gray.png"};

// The page takes the taps that miss its controls, so those lie over it; the menu and the pop-up lie over everything.
constexpr int kOverPagePriority = TouchPriority::kList;
// The lower number is asked first: the pop-up at -8 goes before its shade at -7, and the menu
// entries and the close button at -9 go before the grounds they lie on.
constexpr int kShadePriority = -7;
constexpr int kPopPriority = -8;
constexpr int kMenuPriority = -8;
constexpr int kMenuEntryPriority = -9;

// Hands the control back so that it can be wrapped around a registration, and lets a null through.
D_Control* OverPage(D_Control* control) {
    if (control) control->SetEvtPriority(kOverPagePriority);
    return control;
}

constexpr const char* kPage = "PageCanvs";
constexpr const char* kHero = "PageCanvs.HeroCanvs";
constexpr const char* kInfo = "PageCanvs.InfoCanvs";
constexpr const char* kListPage = "PageCanvs.EquListCanvs";
constexpr const char* kList = "PageCanvs.EquListCanvs.EquListBox";
constexpr const char* kMenu = "CanvasItemMenu";
constexpr const char* kPop = "CanvasPop";

const T_EquipmentProperty* JewelOf(int jewelId) {
    // An id of 0 or less means no jewel, and an id without a record gives null as well, so callers
    // treat both as an empty slot.
    return jewelId > 0 ? StaticDB::Instance()->GetEquipmentProperty(static_cast<uint32_t>(jewelId)) : nullptr;
}

// The hero level that opens a slot of this kind.
int OpeningLevel(int kind) {
    const T_ForgeSettings& forge = StaticDB::Instance()->GetForgeSettings();
    const int levels[] = {forge.Armor, forge.Helmet, forge.Bracers, forge.shoes};
    // Kinds run from 1 to 4, so kind 2 reads the helmet level at index 1. Any other kind gives 0,
    // a level that locks nobody out.
    return kind >= 1 && kind <= 4 ? levels[kind - 1] : 0;
}

// Greys the image and stops its touches together, so an arrow that looks dead also does nothing.
// The empty path means the control itself.
void EnableImage(const Controls& image, bool enabled) {
    if (!image) return;
    image.SetGray("", !enabled);
    image.Root()->SetTouchEnable(enabled);
}

void FillBonusRows(const Controls& list, const std::vector<JewelryBonus>& bonuses) {
    list.FillList("", bonuses, [](Controls row, const JewelryBonus& bonus) {
        // A negative property turns into a huge size_t, so the single comparison below rejects
        // numbers on both sides of the table. Such a row still gets its value, but its name is not
        // set.
        const auto index = static_cast<size_t>(bonus.property);
        if (index < std::size(kAttributeNames)) row.SetTextId("NameLabel", kAttributeNames[index]);
        row.SetText("ValueLabel", SignedFigure("+%d", static_cast<int>(bonus.value)));
    });
}

}  // namespace

HeroEquipmentDetailFrame* HeroEquipmentDetailFrame::m_pThis = nullptr;

HeroEquipmentDetailFrame* HeroEquipmentDetailFrame::Instance() {
    return GlobalFrame(m_pThis);
}

HeroEquipmentDetailFrame::HeroEquipmentDetailFrame()
    : FormBase("HeroEquipmentDetail.xml", {.centered = true, .mutex = true}) {}

void HeroEquipmentDetailFrame::Show(int heroId) {
    // The form is brought up first and the hero set last, because ShowFrame redraws the hero that
    // was shown before.
    IsShow() ? ShowFrame(0) : Show();
    // Kept for _backClick, which returns to this tab. With no jewel form there is nothing to
    // remember, and -1 makes it fall back to the Heroes tab.
    m_rememberedTab = HeroEquipmentFrame::m_pThis ? HeroEquipmentFrame::m_pThis->GetCurrentTab() : -1;
    _setHeroIdx(heroId);
}

void HeroEquipmentDetailFrame::Refresh() {
    // Reads the same hero's jewels and bonuses again. This also puts the list of jewels away, as
    // _setHeroIdx hides it.
    if (IsShow()) _setHeroIdx(m_heroId);
}

void HeroEquipmentDetailFrame::ShowFrame(int flag) {
    FormBase::ShowFrame(flag);
    _setHeroIdx(m_heroId);
}

void HeroEquipmentDetailFrame::_initUI() {
    FormBase::_initUI();
    if (!m_pFrame) return;
    // The page itself catches the taps that hit none of its controls and uses them to close the
    // slot menu.
    OverShade(ui().OnClick(kPage, this, &HeroEquipmentDetailFrame::_closeMenu));
    OverPage(ui().OnClick("BackImg", this, &HeroEquipmentDetailFrame::_backClick));
    OverPage(m_pCloseImg);
    const Controls hero = ui().In(kHero);
    OverPage(hero.OnClick("PreImg", this, &HeroEquipmentDetailFrame::_previousClick));
    OverPage(hero.OnClick("NextImg", this, &HeroEquipmentDetailFrame::_nextClick));
    OverPage(hero.OnClick("CanvasGoHeroAtr", this, &HeroEquipmentDetailFrame::_goHeroClick));
    ui().In(kInfo).FillList("SeparateCanvs.SeparateCanvs", 1, [](Controls, int) {});
    ui().SetVisible(kListPage, false);
    // The filter button keeps its current quality in its tag; -1 stands for all qualities.
    OverPage(ui().In(kListPage).OnClick("FilterBtn", this, &HeroEquipmentDetailFrame::_filterClick, -1));
    // The tag of a slot is its index from 0 to 3, while the control names and the slot kinds count
    // from 1: index 0 is Item1 and kind 1. The jewel id starts at 0, empty, until _setHeroIdx
    // fills it.
    for (int index = 0; index < 4; ++index) {
        D_Control* canvas = OverPage(
            ui().In(kInfo).OnClick(Format("ItemCanvs.Item%d", index + 1), this, &HeroEquipmentDetailFrame::_onEquiSlotClicked, index));
        m_slots[index] = {index + 1, 0, canvas};
    }
    if (D_Control* menu = ui().Find(kMenu)) {
        menu->setVisible(false);
        menu->SetEvtPriority(kMenuPriority);
    }
    const Controls menu = ui().In(kMenu);
    for (D_Control* entry : {menu.OnClick("CanvasUpgrade", this, &HeroEquipmentDetailFrame::_upgradeClick),
                             menu.OnClick("CanvasUnInlay", this, &HeroEquipmentDetailFrame::_unInlayClick),
                             menu.OnClick("CanvasChange", this, &HeroEquipmentDetailFrame::_changeClick),
                             menu.OnClick("CanvasInfo", this, &HeroEquipmentDetailFrame::_infoClick),
                             menu.OnClick("CanvasUnloadAll", this, &HeroEquipmentDetailFrame::_unloadAllClick)})
        if (entry) entry->SetEvtPriority(kMenuEntryPriority);
    if (D_Control* shade = ui().OnClick("ShadeBg", this, &HeroEquipmentDetailFrame::_closeInfo)) {
        shade->setVisible(false);
        shade->SetEvtPriority(kShadePriority);
    }
    if (D_Control* pop = ui().Find(kPop)) {
        pop->setVisible(false);
        pop->SetEvtPriority(kPopPriority);
    }
    if (D_Control* close = ui().In(kPop).OnClick("CloseImg", this, &HeroEquipmentDetailFrame::_closeInfo))
        close->SetEvtPriority(kMenuEntryPriority);
    if (D_Control* ok = ui().In(kPop).OnClick("CanvasMain.ComfirmBtn", this, &HeroEquipmentDetailFrame::_closeInfo))
        ok->SetEvtPriority(kPopPriority);
}

void HeroEquipmentDetailFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    ui().In(kInfo).SetTextId("AttNameLabel", kBonuses);
    ui().In(kPop).SetTextId("TitleLabel", kPopTitle);
    ui().In(kPop).SetTextId("CanvasMain.ComfirmBtn.Label", kOk);
    ui().In(kHero).SetTextId("CanvasGoHeroAtr.Label", kToHero);
    const Controls menu = ui().In(kMenu);
    menu.SetTextId("CanvasUpgrade.Label", kStrengthen);
    menu.SetTextId("CanvasUnInlay.Label", kTakeOff);
    menu.SetTextId("CanvasChange.Label", kReplace);
    menu.SetTextId("CanvasInfo.Label", kDetails);
    menu.SetTextId("CanvasUnloadAll.Label", kTakeAllOff);
}

bool HeroEquipmentDetailFrame::onBackMenuClick() {
    // Takes back the topmost thing first: the pop-up, then the page through its back button. The
    // base class gets the key when neither is visible.
    if (ui().Find(kPop)->isVisible()) {
        _closeInfo();
        return true;
    }
    if (ui().Find("BackImg")->isVisible()) {
        _backClick();
        return true;
    }
    return FormBase::onBackMenuClick();
}

void HeroEquipmentDetailFrame::_doClose() {
    // The pop-up and the menu are hidden along with the form, so that neither is still open when
    // it is shown again.
    _closeInfo();
    _closeMenu();
    m_rememberedTab = -1;
    FormBase::_doClose();
}

// ---- The hero and its slots

void HeroEquipmentDetailFrame::_setHeroIdx(int heroId) {
    // The id is stored before the lookup, so a later Refresh tries the same hero again. If the
    // player has no such hero, the rest of the page stays as drawn.
    m_heroId = heroId;
    Hero* hero = GetMainPlayer()->GetHeroById(static_cast<uint32_t>(heroId));
    if (!hero) return;
    ui().SetVisible(kHero, true);
    _showList(false);
    // The portrait is filled only when the hero object differs from the last one. Slots, bonuses
    // and arrows below are redrawn every time, since they can change for the same hero.
    if (auto* head = ui().In(kHero).FindOptional<D_HeroHeadItem>("HeroHead"); head && hero != m_hero) {
        head->SetHero(hero);
        if (const T_HeroInfo* info = hero->GetHeroInfo()) {
            head->SetStar(info->Star);
            head->SetName(GetTextInfo(info->NameID).c_str());
        }
        head->SetLevelCanvasVisible(true);
        head->SetStarCanvasVisible(true);
        head->SetNameCanvasVisible(true);
    }
    // Has to come after the comparison above and before the slots are drawn, as _updateEquiSlot
    // checks this hero's level.
    m_hero = hero;
    const HeroJewelry* worn = GetMainPlayer()->GetHeroJewelry(heroId);
    // A hero without a jewelry record gets id 0 in all four slots, which draws them as empty or
    // locked.
    for (int index = 0; index < 4; ++index) _updateEquiSlot(m_slots[index], worn ? static_cast<int>(worn->jewelIds[index]) : 0);
    FillBonusRows(ui().In(kInfo).In("AttListBox"), GetMainPlayer()->GetHeroEquiAdditionAttrb(heroId));
    const HeroEquipmentFrame* jewels = HeroEquipmentFrame::m_pThis;
    // An arrow works only while the jewel form exists and names a neighbour with an id above 0,
    // the same conditions that _previousClick and _nextClick test.
    EnableImage(ui().In(kHero).In("PreImg"), jewels && jewels->GetPreviousHeroIdx(heroId) > 0);
    EnableImage(ui().In(kHero).In("NextImg"), jewels && jewels->GetNextHeroIdx(heroId) > 0);
}

void HeroEquipmentDetailFrame::_updateEquiSlot(SEquiSlot& slot, int jewelId) {
    const Controls cell(slot.canvas);
    // A slot ends up filled, locked or open. The hint and the touch state are reset first, because
    // the slot may have been locked for the hero shown before.
    cell.SetVisible("TipLabel", false);
    slot.canvas->SetTouchEnable(true);
    const T_EquipmentProperty* jewel = JewelOf(jewelId);
    // An id without a record is stored as 0, so the click handlers see the slot as empty, just as
    // it is drawn.
    slot.jewelId = jewel ? jewelId : 0;
    if (jewel) {
        cell.SetImage("IconImg", jewel->GetIcon());
        cell.SetImage("QualityImg", JewelQualityFrame(jewel->Quality));
        cell.SetText("LvLabel", Format(GetTextInfo(kLevel), static_cast<int>(jewel->Enhancedlevel)));
        cell.SetVisible("AddImg", false);
        return;
    }
    cell.SetImage("IconImg", kGreySlots[slot.kind - 1]);
    cell.SetImage("QualityImg", "");
    cell.SetText("LvLabel", "");
    const int opening = OpeningLevel(slot.kind);
    // The opening level itself is enough: with a slot that opens at 30, a hero of level 29 finds
    // it locked and one of level 30 can use it. A locked slot takes no touches, so
    // _onEquiSlotClicked is not reached from it.
    if (m_hero && m_hero->GetLvl() < opening) {
        slot.canvas->SetTouchEnable(false);
        cell.SetVisible("AddImg", false);
        cell.SetVisible("TipLabel", true);
        cell.SetText("TipLabel", GetTextInfo(kNeeds) + "\n" + Format(GetTextInfo(kLevel), opening));
        return;
    }
    cell.SetVisible("AddImg", true);
}

void HeroEquipmentDetailFrame::_onEquiSlotClicked(D_Control* canvas) {
    PlayClick();
    _closeMenu();
    const int index = std::clamp(canvas->getTag(), 0, 3);
    // Stored before the branches, because the menu entries, the list cells and the filter all work
    // on this slot.
    m_slotIndex = index;
    const SEquiSlot& slot = m_slots[index];
    // A filled slot opens the menu, and an empty one goes straight to the list of jewels that fit
    // it.
    if (slot.jewelId != 0) return _openMenu(slot);
    const bool shown = m_listSlot == index;
    // A second tap on the empty slot whose list is open puts the list away. A tap on another empty
    // slot loads the list for that one instead.
    if (shown) return _showList(false);
    m_listSlot = index;
    _showList(true);
    // The list opens with all qualities, so the button's tag and picture are set back to match the
    // -1 passed below.
    ui().In(kListPage).SetTag("FilterBtn", -1);
    ui().In(kListPage).SetImage("FilterBtn.ImgBkg", "ui/res/herotag/herotag_0.png");
    _loadEquiList(-1, index);
}

void HeroEquipmentDetailFrame::_showList(bool shown) {
    // m_listSlot names the slot whose list is open and is -1 while none is. It is cleared here,
    // but callers that open the list must set it themselves.
    if (!shown) m_listSlot = -1;
    ui().SetVisible(kListPage, shown);
    // The list and the hero panel are alternatives: showing one hides the other.
    ui().SetVisible(kHero, !shown);
}

// Collects the held jewels that fit the slot and pass the quality filter, has them merged and
// sorted, and lays them out two to a row. A quality of -1 lets every quality through.
void HeroEquipmentDetailFrame::_loadEquiList(int quality, int slotIndex) {
    const int kind = m_slots[std::clamp(slotIndex, 0, 3)].kind;
    JewelryLists lists;
    for (const JewelryInfo& held : GetMainPlayer()->GetJewelryInfoVector()) {
        const T_EquipmentProperty* jewel = JewelOf(held.jewelId);
        if (jewel && jewel->Equip == kind && (quality == -1 || jewel->Quality == quality))
            FillJewwlryVector(jewel->Quality, {held.jewelId, held.count, jewel->Enhancedlevel, 0}, lists);
    }
    std::vector<SJewelrySortMeta> entries;
    MergeAndSortJewelry(entries, lists, true);
    // Rounded up so that an odd jewel gets a row of its own: 5 entries make 3 rows, and the second
    // cell of the last one is hidden.
    const int rows = (static_cast<int>(entries.size()) + 1) / 2;
    ui().FillList(kList, rows, [&](Controls row, int index) {
        for (int column = 0; column < 2; ++column) {
            const std::string name = Format("ItemCanvas_%d", column + 1);
            // Entries run from left to right and then down, so row 1 holds entries 2 and 3.
            const size_t at = static_cast<size_t>(index * 2 + column);
            row.SetVisible(name, at < entries.size());
            if (at >= entries.size()) continue;
            const SJewelrySortMeta& entry = entries[at];
            const T_EquipmentProperty* jewel = JewelOf(entry.jewelId);
            // The jewel id travels in the cell's tag, from which _listCellClick takes it.
            OverPage(row.OnClick(name, this, &HeroEquipmentDetailFrame::_listCellClick))->setTag(entry.jewelId);
            const Controls cell = row.In(name);
            cell.SetVisible("CheckImg", false);
            cell.SetImage("BgImg", "");
            cell.SetImage("CheckBgImg", "ui/res/equipment/equi_checkbg.png");
            cell.SetImage("IconImg", jewel->GetIcon());
            cell.SetImage("QualityImg", JewelQualityFrame(jewel->Quality));
            cell.SetText("LvlLabel", Format(GetTextInfo(kLevel), entry.level));
            cell.SetText("NumLabel", Format("%d", entry.count));
        }
    });
}

void HeroEquipmentDetailFrame::_filterClick(D_Control* button) {
    PlayClick();
    static constexpr int kNext[] = {4, -1, 1, 2, 3};  // after -1, 1, 2, 3 and 4: -1, 4, 3, 2, 1, -1
    // Index 0 stands for the tag -1, and the qualities 1 to 4 are their own index. The clamp keeps
    // any other tag inside the table.
    const int at = button->getTag() == -1 ? 0 : std::clamp(button->getTag(), 1, 4);
    const int quality = kNext[at];
    button->setTag(quality);
    // The pictures are numbered against the qualities: quality 4 uses herotag_1 and quality 1 uses
    // herotag_4, with herotag_0 for all.
    ui().In(kListPage).SetImage("FilterBtn.ImgBkg",
                                Format("ui/res/herotag/herotag_%d.png", quality == -1 ? 0 : 5 - quality));
    if (m_slotIndex >= 0) _loadEquiList(quality, m_slotIndex);
}

void HeroEquipmentDetailFrame::_listCellClick(D_Control* cell) {
    PlayClick();
    if (m_slotIndex < 0) return;
    const int jewelId = cell->getTag();
    // An empty slot asks for the jewel to be put on, a filled one for it to be exchanged. The
    // slot's kind is not sent, as the list holds just jewels that fit it.
    m_slots[m_slotIndex].jewelId == 0 ? RequestJewelryEqui(m_heroId, jewelId) : RequestJewelryChange(m_heroId, jewelId);
    _closeMenu();
    _showList(false);
}

// ---- The menu of a filled slot

void HeroEquipmentDetailFrame::_closeMenu() {
    ui().SetVisible(kMenu, false);
}

void HeroEquipmentDetailFrame::_openMenu(const SEquiSlot& slot) {
    D_Control* menu = ui().Find(kMenu);
    // The parent is needed below to convert the position, so a menu without one is not opened.
    if (!menu || !menu->getParent()) return;
    menu->setTag(slot.jewelId);
    // The slot and the menu have different parents, so the place is worked out in world
    // coordinates and then converted for the menu's parent. The menu goes to the middle of the
    // slot's width and down by three quarters of the height difference: a menu 200 high at a slot
    // 100 high sits 75 below the slot's corner.
    const engine::Point corner = slot.canvas->convertToWorldSpace(engine::Point(0, 0));
    const float x = corner.x + slot.canvas->Width() / 2.f;
    const float y = corner.y - 0.75f * static_cast<float>(menu->Height() - slot.canvas->Height());
    menu->setPosition(menu->getParent()->convertToNodeSpace(engine::Point(x, y)));
    menu->setVisible(true);
    PopIn(menu);
}

void HeroEquipmentDetailFrame::_upgradeClick() {
    PlayClick();
    _closeMenu();
    if (m_slotIndex < 0) return;
    const int jewelId = m_slots[m_slotIndex].jewelId;
    HeroEquipmentFrame* jewels = HeroEquipmentFrame::Instance();
    // The jewel form is opened and turned to the Upgrade tab before it is given the jewel and the
    // hero to pick out. This form closes last, after its slot and hero id have been read.
    jewels->Show(this);
    jewels->ChangeTab(HeroEquipmentFrame::Upgrade);
    jewels->CheckCurrpageEquiListItem(jewelId, m_heroId);
    Close();
}

void HeroEquipmentDetailFrame::_unInlayClick() {
    PlayClick();
    _closeMenu();
    if (m_slotIndex < 0) return;
    const int jewelId = m_slots[m_slotIndex].jewelId;
    // The jewel goes back to the bag, so room for one is checked before anything is sent.
    if (!GetMainPlayer()->CheckCanInsertJewelry(jewelId, 1)) return Toast(kBagFull);
    RequestJewelryUnequip(m_heroId, jewelId);
}

void HeroEquipmentDetailFrame::_changeClick() {
    PlayClick();
    _closeMenu();
    if (m_slotIndex < 0) return;
    // Opens the list for a slot that is still filled, which is why a tap on a cell then sends an
    // exchange and the old jewel need not be taken off first.
    m_listSlot = m_slotIndex;
    _showList(true);
    _loadEquiList(-1, m_slotIndex);
}

void HeroEquipmentDetailFrame::_infoClick() {
    PlayClick();
    _closeMenu();
    // Without a chosen slot or a known jewel the pop-up does not open at all.
    const T_EquipmentProperty* jewel = m_slotIndex >= 0 ? JewelOf(m_slots[m_slotIndex].jewelId) : nullptr;
    if (!jewel) return;
    ui().SetVisible("ShadeBg", true);
    ui().SetVisible(kPop, true);
    ui().Find(kPop)->setTag(static_cast<int>(jewel->JewelryID));
    const Controls main = ui().In(kPop).In("CanvasMain");
    main.SetTextId("NameLabel", jewel->NameID);
    main.SetImage("ItemCanvas.IconImg", jewel->GetIcon());
    main.SetImage("ItemCanvas.QualityImg", JewelQualityFrame(jewel->Quality));
    main.SetTextId("SkillLabel", jewel->Describe);
    std::vector<JewelryBonus> bonuses;
    // The jewel's own properties are put into the form of the hero's bonuses, so both lists are
    // filled by FillBonusRows with the same names and signs.
    for (const auto& [kind, value] : jewel->Properties) bonuses.push_back({static_cast<int>(kind), value});
    FillBonusRows(main.In("AttListBox"), bonuses);
}

void HeroEquipmentDetailFrame::_unloadAllClick() {
    PlayClick();
    _closeMenu();
    const Player& player = *GetMainPlayer();
    for (const SEquiSlot& slot : m_slots)
        if (slot.jewelId != 0 && !player.CheckCanInsertJewelry(slot.jewelId, 1)) return Toast(kBagFull);
    RequestJewelryAllUnequip(m_heroId);
}

// Plays no sound, since besides the buttons it also serves the back key and _doClose.
void HeroEquipmentDetailFrame::_closeInfo() {
    ui().SetVisible("ShadeBg", false);
    ui().SetVisible(kPop, false);
}

// ---- Leaving

void HeroEquipmentDetailFrame::_backClick() {
    PlayClick();
    // Copied before closing, because _doClose sets m_rememberedTab back to -1. The tab is changed
    // after Show, when the jewel form is up.
    const int tab = m_rememberedTab < 0 ? HeroEquipmentFrame::Heroes : m_rememberedTab;
    HeroEquipmentFrame* jewels = HeroEquipmentFrame::Instance();
    Close(false);
    jewels->Show(nullptr);
    jewels->ChangeTab(tab);
}

void HeroEquipmentDetailFrame::_goHeroClick() {
    PlayClick();
    _closeMenu();
    HeroFrame::Instance()->ShowHeroAtrPage(m_heroId);
}

void HeroEquipmentDetailFrame::_previousClick() {
    PlayClick();
    _closeMenu();
    // The order of the heroes belongs to the jewel form. Without that form the answer is -1, and
    // as ids start above 0 the page then stays on its hero.
    const int previous = HeroEquipmentFrame::m_pThis ? HeroEquipmentFrame::m_pThis->GetPreviousHeroIdx(m_heroId) : -1;
    if (previous > 0) _setHeroIdx(previous);
}

void HeroEquipmentDetailFrame::_nextClick() {
    PlayClick();
    _closeMenu();
    const int next = HeroEquipmentFrame::m_pThis ? HeroEquipmentFrame::m_pThis->GetNextHeroIdx(m_heroId) : -1;
    // Going through _setHeroIdx also puts away an open list, so the next hero starts with the hero
    // panel in view.
    if (next > 0) _setHeroIdx(next);
}
