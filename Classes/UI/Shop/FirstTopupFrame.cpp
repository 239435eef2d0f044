/*
 * Shows the contents of the first-purchase pack and one button whose text and action depend on two
 * facts: whether the purchase is recorded for the player and whether the building kItemHouse
 * stands. _initData rebuilds the window each time: it loads the pack's lines once into m_gifts,
 * picks the button's text, then fills rows of cells and notes in m_cells what each cell holds. A
 * tap on a cell finds its entry by the control's tag and opens the shared pop-up as either a hero
 * or an item. The back key closes that pop-up first, and on a second press leads to the internal
 * activity window.
 */
#include "UI/Shop/FirstTopupFrame.h"

#include <tinyxml.h>

#include "App/Format.h"
#include "App/Globals.h"
#include "Data/Records/Building.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Item.h"
#include "Data/Records/Reward.h"
#include "Data/Records/Skill.h"
#include "Data/StaticDB.h"
#include "Data/TableRegistry.h"
#include "Data/TableRow.h"
#include "Model/Player.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/GiftItemCell.h"
#include "UI/Shop/InternalActivityFrame.h"
#include "UI/Shop/ShopFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/D_Label.h"
#include "UIKit/FrameManager.h"
#include "UIKit/PopIn.h"

namespace {

// One key for three things: the player's reward status, the reward record that names the pack, and
// the claim request. They must stay the same number, or the window would show one reward and claim
// another.
constexpr uint8_t kFirstPurchase = 2;
// _hasTopup compares for equality, so a reward status other than 1 brings back the buy button.
constexpr int kBought = 1;
constexpr TextId kTitle{713};
constexpr TextId kAbout1{714};
constexpr TextId kAbout2{715};
constexpr TextId kBuy{720};
constexpr TextId kClaim{721};
constexpr TextId kBuild{722};
constexpr TextId kBuildFirst{723};
constexpr TextId kHeld{42026};
constexpr TextId kHeroTitle{51};
constexpr int kGemsTab = 4;
// Bound to the layout: a row template holds the cells ItemCanvs1 to ItemCanvs3, and both the row
// count and the cell names are worked out from this number.
constexpr int kCellsOnARow = 3;
constexpr int kItemCellFlags = 7;

constexpr const char* kList = "CanvasReward.ListBoxReward";
constexpr const char* kPop = kGiftItemPop;
constexpr const char* kRow = "ListRow";

// The picture of a pack line by what it gives; none for a kind that the screen does not show.
std::string PictureOf(const T_GiftInfo::Line& line) {
    // There is no default branch: a kind without a case falls through to the check for 10 below. A
    // hero gets no picture because its cell draws a head instead.
    switch (line.kind) {
        case GiftContent::Money: return "ui/res/money.png";
        case GiftContent::Crystal: return "ui/res/crystal.png";
        case GiftContent::Honor: return "ui/res/main/main_honor.png";
        case GiftContent::HeroClips: return "ui/res/hero_clip.png";
        case GiftContent::Hero: return "";
        case GiftContent::Item: {
            const T_ItemInfo* item = StaticDB::Instance()->GetItemDBInfo(line.itemId);
            return item ? item->GetIcon() : "";
        }
        case GiftContent::MeritWealth: return "ui/res/itemshop/exploit.png";
        case GiftContent::BlueEssence: return "ui/res/blueCrystal.png";
        case GiftContent::RedEssence: return "ui/res/redCrystal.png";
    }
    return static_cast<int>(line.kind) == 10 ? "ui/res/smain/SpExp.png" : "";
}

// A line outside 1 to 10 gets no cell, so its place in the row stays blank. A new kind of content
// has to be let in here as well as given a picture in PictureOf.
bool Shown(const T_GiftInfo::Line& line) {
    const int kind = static_cast<int>(line.kind);
    return kind >= 1 && kind <= 10;
}

}  // namespace

FirstTopupFrame* g_pFirstTopupFrame = nullptr;

FirstTopupFrame* FirstTopupFrame::Instance() {
    return GlobalFrame(g_pFirstTopupFrame);
}

FirstTopupFrame::FirstTopupFrame() : FormBase("FistTopup.xml", {.centered = true, .mutex = true}) {}

void FirstTopupFrame::Refresh() {
    if (IsShow()) _initData();
}

void FirstTopupFrame::_initUI() {
    FormBase::_initUI();
    if (!m_pFrame) return;
    BindGiftItemPop(ui(), this, &FirstTopupFrame::_closePopInfo);
    ui().OnClick("SubMitCanvas", this, &FirstTopupFrame::_submitBtnClicked);
    if (D_Control* back = ui().OnClick("BackImg", this, &FirstTopupFrame::_goShowInternalActivity))
        back->SetEvtPriority(TouchPriority::kButton);
}

void FirstTopupFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    ui().In("DesptCanvs").SetTextId("Despt1", kAbout1);
    ui().In("DesptCanvs").SetTextId("Despt2", kAbout2);
    ui().In(kPop).SetTextId("CanvasMain.ShowNumLabel", kHeld);
}

bool FirstTopupFrame::_hasTopup() const {
    return GetMainPlayer()->GetRewardStatus(kFirstPurchase) == kBought;
}

bool FirstTopupFrame::_hasBuilding() const {
    return GetMainPlayer()->GetBuildingNumByID(kItemHouse) > 0;
}

// Reads the pack's lines on the first successful call and keeps them; later calls return at once,
// whatever id they pass. If the pack's item record is not found, m_gifts stays empty and the next
// call tries again.
void FirstTopupFrame::_lazyInitGiftInfo(int packItemId) {
    if (!m_gifts.empty()) return;
    const T_ItemInfo* pack = StaticDB::Instance()->GetItemDBInfo(static_cast<uint16_t>(packItemId));
    if (!pack) return;
    const XmlDocumentPtr document = OpenDataFile("zt_data/ZTgift.xml");
    for (const TableRow& row : TableRow(document.get()).rows()) {
        // The search does not stop at the first match, so rows that share the pack's GiftId add
        // their lines to the same list, in file order.
        if (row.number("GiftId") != pack->GiftId) continue;
        for (const TableRow& line : row.rows()) {
            const GiftContent kind{line.number("GiftType")};
            // A hero line keeps its hero id in the field that holds the item id for other kinds,
            // so readers must look at the kind before they use it.
            m_gifts.push_back({kind, kind == GiftContent::Hero ? line["HeroId"] : line["ItemId"], line["Num"]});
        }
    }
}

void FirstTopupFrame::_initData() {
    _closePopInfo(nullptr);
    // The old rows go before the early return below, so a window without pack data shows an empty
    // list rather than the last one.
    ui().FillList(kList, 0, [](Controls, int) {}, {.templateName = kRow});
    const T_CashRewardInfo* reward = StaticDB::Instance()->GetCashRewardInfo(kFirstPurchase);
    if (reward) _lazyInitGiftInfo(reward->ItemId);
    if (m_gifts.empty()) return;
    // Hidden for every state first; only the state "bought, but no building yet" shows it again.
    ui().SetVisible("TipLabel", false);
    if (!_hasTopup()) {
        ui().SetTextId("SubMitCanvas.Label", kBuy);
    } else if (_hasBuilding()) {
        ui().SetTextId("SubMitCanvas.Label", kClaim);
    } else {
        ui().SetTextId("SubMitCanvas.Label", kBuild);
        ui().SetVisible("TipLabel", true);
        ui().SetTextId("TipLabel", kBuildFirst);
    }
    m_cells.clear();
    // Rounds up, so that a part-filled row still counts: 7 gifts give (7 + 2) / 3 = 3 rows, the
    // last with one cell in use.
    const int rows = static_cast<int>((m_gifts.size() + kCellsOnARow - 1) / kCellsOnARow);
    size_t next = 0;
    int filled = 0;
    ui().FillList(kList, rows,
                  [&](Controls row, int) {
                      for (int place = 1; place <= kCellsOnARow; ++place) {
                          const Controls cell = row.In(Format("ItemCanvs%d", place));
                          // Each cell starts hidden, which keeps the places after the last gift
                          // blank.
                          cell.SetVisible("", false);
                          if (next >= m_gifts.size()) continue;
                          const T_GiftInfo::Line& line = m_gifts[next++];
                          // The line has already been taken by next++, but filled has not moved.
                          // If the second of three lines is skipped, place 2 stays blank and the
                          // third line sits in place 3 with tag 1.
                          if (!Shown(line)) continue;
                          cell.SetVisible("", true);
                          // The tag is the key into m_cells, so it has to be the value that filled
                          // has when the entry is stored below, before it goes up.
                          cell.Root()->setTag(filled);
                          cell.OnClick("", this, &FirstTopupFrame::_goShowItemInfo);
                          const T_HeroInfo* hero =
                              line.kind == GiftContent::Hero ? StaticDB::Instance()->GetHeroInfo(line.itemId) : nullptr;
                          cell.SetVisible("ItemCanvs", !hero);
                          cell.SetVisible("HeroCanvs", hero != nullptr);
                          if (hero) {
                              m_cells[filled] = {line.itemId, 0};
                              if (auto* head = cell.Find<D_HeroHeadItem>("HeroCanvs.HeroHead")) head->SetHeroInfo(hero);
                              cell.SetText("HeroCanvs.NumLabel", Format("%d", Grouped{line.number}));
                          } else {
                              m_cells[filled] = {0, line.itemId};
                              cell.SetImage("ItemCanvs.Icon", PictureOf(line));
                              cell.SetText("ItemCanvs.NumLabel", Format("%d", Grouped{line.number}));
                          }
                          ++filled;
                      }
                  },
                  {.templateName = kRow});
}

