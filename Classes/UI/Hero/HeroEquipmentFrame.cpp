/*
 * Drives a three-page jewel screen: a hero list, a page that strengthens jewels, and the bag,
 * where jewels are sold and cells bought. Each page reads the player's data, groups and sorts it,
 * fills a list box and attaches a tag to the cells, which the click handlers read back. The two
 * jewel pages share m_cells, a map from cell control to the entry drawn in it, so it is cleared
 * and refilled whenever either list is rebuilt. Clicks on a jewel load a detail panel, whose
 * buttons send requests for strengthening or selling. Refresh then redraws the page on display and
 * restores the selection, and it does nothing while the screen is hidden.
 */
#include "UI/Hero/HeroEquipmentFrame.h"

#include <algorithm>
#include <ranges>

#include "App/Format.h"
#include "Data/Records/Equipment.h"
#include "Data/Records/Hero.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/Jewelry.h"
#include "Net/NetCenter/Equipment.h"
#include "UI/Hero/HeroEquipmentDetailFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/HeroShrineFrame.h"
#include "UI/Hero/SignedFigure.h"
#include "UI/Shop/ItemInfoAlertFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/LabelUtils.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/Prices.h"

namespace {

constexpr TextId kLevel{74};
constexpr TextId kBagFull{878};
constexpr TextId kTopLevel{879};
constexpr TextId kNeeds{38220};
constexpr TextId kShrineTooLow{38222};
constexpr TextId kSkillLevel{34789};
constexpr TextId kTabLabels[] = {TextId{38216}, TextId{38217}, TextId{38218}};
constexpr TextId kStrengthen{38217};
constexpr TextId kQualityLabels[] = {TextId{42022}, TextId{38219}, TextId{34046}, TextId{34045}, TextId{34044}};
// Runs parallel to kQualityLabels and to the LvlCanvas_0 to LvlCanvas_4 buttons, so the three must
// change together. Index 0 holds -1, which lets all qualities through; index 1 holds 4, the
// highest quality, and index 4 holds 1.
constexpr int kQualityFilters[] = {-1, 4, 3, 2, 1};
constexpr TextId kSellsFor{42027};
constexpr TextId kSell{42083};
constexpr TextId kSellTitle{38229};
constexpr TextId kYouGet{42086};
constexpr TextId kMax{80002};
constexpr TextId kHelpTitle{34599};
constexpr TextId kHelp[] = {TextId{894}, TextId{895}, TextId{896}, TextId{897}, TextId{898}, TextId{899}};

// Stands in for a jewel id in a list entry and also becomes the cell's tag. Together with
// kBuyCells it must stay at or below zero, because a positive tag is read as a real jewel id.
constexpr int kEmptyCell = 0;
constexpr int kBuyCells = -2;
constexpr int kCellsPerPurchase = 5;
[[maybe_unused]] constexpr int kSlots = 4;
constexpr int kUpgradeEffect = 82;
// Marks the bag's total label as showing steel clips, while kEssenceTag marks it as showing blue
// essence. UpdateSteelNumber depends on the difference, since one label serves both currencies.
constexpr int kSteelTag = 1000;
constexpr int kEssenceTag = -1;
constexpr int kBlueEssenceGain = 6;
// The three priorities go down one step per layer: the shade, then the dialog on it, then the
// dialog's buttons. Keep them distinct and in this order, since the shade has a click handler of
// its own that closes the dialogs.
constexpr int kShadePriority = -5;
constexpr int kPopPriority = -6;
constexpr int kPopButtonPriority = -7;
constexpr const char* kBlueEssenceIcon = "ui/res/blueCrystal.png";
constexpr const char* kSteelIcon = "ui/res/steel_clip.png";

constexpr const char* kHeroPage = "HeroListCanvs";
constexpr const char* kUpgradePage = "UpgradeCanvs";
constexpr const char* kBagPage = "BagCanvs";
constexpr const char* kHeroList = "HeroListCanvs.HeroListBox";
// Three names for three cells a row; the row count and index arithmetic in _loadHeroList use the
// same figure.
constexpr const char* kHeroCells[] = {"HeroCanvs_0", "HeroCanvs_1", "HeroCanvs_2"};  // the cells of a row
constexpr const char* kUpgradeList = "UpgradeCanvs.EquListCanvs.ListBoxPosy";
constexpr const char* kBagList = "BagCanvs.EquListBox";
constexpr const char* kPanel = "UpgradeCanvs.UpgradePanel";
constexpr const char* kDetail = "BagCanvs.InfoCanvas";
constexpr const char* kPop = "PopCanvas";
constexpr const char* kHelpPop = "HelpCanvs";
// Indexed by tab number, so the order has to match the tab values used by ChangeTab and the
// buttons CanvasTab_1 to CanvasTab_3.
constexpr const char* kPages[] = {kHeroPage, kUpgradePage, kBagPage};

// Texts of the bonuses, by JewelryProperty.
constexpr TextId kAttributeNames[] = {TextId{1006},  TextId{1001},  TextId{34570}, TextId{34571},
                                      TextId{34572}, TextId{34574}, TextId{34573}};

// Ids of zero or less give null before any lookup. That covers the empty and purchase cells and a
// NextlevelID of 0, and it keeps a negative id such as -2 from turning into a huge unsigned key.
const T_EquipmentProperty* JewelOf(int jewelId) {
    return jewelId > 0 ? StaticDB::Instance()->GetEquipmentProperty(static_cast<uint32_t>(jewelId)) : nullptr;
}

std::string LevelText(int level) {
    return Format(GetTextInfo(kLevel), level);
}

// Drawn normally and tappable, or grey and not.
void Enable(const Controls& button, bool enabled) {
    if (!button) return;
    button.SetGray("ImgBkg", !enabled);
    button.Root()->SetTouchEnable(enabled);
}

// Counts the bag alone, so a jewel that is worn and has no copy in the bag gives 0.
int HeldInBag(int jewelId) {
    const JewelryInfo* held = GetMainPlayer()->GetJewelryInfo(jewelId);
    return held ? held->count : 0;
}

// A null hero clears the head, which is how the strengthening panel shows a jewel that nobody
// wears. A hero without a T_HeroInfo record gets 0 stars.
void ShowHead(D_HeroHeadItem* head, const Hero* hero) {
    if (!head) return;
    if (!hero) return head->ClearItem();
    head->SetHero(hero);
    head->SetStar(hero->GetHeroInfo() ? hero->GetHeroInfo()->Star : 0);
    head->SetLevelCanvasVisible(true);
    head->SetStarCanvasVisible(true);
    head->SetCareerCanvasVisible(false);
    head->SetNameCanvasVisible(false);
}

// The cells of every row of a list, in display order.
std::vector<D_Control*> CellsOf(const Controls& screen, const char* list, std::initializer_list<const char*> names) {
    std::vector<D_Control*> cells;
    auto* box = screen.FindOptional<D_ListBox>(list);
    for (int row = 0; box && row < box->Count(); ++row) {
        const Controls cellRow(static_cast<D_Control*>(box->Data(row)));
        for (const char* name : names)
            if (D_Control* cell = cellRow.FindOptional(name); cell && cell->isVisible()) cells.push_back(cell);
    }
    return cells;
}

// The label rises 40 units in one second, hides and is put back at its starting point, ready for
// the next flight. The fade lasts 1.1 seconds, slightly longer than the rise, so about 9 percent
// of the opacity is left when the label hides.
void Fly(D_Control* label) {
    using namespace engine::actions;
    const engine::Point from = label->getPosition();
    label->stopAllActions();
    // The previous flight faded the label to nothing, so without this reset a second gain would be
    // invisible.
    label->setOpacity(255);
    label->runAction(
        spawn({sequence({place(from), show(), moveBy(1, engine::Point(0, 40)), hide(), place(from)}), fadeOut(1.1f)}));
}

}  // namespace

// ---- Jewel lists

void FillJewwlryVector(int quality, const SJewelrySortMeta& entry, JewelryLists& lists) {
    if (quality >= 1 && quality <= 4) lists[4 - quality].push_back(entry);
}

// Higher levels first. The comparison has to stay strict, because sorting with >= would break the
// ordering that the standard algorithms require.
bool SortJewwlryWithLevel(const SJewelrySortMeta& first, const SJewelrySortMeta& second) {
    return first.level > second.level;
}

bool SortHeroWithJewwlryNum(const Hero* first, const Hero* second) {
    return first->GetJewelryCount() > second->GetJewelryCount();
}

// Appends the lists in order, so the result runs by falling quality and, within a quality, by
// falling level. For example, a quality 4 jewel of level 1 precedes a quality 3 jewel of level 9.
// The sort is stable, so equal levels keep the order they were added in. Passing false for clear
// adds a second block behind the first, as _loadEquiList does to put bag jewels after worn ones.
void MergeAndSortJewelry(std::vector<SJewelrySortMeta>& result, JewelryLists& lists, bool clear) {
    if (clear) result.clear();
    for (std::vector<SJewelrySortMeta>& list : lists) {
        std::ranges::stable_sort(list, SortJewwlryWithLevel);
        result.insert(result.end(), list.begin(), list.end());
    }
}

std::string JewelQualityFrame(int quality) {
    static constexpr const char* kFrames[] = {"ui/res/bag/green_quality.png", "ui/res/bag/blue_quality.png",
                                              "ui/res/bag/purple_quality.png", "ui/res/bag/org_quality.png"};
    return quality >= 1 && quality <= 4 ? kFrames[quality - 1] : "";
}

// Fills one row per bonus and, for a jewel with a skill, a last row for the skill level. When next
// is given, a row also shows the gain from strengthening: a bonus of 120 that becomes 150 reads
// +120 with a gain of +30. Without next, or when next lacks that bonus, the gain is left blank.
void HeroEquipmentFrame::_loadEquiAttrib(const Controls& list, const T_EquipmentProperty& jewel,
                                         const T_EquipmentProperty* next) {
    struct Line {
        TextId name;
        int value = 0;
        std::string gain;
    };
    std::vector<Line> lines;
    for (const auto& [kind, value] : jewel.Properties) {
        const auto index = static_cast<size_t>(kind);
        // A bonus kind without a name in kAttributeNames is skipped. A negative kind becomes a
        // very large size_t and is caught by the same test.
        if (index >= std::size(kAttributeNames)) continue;
        std::string gain;
        if (next) {
            const auto same = std::ranges::find(next->Properties, kind, &T_EquipmentProperty::Bonus::Kind);
            if (same != next->Properties.end())
                gain = SignedFigure("+%d", static_cast<int>(same->Value) - static_cast<int>(value));
        }
        lines.push_back({kAttributeNames[index], static_cast<int>(value), gain});
    }
    if (jewel.Skill != 0)
        lines.push_back(
            {kSkillLevel, jewel.Skill_Lv, next ? SignedFigure("+%d", next->Skill_Lv - jewel.Skill_Lv) : ""});
    const bool skillRow = jewel.Skill != 0;
    list.FillList("", lines, [&](Controls row, const Line& line) {
        row.SetTextId("NameLabel", line.name);
        // The skill row is recognised by its address as the last element of lines, so the callback
        // must take the line by reference and the skill must be pushed last. A copied line would
        // be shown as an ordinary bonus with a plus sign.
        const bool isSkill = skillRow && &line == &lines.back();
        row.SetText("ValueLabel", isSkill ? Format("%d", line.value) : SignedFigure("+%d", line.value));
        row.SetText("ValueLabel2", line.gain);
    });
}

// ---- The screen

HeroEquipmentFrame* HeroEquipmentFrame::m_pThis = nullptr;

HeroEquipmentFrame* HeroEquipmentFrame::Instance() {
    return GlobalFrame(m_pThis);
}

HeroEquipmentFrame::HeroEquipmentFrame() : FormBase("HeroEquipment.xml", {.centered = true, .mutex = true}) {}

// With an owner the screen offers a way back to it; without one the same screen offers the help
// button instead. onBackMenuClick later reads the visibility of BackImg to tell the two cases
// apart, so these two lines decide more than the look.
void HeroEquipmentFrame::Show(FormBase* owner) {
    m_owner = owner;
    IsShow() ? ShowFrame(0) : Show();
    ui().SetVisible("BackImg", owner != nullptr);
    ui().SetVisible("HelpImg", owner == nullptr);
}

void HeroEquipmentFrame::_initUI() {
    FormBase::_initUI();
    if (!m_pFrame) return;
    OverShade(ui().OnClick("BackImg", this, &HeroEquipmentFrame::_backClick));
    OverShade(ui().OnClick("HelpImg", this, &HeroEquipmentFrame::_helpClick));
    // The number passed last is the tag that the handler reads back: the tab index here, the
    // quality index for the LvlCanvas buttons, and -1 for the filter buttons, meaning no filter.
    // ChangeTab reads the hero filter from that tag, so it must be set before the first page is
    // loaded.
    for (int tab = 0; tab < 3; ++tab)
        OverShade(ui().OnClick(Format("CanvasTab_%d", tab + 1), this, &HeroEquipmentFrame::_tabClick, tab));
    OverShade(ui().In(kHeroPage).OnClick("FilterBtn", this, &HeroEquipmentFrame::_heroFilterClick, -1));
    const Controls list = ui().In(kUpgradePage).In("EquListCanvs");
    for (int index = 0; index < 5; ++index)
        m_qualityButtons[index] =
            OverShade(list.OnClick(Format("LvlCanvas_%d", index), this, &HeroEquipmentFrame::_qualityClick, index));
    const Controls panel = ui().In(kPanel);
    OverShade(panel.OnClick("HeroCanvs.HeadCanvs", this, &HeroEquipmentFrame::_wearerClick));
    OverShade(panel.OnClick("InfoCanvs2.GoImg", this, &HeroEquipmentFrame::_shrineClick));
    OverShade(panel.OnClick("UpgInfoCanvs.BtnUpgrade", this, &HeroEquipmentFrame::_upgradeClick));
    OverShade(ui().In(kBagPage).OnClick("FilterBtn", this, &HeroEquipmentFrame::_bagFilterClick, -1));
    OverShade(ui().In(kDetail).OnClick("BtnUpgrade", this, &HeroEquipmentFrame::_bagUpgradeClick));
    OverShade(ui().In(kDetail).OnClick("BtnSell", this, &HeroEquipmentFrame::_sellClick));

    if (D_Control* shade = ui().OnClick("ShadeBg", this, &HeroEquipmentFrame::_closePops))
        shade->SetEvtPriority(kShadePriority);
    if (D_Control* pop = ui().Find(kPop)) pop->SetEvtPriority(kPopPriority);
    const Controls main = ui().In(kPop).In("CanvasMain");
    for (D_Control* button : {ui().In(kPop).OnClick("CloseImg", this, &HeroEquipmentFrame::_closePops),
                              main.OnClick("minusBtn", this, &HeroEquipmentFrame::_minusClick),
                              main.OnClick("plusBtn", this, &HeroEquipmentFrame::_plusClick),
                              main.OnClick("tomaxBtn", this, &HeroEquipmentFrame::_toMaxClick),
                              main.OnClick("ComfirmBtn", this, &HeroEquipmentFrame::_confirmSellClick)})
        if (button) button->SetEvtPriority(kPopButtonPriority);
    if (D_Control* help = ui().Find(kHelpPop)) help->SetEvtPriority(kPopPriority);
    if (D_Control* rules = ui().In(kHelpPop).Find("RuleCanvs.LabelTip")) rules->SetEvtPriority(kPopPriority);
    // Hides the shade and both dialogs, whatever visibility the layout gave them.
    _closePops();
}