void FirstTopupFrame::_submitBtnClicked(D_Control*) {
    // Claiming needs both conditions. With the purchase but no building the button leads to the
    // building's card; without the purchase it leads to the gems tab, even if the building already
    // stands.
    if (_hasTopup() && _hasBuilding()) return GetMainPlayer()->GainCashReward(kFirstPurchase);
    PlayClick();
    // The Trading Post's own card, scrolled into view, as the line above the button names it.
    if (_hasTopup()) return ShopFrame::Instance()->ShowBuilding(kItemHouse);
    ShopFrame::Instance()->Show(kGemsTab);
}

void FirstTopupFrame::_goShowItemInfo(D_Control* cell) {
    // While the pop-up is open, a tap on a cell only closes it; a second tap is needed to see
    // another gift.
    if (ui().Find(kPop)->isVisible()) return _closePopInfo(nullptr);
    const auto found = cell ? m_cells.find(cell->getTag()) : m_cells.end();
    if (found == m_cells.end()) return;
    const auto [heroId, itemId] = found->second;
    // Hero ids count from 1, so a 0 in the first half of the pair means that the second half is an
    // item id.
    heroId >= 1 ? _goShowHero(heroId) : _goShowItem(itemId);
}

void FirstTopupFrame::_showPop() {
    RaisePop(ui().Find("ShadeBg"), ui().Find(kPop));
}

void FirstTopupFrame::_goShowHero(int heroId) {
    const T_HeroInfo* hero = StaticDB::Instance()->GetHeroInfo(static_cast<uint16_t>(heroId));
    // The record is looked up before the pop-up is raised, so an unknown id opens nothing.
    if (!hero) return;
    _showPop();
    const Controls main = ui().In(kPop).In("CanvasMain");
    // Heroes and items share one pop-up, so the parts meant for an item are hidden before the
    // hero's are shown.
    for (const char* path : {"CanvasItem", "NameLabel", "TipLabel"}) main.SetVisible(path, false);
    main.SetVisible("HeroHead", true);
    main.SetVisible("HeroTipLabel", true);
    if (auto* head = main.Find<D_HeroHeadItem>("HeroHead")) {
        head->SetHeroInfo(hero);
        head->SetLevel(1);
        head->SetStarCanvasVisible(true);
        head->SetCareerCanvasVisible(true);
        head->SetLevelCanvasVisible(true);
    }
    ui().In(kPop).SetTextId("TitleLabel", kHeroTitle);
    if (const T_SkillInfo* skill = StaticDB::Instance()->GetSkillInfo(hero->Skill1, 1))
        main.SetTextId("HeroTipLabel", skill->TextId);
    _showNumber(false);
}

void FirstTopupFrame::_goShowItem(int itemId) {
    const T_ItemInfo* item = StaticDB::Instance()->GetItemDBInfo(static_cast<uint16_t>(itemId));
    if (!item) return;
    _showPop();
    FillGiftItemPop(ui().In(kPop), *item, kItemCellFlags);
    _showNumber(true);
}

// The count labels make sense for items alone. Both ways of opening the pop-up call this, since
// each may follow the other and would inherit its labels.
void FirstTopupFrame::_showNumber(bool shown) {
    const Controls main = ui().In(kPop).In("CanvasMain");
    for (const char* path : {"ShowNumLabel", "haveNum", "MaxNum"}) main.SetVisible(path, shown);
}

void FirstTopupFrame::_closePopInfo(D_Control*) {
    // _doClose and _initData come through here too, so the call must be harmless when the layout
    // has not been built.
    if (m_pFrame) CloseGiftItemPop(ui(), "ShadeBg");
}

void FirstTopupFrame::_goShowInternalActivity(D_Control*) {
    Close(true);
    InternalActivityFrame::Instance()->Show(false, false);
}

// Steps back one level at a time: an open pop-up is closed and the window stays; without one, the
// window gives way to the internal activity window. The base class decides only when this window
// is not showing.
bool FirstTopupFrame::onBackMenuClick() {
    if (const D_Control* pop = m_pFrame ? ui().FindOptional(kPop) : nullptr; pop && pop->isVisible()) {
        _closePopInfo(nullptr);
        return true;
    }
    if (IsShow()) {
        _goShowInternalActivity(nullptr);
        return true;
    }
    return FormBase::onBackMenuClick();
}

void FirstTopupFrame::_closeClickEvt(D_Control* sender) {
    FormBase::_closeClickEvt(sender);
    if (GameFrame::m_pThis) GameFrame::m_pThis->RefreshTipBtn(false);
}

void FirstTopupFrame::_doClose() {
    // The pop-up and its shade are put away before the base class closes the form, so the next
    // opening does not start with them raised.
    _closePopInfo(nullptr);
    FormBase::_doClose();
    if (GameFrame::m_pThis) GameFrame::m_pThis->UpdateInteralActivityTipVisible();
}