void HeroEquipmentFrame::_setText() {
    FormBase::_setText();
    // The tabs name the pages; the screen has no title of its own.
    SetTitle(std::string());
    ui().Optional().SetVisible("TitleBkgCanvs", false);
    for (int tab = 0; tab < 3; ++tab) ui().SetTextId(Format("CanvasTab_%d.Label", tab + 1), kTabLabels[tab]);
    const Controls panel = ui().In(kPanel);
    panel.SetTextId("InfoCanvs2.TipLabel", kShrineTooLow);
    panel.SetTextId("UpgInfoCanvs.BtnUpgrade.Label", kStrengthen);
    ui().In(kDetail).SetTextId("BtnUpgrade.Label", kStrengthen);
    for (int index = 0; index < 5; ++index)
        ui().In(kUpgradePage).SetTextId(Format("EquListCanvs.LvlCanvas_%d.Label", index), kQualityLabels[index]);
    ui().In(kDetail).SetTextId("MaterialCanvas.ValueCanvas.NameLabel", kSellsFor);
    ui().In(kDetail).SetTextId("BtnSell.Label", kSell);
    const Controls pop = ui().In(kPop);
    pop.SetTextId("TitleLabel", kSellTitle);
    pop.SetTextId("CanvasMain.ComfirmBtn.Label", kSell);
    pop.SetTextId("CanvasMain.tomaxBtn.Label", kMax);
    pop.SetText("CanvasMain.ValueCanvs.TipLabel", Format(GetTextInfo(kYouGet), ""));
    const Controls rules = ui().In(kHelpPop).In("RuleCanvs");
    rules.SetTextId("SelectNameLabel", kHelpTitle);
    std::string help;
    for (const TextId text : kHelp) help += GetTextInfo(text) + "\r\n\r\n";
    rules.SetText("LabelTip", help);
}

void HeroEquipmentFrame::_initData() {
    ChangeTab(Heroes);
    _writeBagCount();
}

// The base call comes first because Refresh returns at once while the screen isn't shown. The
// redraw picks up jewels and counts that changed while the screen was away.
void HeroEquipmentFrame::ShowFrame(int flag) {
    FormBase::ShowFrame(flag);
    Refresh(ERefrshType::Redraw, {});
}

// Back undoes one layer at a time: an open dialog first, then the return to the owner if the
// screen was opened with one, and otherwise the base behaviour. Checking BackImg first would leave
// the screen while the player meant to dismiss the dialog.
bool HeroEquipmentFrame::onBackMenuClick() {
    if (ui().Find(kPop)->isVisible() || ui().Find(kHelpPop)->isVisible()) {
        _closePops();
        return true;
    }
    if (ui().Find("BackImg")->isVisible()) {
        _backClick();
        return true;
    }
    return FormBase::onBackMenuClick();
}

void HeroEquipmentFrame::_doClose() {
    _closePops();
    m_upgradeEffect.Stop();
    FormBase::_doClose();
}

void HeroEquipmentFrame::_backClick() {
    PlayClick();
    Close(false);
    // The exchange clears m_owner as it hands it over, so an owner is returned to once and isn't
    // kept for the next opening.
    ReturnTo(std::exchange(m_owner, nullptr));
}

void HeroEquipmentFrame::UpdateSteelNumber() {
    // The label is touched only while the bag is open and its tag says it holds steel clips.
    // Without the tag test, a steel update would overwrite the blue essence total of a jewel that
    // sells for essence.
    if (!IsShow() || m_tab != Bag) return;
    auto* total = ui().In(kDetail).FindOptional("TotalMaterialCanvas.Label");
    if (total && total->getTag() == kSteelTag)
        ui().In(kDetail).SetText("TotalMaterialCanvas.Label", Format("%d", GetMainPlayer()->GetSteelClip()));
}

// ---- Tabs

void HeroEquipmentFrame::_tabClick(D_Control* tab) {
    PlayClick();
    ChangeTab(tab->getTag());
}

// The layout keeps each tab's labels in place; only the look and the page change.
void HeroEquipmentFrame::_markTab(int chosen) {
    for (int tab = 0; tab < 3; ++tab) {
        const Controls button = ui().In(Format("CanvasTab_%d", tab + 1));
        const bool selected = tab == chosen;
        button.SetVisible("ImgSelected", selected);
        button.SetVisible("Img", !selected);
        button.SetStyle("Label", selected ? LabelUtils::kSelectedTabStyle : LabelUtils::kPlainTabStyle);
        ui().SetVisible(kPages[tab], selected);
    }
}

// Numbers outside the three tabs are ignored. The pages differ in what they remember: the hero
// filter survives in its button's tag, while the strengthening page goes back to all qualities and
// the bag drops both its filter and its selection.
void HeroEquipmentFrame::ChangeTab(int tab) {
    if (tab < Heroes || tab > Bag) return;
    m_tab = tab;
    _markTab(tab);
    if (tab == Heroes) return _loadHeroList(ui().In(kHeroPage).Find("FilterBtn")->getTag());
    if (tab == Upgrade) {
        _pressQuality(0);
        ui().In(kPanel).SetText("TotalMaterialCanvas.Label", Format("%d", GetMainPlayer()->GetSteelClip()));
        return;
    }
    m_bagFilter = -1;
    // The filter lives in two places: the tag, from which _bagFilterClick works out the next step,
    // and m_bagFilter, which Refresh uses. They have to be set together, or a redraw would show
    // another filter than the button.
    ui().In(kBagPage).SetTag("FilterBtn", -1);
    ui().In(kBagPage).SetImage("FilterBtn.ImgBkg", "ui/res/equipment/equitag_0.png");
    // Cleared before the list is filled, because the fill marks the cell whose id equals
    // m_bagSelected. _selectFirstBagJewel then sets the new selection and loads its details.
    m_bagSelected = 0;
    _loadBagEquilist(-1);
    _selectFirstBagJewel();
}

void HeroEquipmentFrame::_writeBagCount() {
    const Player& player = *GetMainPlayer();
    const std::string count = Format("%d/%d", player.GetJewelryInfoCount(), player.GetJewelryGridNum());
    ui().SetText("CanvasTab_3.NumLabel", count);
    ui().In(kBagPage).SetText("NumLabel", count);
}

// Redraws the open page for one kind of change. The counts are written for every kind, since the
// bag tab shows them from any page; the other kinds of change than Redraw are dropped when their
// page isn't open. The meaning of values depends on the kind: jewel id and count for a sale, hero
// id and jewel id for a strengthening.
void HeroEquipmentFrame::Refresh(ERefrshType change, const std::vector<int>& values) {
    if (!IsShow()) return;
    _writeBagCount();
    switch (change) {
        case ERefrshType::Redraw:
            if (m_tab == Heroes) return _loadHeroList(ui().In(kHeroPage).Find("FilterBtn")->getTag());
            if (m_tab == Upgrade) {
                // A copy is needed because _loadEquiList resets m_upgradeSelected and recreates
                // the entries. The pair of jewel id and hero id then finds the cell again.
                const std::optional<SJewelrySortMeta> selected = m_upgradeSelected;
                _loadEquiList(kQualityFilters[m_qualityIndex]);
                if (selected) CheckCurrpageEquiListItem(selected->jewelId, selected->heroId);
                return;
            }
            _loadBagEquilist(m_bagFilter);
            // The selection may have left the bag or be hidden by the filter since the last
            // redraw. In that case the first jewel shown is selected, or the details are cleared
            // if there is none.
            if (m_bagSelected > 0 && _findCell(kBagList, m_bagSelected, 0))
                return _bagCellClick(_findCell(kBagList, m_bagSelected, 0));
            return _selectFirstBagJewel();
        case ERefrshType::Sold:
            if (m_tab != Bag) return;
            m_bagSelected = 0;
            _loadBagEquilist(m_bagFilter);
            _selectFirstBagJewel();
            // Runs after the new selection has loaded its details. The amount comes from the sold
            // jewel's own record, so it works even when the last copy has gone and another jewel
            // is on display.
            if (values.size() >= 2) _showGain(values[0], values[1]);
            return;
        case ERefrshType::Strengthened:
            if (m_tab != Upgrade) return;
            // A running effect is stopped before a new one starts, so strengthening twice in quick
            // succession restarts it. It is attached to the icon's parent, and _doClose stops it
            // if the screen closes early.
            m_upgradeEffect.Stop();
            if (D_Control* icon = ui().In(kPanel).Find("EquItem.IconImg"))
                m_upgradeEffect.Start(kUpgradeEffect, icon->getParent());
            {
                const std::optional<SJewelrySortMeta> selected = m_upgradeSelected;
                _loadEquiList(kQualityFilters[m_qualityIndex]);
                // The ids that came with the change take precedence: values[1] is the jewel and
                // values[0] its hero. The remembered selection is the fallback when fewer than
                // three values arrive.
                if (values.size() >= 3) {
                    CheckCurrpageEquiListItem(values[1], values[0]);
                } else if (selected) {
                    CheckCurrpageEquiListItem(selected->jewelId, selected->heroId);
                }
            }
            ui().In(kPanel).SetText("TotalMaterialCanvas.Label", Format("%d", GetMainPlayer()->GetSteelClip()));
            return;
        case ERefrshType::SlotsAdded: {
            if (m_tab != Bag) return;
            const int selected = m_bagSelected;
            _loadBagEquilist(m_bagFilter);
            // The reload draws the check mark but not the details, so the cell is selected again.
            // With nothing selected, id 0 can match an empty cell, and _bagCellClick returns on
            // its tag without doing anything.
            if (D_Control* cell = _findCell(kBagList, selected, 0)) _bagCellClick(cell);
            // Comes last because the added cells are at the end of the list; reselecting a jewel
            // doesn't scroll.
            if (auto* list = ui().FindOptional<D_ListBox>(kBagList); list && list->Count() > 0) list->GotoLastItem();
            return;
        }
    }
}

// ---- Tab 0: the heroes

void HeroEquipmentFrame::_loadHeroList(int filter) {
    std::array<std::vector<Hero*>, 4> buckets;  // by quality 3, 2, 1 and 0
    for (Hero* hero : std::views::values(GetMainPlayer()->GetHeroes())) {
        const T_HeroInfo* info = hero ? hero->GetHeroInfo() : nullptr;
        if (!info || info->UnFight) continue;
        if (filter == 3) {
            if (info->Id > 10000) buckets[0].push_back(hero);
            continue;
        }
        // Qualities above 3 must be skipped here, since 3 - Quality would otherwise index outside
        // the four buckets.
        if (info->Quality > 3 || (filter != -1 && info->Quality != filter)) continue;
        buckets[3 - info->Quality].push_back(hero);
    }
    std::vector<Hero*> heroes;
    for (std::vector<Hero*>& bucket : buckets) {
        std::ranges::sort(bucket, SortHero);
        // The number of jewels worn is the main key and SortHero breaks ties. That works because
        // the second sort is stable: two heroes with three jewels each keep the order SortHero
        // gave them.
        std::ranges::stable_sort(bucket, SortHeroWithJewwlryNum);
        heroes.insert(heroes.end(), bucket.begin(), bucket.end());
    }
    m_heroOrder.clear();
    // Rounds up to whole rows: 7 heroes give (7 + 2) / 3 = 3 rows, the last with one cell used and
    // two hidden.
    const int rows = (static_cast<int>(heroes.size()) + 2) / 3;
    ui().FillList(kHeroList, rows, [&](Controls row, int index) {
        for (int column = 0; column < 3; ++column) {
            const char* name = kHeroCells[column];
            const size_t at = static_cast<size_t>(index * 3 + column);
            const bool used = at < heroes.size();
            row.SetVisible(name, used);
            if (!used) continue;
            const Hero* hero = heroes[at];
            D_Control* cell = OverShade(row.OnClick(name, this, &HeroEquipmentFrame::_heroCellClick));
            cell->setTag(static_cast<int>(hero->GetID()));
            ShowHead(row.In(name).FindOptional<D_HeroHeadItem>("HeadCanvs"), hero);
            const int worn = GetMainPlayer()->GetHeroBindJewlryNum(static_cast<int>(hero->GetID()));
            row.In(name).SetVisible("NumCanvs", worn > 0);
            row.In(name).SetText("NumCanvs.Label", Format("%d/4", worn));
            // Recorded while the cells are filled, row by row and left to right, so the order
            // matches what the player sees, including the current filter.
            m_heroOrder.push_back(static_cast<int>(hero->GetID()));
        }
    });
    m_heroListBuilt = true;
}

void HeroEquipmentFrame::_heroFilterClick(D_Control* button) {
    PlayClick();
    static constexpr int kNext[] = {3, 0, 1, 2, -1};  // after -1, 0, 1, 2 and 3: -1, 3, 2, 1, 0, -1
    const int filter = kNext[std::clamp(button->getTag() + 1, 0, 4)];
    button->setTag(filter);
    // The picture number runs against the filter: filter 3 uses herotag_1, and -1 uses herotag_0.
    ui().In(kHeroPage).SetImage("FilterBtn.ImgBkg",
                                Format("ui/res/herotag/herotag_%d.png", filter == -1 ? 0 : 4 - filter));
    _loadHeroList(filter);
}

// The id is read from the cell before the screen closes. Unlike _wearerClick, this leaves m_owner
// set.
void HeroEquipmentFrame::_heroCellClick(D_Control* cell) {
    PlayClick();
    const int heroId = cell->getTag();
    Close(false);
    HeroEquipmentDetailFrame::Instance()->Show(heroId);
}

// Returns the hero before this one in the list as last built, or -1 for the first hero, for one
// the filter left out, and before any list has been built. There is no wrapping round, and
// GetNextHeroIdx mirrors this at the other end.
int HeroEquipmentFrame::GetPreviousHeroIdx(int heroId) const {
    if (!m_heroListBuilt) return -1;
    const auto at = std::ranges::find(m_heroOrder, heroId);
    return at == m_heroOrder.end() || at == m_heroOrder.begin() ? -1 : *std::prev(at);
}

int HeroEquipmentFrame::GetNextHeroIdx(int heroId) const {
    if (!m_heroListBuilt) return -1;
    const auto at = std::ranges::find(m_heroOrder, heroId);
    return at == m_heroOrder.end() || std::next(at) == m_heroOrder.end() ? -1 : *std::next(at);
}

// ---- Cells

void HeroEquipmentFrame::_initEquiItemData(const Controls& cell, const SJewelrySortMeta& entry) {
    D_Control* root = cell.Root();
    cell.SetVisible("CheckImg", false);
    const T_EquipmentProperty* jewel = JewelOf(entry.jewelId);
    const bool hasJewel = jewel != nullptr;
    cell.SetVisible("CheckBgImg", hasJewel);
    cell.SetVisible("IconImg", hasJewel);
    cell.SetVisible("QualityImg", hasJewel);
    cell.SetVisible("LvlLabel", hasJewel);
    cell.SetVisible("NumLabel", hasJewel);
    if (hasJewel) {
        root->setTag(entry.jewelId);
        root->SetTouchEnable(true);
        cell.SetImage("BgImg", "");
        cell.SetImage("CheckBgImg",
                      entry.heroId > 0 ? "ui/res/equipment/equi_checkbg_2.png" : "ui/res/equipment/equi_checkbg.png");
        cell.SetImage("IconImg", jewel->GetIcon());
        const std::string frame = JewelQualityFrame(jewel->Quality);
        cell.SetImage("QualityImg", frame);
        cell.SetText("LvlLabel", LevelText(jewel->Enhancedlevel));
        // A worn entry stands for a single jewel on one hero, so it reads 1; a bag entry shows the
        // size of its stack.
        cell.SetText("NumLabel", entry.heroId > 0 ? "1" : Format("%d", entry.count));
    } else if (entry.jewelId == kBuyCells) {
        root->setTag(kBuyCells);
        root->SetTouchEnable(true);
        cell.SetImage("BgImg", "ui/res/bag/lock.png");
    } else {
        root->setTag(kEmptyCell);
        root->SetTouchEnable(false);
        cell.SetImage("BgImg", "ui/res/bag/noitem.png");
    }
    // Ties the control to its entry for _findCell and _selectUpgradeCell. The tag alone can't do
    // this, because it lacks the hero id.
    m_cells[root] = entry;
}

// Both ids must match, since the same jewel can be in the bag, with hero id 0, and on several
// heroes at once. Cells of the other page's list have no entry after a rebuild and are passed
// over.
D_Control* HeroEquipmentFrame::_findCell(const char* list, int jewelId, int heroId) const {
    for (D_Control* cell : CellsOf(ui(), list, {"ItemCanvas_1", "ItemCanvas_2", "ItemCanvas_3", "ItemCanvas_4"})) {
        const auto entry = m_cells.find(cell);
        if (entry != m_cells.end() && entry->second.jewelId == jewelId && entry->second.heroId == heroId) return cell;
    }
    return nullptr;
}

// Selects the jewel on whichever page is open and scrolls to its row, so m_tab must be set before
// the call. It does nothing on the hero page or when no visible cell holds the jewel.
void HeroEquipmentFrame::CheckCurrpageEquiListItem(int jewelId, int heroId) {
    const char* list = m_tab == Upgrade ? kUpgradeList : m_tab == Bag ? kBagList : nullptr;
    D_Control* cell = list ? _findCell(list, jewelId, heroId) : nullptr;
    if (!cell) return;
    m_tab == Upgrade ? _selectUpgradeCell(cell) : _bagCellClick(cell);
    if (auto* box = ui().FindOptional<D_ListBox>(list)) box->AdjustViewAtPos(Controls::RowIndex(cell));
}

// ---- Tab 1: strengthening

void HeroEquipmentFrame::_loadEquiList(int quality) {
    m_cells.clear();
    m_upgradeSelected.reset();
    const Player& player = *GetMainPlayer();
    const auto takes = [&](const T_EquipmentProperty* jewel) {
        return jewel && (quality == -1 || jewel->Quality == quality);
    };
    std::vector<SJewelrySortMeta> entries;
    JewelryLists lists;
    for (const BindJewelryInfo& worn : std::span(player.GetBindJewelryInfoBegin(), player.GetBindJewelryInfoEnd())) {
        const T_EquipmentProperty* jewel = JewelOf(worn.jewelId);
        if (takes(jewel))
            FillJewwlryVector(jewel->Quality, {worn.jewelId, 1, jewel->Enhancedlevel, worn.heroId}, lists);
    }
    MergeAndSortJewelry(entries, lists, true);
    JewelryLists inBag;
    for (const JewelryInfo& held : player.GetJewelryInfoVector()) {
        const T_EquipmentProperty* jewel = JewelOf(held.jewelId);
        if (takes(jewel)) FillJewwlryVector(jewel->Quality, {held.jewelId, held.count, jewel->Enhancedlevel, 0}, inBag);
    }
    MergeAndSortJewelry(entries, inBag, false);
    const int rows = (static_cast<int>(entries.size()) + 1) / 2;
    ui().FillList(kUpgradeList, rows, [&](Controls row, int index) {
        row.Root()->setTag(index);
        for (int column = 0; column < 2; ++column) {
            const std::string name = Format("ItemCanvas_%d", column + 1);
            const size_t at = static_cast<size_t>(index * 2 + column);
            row.SetVisible(name, at < entries.size());
            if (at >= entries.size()) continue;
            OverShade(row.OnClick(name, this, &HeroEquipmentFrame::_upgradeCellClick));
            _initEquiItemData(row.In(name), entries[at]);
        }
    });
}

void HeroEquipmentFrame::_qualityClick(D_Control* button) {
    PlayClick();
    _pressQuality(std::clamp(button->getTag(), 0, 4));
}

// Index 0 to 4 picks a button and, through kQualityFilters, a quality; index 1 shows quality 4.
// The first cell is selected, so the panel shows a jewel of the chosen quality, or is emptied when
// there is none.
void HeroEquipmentFrame::_pressQuality(int index) {
    m_qualityIndex = index;
    for (int each = 0; each < 5; ++each) Controls(m_qualityButtons[each]).SetVisible("ImgBkg_Sel", each == index);
    _loadEquiList(kQualityFilters[index]);
    const std::vector<D_Control*> cells = CellsOf(ui(), kUpgradeList, {"ItemCanvas_1", "ItemCanvas_2"});
    cells.empty() ? _clearTopCanvas() : _selectUpgradeCell(cells.front());
}

void HeroEquipmentFrame::_upgradeCellClick(D_Control* cell) {
    PlayClick();
    _selectUpgradeCell(cell);
}

void HeroEquipmentFrame::_selectUpgradeCell(D_Control* cell) {
    const auto entry = m_cells.find(cell);
    if (entry == m_cells.end()) return;
    for (D_Control* each : CellsOf(ui(), kUpgradeList, {"ItemCanvas_1", "ItemCanvas_2"}))
        Controls(each).SetVisible("CheckImg", each == cell);
    // The panel is loaded before the selection is stored, because _loadTopCanvasInfo can end in
    // _clearTopCanvas, which resets m_upgradeSelected.
    _loadTopCanvasInfo(entry->second.jewelId, entry->second.heroId);
    m_upgradeSelected = entry->second;
}

void HeroEquipmentFrame::_clearTopCanvas() {
    m_upgradeSelected.reset();
    const Controls panel = ui().In(kPanel);
    ShowHead(panel.FindOptional<D_HeroHeadItem>("HeroCanvs.HeadCanvs"), nullptr);
    panel.SetVisible("HeroCanvs.NumCanvs", false);
    panel.SetImage("EquItem.IconImg", "");
    panel.SetImage("EquItem.QualityImg", "");
    for (const char* label :
         {"AttCanvs.ItemNameLabel", "AttCanvs.LvLabel1", "AttCanvs.LvLabel2", "InfoCanvs1.TipLabel"})
        panel.SetText(label, "");
    panel.FillList("AttCanvs.AttListBox", 0, [](Controls, int) {});
    panel.SetVisible("InfoCanvs2", false);
    panel.SetVisible("UpgInfoCanvs.CostMaterialCanvas", false);
    Enable(panel.In("UpgInfoCanvs.BtnUpgrade"), false);
}

// Compares the jewel with its next level and decides whether it can be strengthened. Three
// outcomes are possible: top level reached, shrine level too low, or a cost to pay, shown in the
// colour PriceColor gives for affordable or not. An unknown jewel empties the panel.
void HeroEquipmentFrame::_loadTopCanvasInfo(int jewelId, int heroId) {
    const T_EquipmentProperty* jewel = JewelOf(jewelId);
    if (!jewel) return _clearTopCanvas();
    const Player& player = *GetMainPlayer();
    const Controls panel = ui().In(kPanel);
    auto* head = panel.FindOptional<D_HeroHeadItem>("HeroCanvs.HeadCanvs");
    const Hero* wearer = heroId > 0 ? player.GetHeroById(static_cast<uint32_t>(heroId)) : nullptr;
    ShowHead(head, wearer);
    if (head) {
        head->SetStarCanvasVisible(wearer != nullptr);
        head->SetTouchEnable(wearer != nullptr);
        // _wearerClick takes the hero from m_upgradeSelected; the touch setting above keeps the
        // head from being tapped when nobody wears the jewel.
        head->setTag(heroId);
    }
    panel.SetVisible("HeroCanvs.NumCanvs", wearer != nullptr);
    if (wearer) panel.SetText("HeroCanvs.NumCanvs.Label", Format("%d/4", player.GetHeroBindJewlryNum(heroId)));

    const T_EquipmentProperty* next = JewelOf(jewel->NextlevelID);
    panel.SetImage("EquItem.IconImg", jewel->GetIcon());
    panel.SetImage("EquItem.QualityImg", JewelQualityFrame(jewel->Quality));
    panel.SetTextId("AttCanvs.ItemNameLabel", jewel->NameID);
    const int level = jewel->Enhancedlevel;
    // Without a next jewel both levels are equal, and that equality is the sign of the top level
    // in the tests below.
    const int nextLevel = next ? next->Enhancedlevel : level;
    panel.SetText("AttCanvs.LvLabel1", LevelText(level));
    panel.SetText("AttCanvs.LvLabel2", LevelText(nextLevel));
    _loadEquiAttrib(panel.In("AttCanvs.AttListBox"), *jewel, next);

    // The shrine must have reached the level aimed at, not the current one. A level 4 jewel that
    // becomes level 5 is held back by a shrine of level 4, and the panel then shows InfoCanvs2
    // with its link to the shrine.
    const bool shrineAllows = player.GetHeroShrineLevel() >= nextLevel;
    const bool affordable = next && player.GetSteelClip() >= jewel->Consume;
    panel.SetVisible("InfoCanvs1", nextLevel == level || shrineAllows);
    if (nextLevel == level) {
        panel.SetVisible("InfoCanvs2", false);
        panel.SetVisible("UpgInfoCanvs.CostMaterialCanvas", false);
        panel.SetTextId("InfoCanvs1.TipLabel", kTopLevel);
    } else if (!shrineAllows) {
        panel.SetVisible("InfoCanvs2", true);
        panel.SetVisible("UpgInfoCanvs.CostMaterialCanvas", false);
    } else {
        panel.SetVisible("InfoCanvs2", false);
        panel.SetTextId("InfoCanvs1.TipLabel", kNeeds);
        panel.SetVisible("UpgInfoCanvs.CostMaterialCanvas", true);
        panel.SetText("UpgInfoCanvs.CostMaterialCanvas.Label", Format("%d", Grouped{jewel->Consume}));
        panel.SetColor("UpgInfoCanvs.CostMaterialCanvas.Label", PriceColor(affordable));
    }
    Enable(panel.In("UpgInfoCanvs.BtnUpgrade"), next && nextLevel != level && affordable && shrineAllows);
}

void HeroEquipmentFrame::_upgradeClick() {
    PlayClick();
    if (!m_upgradeSelected) return;
    const SJewelrySortMeta selected = *m_upgradeSelected;
    const T_EquipmentProperty* jewel = JewelOf(selected.jewelId);
    if (!jewel) return;
    // Strengthening one of a stack leaves the rest in place and adds a jewel with another id, so
    // the bag needs room for it. From a stack of 3, two stay and one becomes NextlevelID. A worn
    // jewel or a stack of one needs no such check.
    if (selected.heroId == 0 && selected.count > 1 && !GetMainPlayer()->CheckCanInsertJewelry(jewel->NextlevelID, 1))
        return Toast(kBagFull);
    // Greyed before the request goes out, so a second tap can't send it twice. _loadTopCanvasInfo
    // decides the button's state anew when a jewel is next selected.
    Enable(ui().In(kPanel).In("UpgInfoCanvs.BtnUpgrade"), false);
    RequestJewelryStrengh(selected.heroId, selected.jewelId);
}

void HeroEquipmentFrame::_wearerClick() {
    PlayClick();
    if (!m_upgradeSelected || m_upgradeSelected->heroId <= 0) return;
    // Copied to a local so that the id doesn't depend on the selection once the screen has closed.
    const int heroId = m_upgradeSelected->heroId;
    m_owner = nullptr;
    Close();
    HeroEquipmentDetailFrame::Instance()->Show(heroId);
}

void HeroEquipmentFrame::_shrineClick() {
    PlayClick();
    m_owner = nullptr;
    Close();
    HeroShrineFrame::Instance()->ShowMain();
}

// ---- Tab 2: the bag

void HeroEquipmentFrame::_loadBagEquilist(int quality) {
    m_cells.clear();
    const Player& player = *GetMainPlayer();
    JewelryLists lists;
    for (const JewelryInfo& held : player.GetJewelryInfoVector()) {
        const T_EquipmentProperty* jewel = JewelOf(held.jewelId);
        if (jewel && (quality == -1 || jewel->Quality == quality))
            FillJewwlryVector(jewel->Quality, {held.jewelId, held.count, jewel->Enhancedlevel, 0}, lists);
    }
    std::vector<SJewelrySortMeta> entries;
    MergeAndSortJewelry(entries, lists, true);
    _writeBagCount();
    // Empty and purchase cells appear only in the unfiltered view. With 7 stacks and 20 open
    // cells, 13 empty ones are added, and one purchase cell if the bag can still grow; the 21
    // entries take (21 + 3) / 4 = 6 rows.
    if (quality == -1) {
        const int open = player.GetJewelryGridNum();
        while (static_cast<int>(entries.size()) < open) entries.push_back({kEmptyCell});
        if (open < player.GetJewelryGridMaxNum()) entries.push_back({kBuyCells});
    }
    const int rows = (static_cast<int>(entries.size()) + 3) / 4;
    ui().FillList(kBagList, rows, [&](Controls row, int index) {
        row.Root()->setTag(index);
        for (int column = 0; column < 4; ++column) {
            const std::string name = Format("ItemCanvas_%d", column + 1);
            const size_t at = static_cast<size_t>(index * 4 + column);
            row.SetVisible(name, at < entries.size());
            if (at >= entries.size()) continue;
            OverShade(row.OnClick(name, this, &HeroEquipmentFrame::_bagCellClick));
            _initEquiItemData(row.In(name), entries[at]);
            // Has to follow _initEquiItemData, which switches the mark off. The test for a
            // positive id keeps empty cells unmarked when m_bagSelected is 0.
            row.In(name).SetVisible("CheckImg", entries[at].jewelId > 0 && entries[at].jewelId == m_bagSelected);
        }
    });
}

void HeroEquipmentFrame::_selectFirstBagJewel() {
    for (D_Control* cell : CellsOf(ui(), kBagList, {"ItemCanvas_1", "ItemCanvas_2", "ItemCanvas_3", "ItemCanvas_4"})) {
        // Empty cells have tag 0 and the purchase cell -2, so this test finds real jewels and
        // never opens a purchase by itself.
        if (cell->getTag() > 0) return _bagCellClick(cell);
    }
    _clearBagDetail();
}

void HeroEquipmentFrame::_bagFilterClick(D_Control* button) {
    PlayClick();
    static constexpr int kNext[] = {4, -1, 1, 2, 3};  // after -1, 1, 2, 3 and 4: -1, 4, 3, 2, 1, -1
    // Maps the current filter to its place in kNext: -1 takes place 0 and becomes 4, 4 becomes 3,
    // and 1 becomes -1. The clamp keeps an unexpected tag inside the table.
    const int at = button->getTag() == -1 ? 0 : std::clamp(button->getTag(), 1, 4);
    const int filter = kNext[at];
    button->setTag(filter);
    m_bagFilter = filter;
    ui().In(kBagPage).SetImage("FilterBtn.ImgBkg",
                               Format("ui/res/equipment/equitag_%d.png", filter == -1 ? 0 : filter));
    m_bagSelected = 0;
    _loadBagEquilist(filter);
    _selectFirstBagJewel();
}

// Serves taps and also calls from the code that restores a selection, so an ordinary jewel plays
// no click sound here. Null clears the details, the purchase cell opens a payment, and an empty
// cell is ignored.
void HeroEquipmentFrame::_bagCellClick(D_Control* cell) {
    if (!cell) return _clearBagDetail();
    const int tag = cell->getTag();
    if (tag == kBuyCells) {
        PlayClick();
        const Player& player = *GetMainPlayer();
        // Offers five cells, or fewer when the limit is near, at a fifth of Unlock each. With 48
        // of 50 cells open and an Unlock of 100, that is 2 cells for 2 * 20 = 40.
        const int count = std::min(kCellsPerPurchase, player.GetJewelryGridMaxNum() - player.GetJewelryGridNum());
        const int price = count * (StaticDB::Instance()->GetForgeSettings().Unlock / kCellsPerPurchase);
        PayAlertFrame::DoPay(E_PayInfoType::Credit, price, E_PayAlertType::AddJewelryGrid, {count}, this, true, true);
        return;
    }
    if (tag <= 0) return;
    // The old mark goes before the new one is set. If the selected cell is tapped again both are
    // the same control, and the other order would leave it unmarked.
    if (D_Control* previous = _findCell(kBagList, m_bagSelected, 0)) Controls(previous).SetVisible("CheckImg", false);
    Controls(cell).SetVisible("CheckImg", true);
    _loadBagItemDetail(tag);
}

void HeroEquipmentFrame::_clearBagDetail() {
    m_bagSelected = 0;
    m_sellHeld = 0;
    const Controls detail = ui().In(kDetail);
    for (const char* label : {"ItemCanvas.NameLabel", "ItemCanvas.LvLabel", "ItemCanvas.NumLabel"})
        detail.SetText(label, "");
    detail.FillList("AttCanvas.AttListBox", 0, [](Controls, int) {});
    detail.SetVisible("ItemCanvas.IconImg", false);
    detail.SetImage("ItemCanvas.QualityImg", "");
    detail.SetVisible("MaterialCanvas.ValueCanvas", false);
    Enable(detail.In("BtnUpgrade"), false);
    Enable(detail.In("BtnSell"), false);
}

// Shows a jewel held in the bag and makes it the selected one. An unknown id or an empty stack
// returns before anything changes. m_sellHeld is set here too and becomes the upper limit of the
// sale dialog.
void HeroEquipmentFrame::_loadBagItemDetail(int jewelId) {
    const T_EquipmentProperty* jewel = JewelOf(jewelId);
    const int held = HeldInBag(jewelId);
    if (!jewel || held < 1) return;
    m_bagSelected = jewelId;
    m_sellHeld = held;
    const Controls detail = ui().In(kDetail);
    const Player& player = *GetMainPlayer();
    _loadEquiAttrib(detail.In("AttCanvas.AttListBox"), *jewel, nullptr);
    detail.SetVisible("ItemCanvas.IconImg", true);
    detail.SetImage("ItemCanvas.IconImg", jewel->GetIcon());
    detail.SetImage("ItemCanvas.QualityImg", JewelQualityFrame(jewel->Quality));
    detail.SetTextId("ItemCanvas.NameLabel", jewel->NameID);
    detail.SetText("ItemCanvas.LvLabel", LevelText(jewel->Enhancedlevel));
    detail.SetText("ItemCanvas.NumLabel", Format("%d", held));
    const Controls value = detail.In("MaterialCanvas.ValueCanvas");
    const Controls total = detail.In("TotalMaterialCanvas");
    value.SetVisible("", jewel->Sellbluecrystal != 0 || jewel->Sell != 0);
    // Blue essence takes precedence when a record has both prices; _showGain and _updateSellCount
    // choose the same way and must stay in step. The tag set on the total records which currency
    // it shows.
    if (jewel->Sellbluecrystal != 0) {
        value.SetCount("Label", jewel->Sellbluecrystal);
        value.SetImage("IconImg", kBlueEssenceIcon);
        total.SetImage("IconImg", kBlueEssenceIcon);
        total.SetCount("Label", player.GetBlueEssence());
        total.SetTag("Label", kEssenceTag);
    } else if (jewel->Sell != 0) {
        value.SetCount("Label", jewel->Sell);
        value.SetImage("IconImg", kSteelIcon);
        total.SetImage("IconImg", kSteelIcon);
        total.SetText("Label", Format("%d", Grouped{player.GetSteelClip()}));
        total.SetTag("Label", kSteelTag);
    }
    Enable(detail.In("BtnUpgrade"), true);
    Enable(detail.In("BtnSell"), true);
}

void HeroEquipmentFrame::_bagUpgradeClick() {
    PlayClick();
    const int jewelId = m_bagSelected;
    if (jewelId <= 0) return;
    // Switching tabs comes first: it shows all qualities, so the jewel can't be filtered out, and
    // it makes CheckCurrpageEquiListItem search the strengthening list. Hero id 0 picks the copy
    // in the bag, not one that is worn.
    ChangeTab(Upgrade);
    CheckCurrpageEquiListItem(jewelId, 0);
}

void HeroEquipmentFrame::_sellClick() {
    PlayClick();
    if (m_bagSelected > 0 && JewelOf(m_bagSelected)) _openSell();
}

void HeroEquipmentFrame::_showGain(int jewelId, int count) {
    const T_EquipmentProperty* jewel = JewelOf(jewelId);
    if (!jewel) return;
    const bool inEssence = jewel->Sellbluecrystal != 0;
    // Unit price times number sold: 3 jewels at 20 each fly up as +60.
    const int amount = (inEssence ? jewel->Sellbluecrystal : jewel->Sell) * count;
    D_Control* label = ui().In(kDetail).Find("TotalMaterialCanvas.Label2");
    if (!label) return;
    ui().In(kDetail).SetText("TotalMaterialCanvas.Label2", SignedFigure("+%d", Grouped{amount}));
    // The tip names its resources by kind; steel clips have none, and the flying gain tells of them.
    if (inEssence) ItemInfoAlertFrame::Instance()->ShowGetTip(kBlueEssenceGain, amount, this);
    Fly(label);
}

// ---- The sale dialog and the help

void HeroEquipmentFrame::_openSell() {
    const T_EquipmentProperty* jewel = JewelOf(m_bagSelected);
    if (!jewel) return;
    ui().SetVisible("ShadeBg", true);
    ui().SetVisible(kPop, true);
    // The dialog keeps the jewel id in its own tag, and the price display and the confirmation
    // read it from there, not from the selection behind the dialog.
    ui().Find(kPop)->setTag(m_bagSelected);
    m_sellCount = 1;
    const Controls main = ui().In(kPop).In("CanvasMain");
    main.SetTextId("NameLabel", jewel->NameID);
    main.SetImage("ItemCanvas.IconImg", jewel->GetIcon());
    main.SetImage("ItemCanvas.QualityImg", JewelQualityFrame(jewel->Quality));
    _updateSellCount();
}

// Redraws the dialog from m_sellCount, which the callers keep between 1 and the number held. Minus
// is off at 1, plus and max are off at the limit, and a jewel without a price hides the proceeds.
void HeroEquipmentFrame::_updateSellCount() {
    const Controls main = ui().In(kPop).In("CanvasMain");
    const bool more = m_sellCount < m_sellHeld;
    Enable(main.In("minusBtn"), m_sellCount > 1);
    Enable(main.In("plusBtn"), more);
    Enable(main.In("tomaxBtn"), more);
    main.SetGray("minusBtn", m_sellCount <= 1);
    main.SetGray("plusBtn", !more);
    main.SetGray("tomaxBtn", !more);
    main.SetText("haveNum", Format("%d", m_sellCount));
    const T_EquipmentProperty* jewel = JewelOf(ui().Find(kPop)->getTag());
    const int each = !jewel ? 0 : jewel->Sellbluecrystal != 0 ? jewel->Sellbluecrystal : jewel->Sell;
    main.SetVisible("ValueCanvs", each != 0);
    if (each == 0) return;
    // Widened to 64 bits before multiplying, because a high price times a large stack can pass the
    // int limit: 50000 * 50000 is 2.5 billion.
    main.SetCount("ValueCanvs.NumLabel", int64_t{each} * m_sellCount);
    main.SetImage("ValueCanvs.ProduceImage", jewel->Sellbluecrystal != 0 ? kBlueEssenceIcon : kSteelIcon);
}

void HeroEquipmentFrame::_minusClick() {
    PlayClick();
    if (m_sellCount > 1) --m_sellCount;
    _updateSellCount();
}

void HeroEquipmentFrame::_plusClick() {
    PlayClick();
    if (m_sellCount < m_sellHeld) ++m_sellCount;
    _updateSellCount();
}

void HeroEquipmentFrame::_toMaxClick() {
    PlayClick();
    // At least 1, so the count stays valid even if m_sellHeld has been cleared to 0.
    m_sellCount = std::max(m_sellHeld, 1);
    _updateSellCount();
}

void HeroEquipmentFrame::_confirmSellClick() {
    PlayClick();
    const int jewelId = ui().Find(kPop)->getTag();
    _closePops();
    // _closePops changes visibility alone, so m_sellCount still holds the chosen number here.
    if (jewelId >= 1) RequestJewelrySell(jewelId, m_sellCount);
}

// The sale dialog and the help share one shade, so all three are hidden together; this also serves
// as the handler for a tap on the shade.
void HeroEquipmentFrame::_closePops() {
    for (const char* pop : {"ShadeBg", kPop, kHelpPop}) ui().SetVisible(pop, false);
}

void HeroEquipmentFrame::_helpClick() {
    PlayClick();
    ui().SetVisible("ShadeBg", true);
    ui().SetVisible(kHelpPop, true);
}
