/*
 * Draws one form with two pages: the main page with the buff on offer and the slots of buffs the
 * guild holds, and a detail page for one held buff. Show keeps the guild house, fills the form
 * from what the player object already holds and then requests the offer; Refresh redraws from that
 * same player data. The building's level record sets both the total room and the number of open
 * slots. A slot's tag carries its buff id from _initData to _infoClickEvt, and _showPage switches
 * between the pages.
 */
#include "UI/City/BuyBuffFrame.h"

#include <iterator>
#include <ranges>

#include "App/Format.h"
#include "App/Globals.h"
#include "Data/Records/Building.h"
#include "Data/Records/Guild.h"
#include "Data/StaticDB.h"
#include "Guide/StepManager.h"
#include "Model/Gates.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/GameObjectManager.h"
#include "Model/Player.h"
#include "Model/Player/GuildBuffs.h"
#include "Net/NetCenter/Guild.h"
#include "UI/City/GameFrame.h"
#include "UI/Guide/GuideFrameConsortiaBuff.h"
#include "UI/Guild/MyConsortiaFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/Prices.h"

namespace {

constexpr TextId kLevel{197};
// What the space counts: "Capacity" alone, beside the bag's picture, did not say that it is room for buffs.
constexpr TextId kBuffRoom{175150};
constexpr TextId kGuild{36000};
constexpr TextId kLootBonus{36116};
constexpr TextId kLessDamage{36117};
constexpr TextId kTooPoor{36127};
constexpr TextId kSoldOut{36128};
constexpr TextId kBuffsTab{36134};
constexpr TextId kResearchTab{36135};
constexpr TextId kLeadersOnly{36137};
constexpr TextId kOnSale{36141};
constexpr TextId kNothingOnSale{36152};
constexpr TextId kWealth{36154};
constexpr TextId kNoRoom{36158};
constexpr TextId kNeverOpens{36160};
constexpr TextId kEmptySlot{171200};

constexpr const char* kSlotPaths[] = {"CanvasMain.CanvasItems.CanvasItem_1", "CanvasMain.CanvasItems.CanvasItem_2",
                                      "CanvasMain.CanvasItems.CanvasItem_3"};
constexpr int kSlots = std::ssize(kSlotPaths);
constexpr int kRedrawOffer = 1;
constexpr int kMemberCharge = 1;
constexpr int kShopTab = 1;
constexpr int kLeadersTab = 2;  // the guild's research, for its leaders alone
constexpr engine::Color3 kSecondTabColour(255, 241, 203);
constexpr const char* kOffer = "CanvasMain.CanvasTop";
constexpr const char* kDetail = "CanvasInfo.CanvsTop";

Player& Me() {
    return *GetMainPlayer();
}

// Ids of 0 or less mean no buff and skip the lookup, so callers test one pointer for both "none"
// and "no such record".
const T_BuffInfo* BuffInfo(int buffId) {
    return buffId > 0 ? StaticDB::Instance()->GetBuffInfo(buffId) : nullptr;
}

// Slots count from 1.
const char* SlotPath(int slot) {
    // The slot must lie between 1 and kSlots, as nothing checks it here.
    return kSlotPaths[slot - 1];
}

void ShowTab(Controls tab, bool chosen) {
    tab.SetVisible("ImgSelected", chosen);
    tab.SetVisible("Img", !chosen);
}

}  // namespace

BuyBuffFrame* g_pBuyBuffFrame = nullptr;

BuyBuffFrame* BuyBuffFrame::Instance() {
    return GlobalFrame(g_pBuyBuffFrame);
}

BuyBuffFrame::BuyBuffFrame() : FormBase("BuyBuffFrame.xml", {.centered = true, .mutex = true}) {}

void BuyBuffFrame::Show(Building* guildHouse) {
    m_building = guildHouse;
    // An open form is refilled in place. The main page is then chosen explicitly, since a detail
    // page may still be up from before.
    IsShow() ? _initData() : Show();
    _showPage(false);
    RequestBuyBufferInfo();
    StepManager::Instance()->CheckGuideByFormShow(GuideFrameConsortiaBuff::Instance());
}

void BuyBuffFrame::Refresh(int what) {
    if (!IsShow()) return;
    what == kRedrawOffer ? _initBuyBufferInfo() : _initData();
}

static const T_BuildLvlInfo* LevelRecord(const Building* building) {
    return building ? building->GetLvlInfo() : nullptr;
}

int BuyBuffFrame::_space() const {
    // The stored pointer can outlive the building, so the manager is asked before it is
    // dereferenced. A building that is gone gives a space of 0, and _buyClickEvt then refuses with
    // kNoRoom.
    const Building* building = GameObjectManager::Instance()->IsAlive(m_building) ? m_building : nullptr;
    const T_BuildLvlInfo* level = LevelRecord(building);
    return level ? level->Soldiers_Total_Number : 0;
}

int BuyBuffFrame::_heldTotal() const {
    int total = 0;
    // Counts every entry, including kinds that have no slot on the form or no buff record.
    for (const T_ConsortiaBufNumInfo& held : std::views::values(Me().GetGuildBuffs().held)) total += held.count;
    return total;
}

bool BuyBuffFrame::onBackMenuClick() {
    D_Control* back = ui().Find("BackImg");
    // BackImg is visible on the detail page alone, so it tells which page is up. There the back
    // key returns to the main page; on the main page the base class handles it.
    if (back && back->isVisible()) {
        _backClickEvt();
        return true;
    }
    return FormBase::onBackMenuClick();
}

// ---- Set-up

void BuyBuffFrame::_initUI() {
    FormBase::_initUI();
    OverShade(ui().OnClick("BackImg", this, &BuyBuffFrame::_backClickEvt));
    OverShade(ui().OnClick("CanvasTab_1", this, &BuyBuffFrame::_tabClickEvt, kShopTab));
    OverShade(ui().OnClick("CanvasTab_2", this, &BuyBuffFrame::_tabClickEvt, kLeadersTab));
    ui().SetVisible("CanvasTab_2", false);
    ShowTab(ui().In("CanvasTab_1"), true);
    ShowTab(ui().In("CanvasTab_2"), false);
    OverShade(ui().In(kOffer).OnClick("BuyCanvs", this, &BuyBuffFrame::_buyClickEvt));
    OverShade(ui().In(kOffer).OnClick("ReturnCanvs", this, &BuyBuffFrame::_returnClickEvt));
    for (int slot = 1; slot <= kSlots; ++slot)
        OverShade(ui().In(SlotPath(slot)).OnClick("InfoImg", this, &BuyBuffFrame::_infoClickEvt));
}

void BuyBuffFrame::_setText() {
    FormBase::_setText();
    const Controls offer = ui().In(kOffer);
    offer.SetTextId("NumCanvas.Name", kOnSale);
    offer.SetTextId("SpaceCanvas.Name", kBuffRoom);
    offer.SetTextId("WealthCanvas.Name", kWealth);
    offer.SetTextId("ReturnCanvs.Label", kGuild);
    offer.SetTextId("LabelTip", kNothingOnSale);
    ui().SetTextId("CanvasTab_1.Label", kBuffsTab);
    ui().SetTextId("CanvasTab_2.Label", kResearchTab);
    for (int slot = 1; slot <= kSlots; ++slot) ui().In(SlotPath(slot)).SetTextId("EmptyLabel", kEmptySlot);
}

// ---- Filling

void BuyBuffFrame::_initData() {
    const Building* building = GameObjectManager::Instance()->IsAlive(m_building) ? m_building : nullptr;
    const T_BuildLvlInfo* level = LevelRecord(building);
    // Without a building or its level record no slot counts as open, so each slot that holds no
    // buff is drawn locked.
    const int slotsOpen = level ? level->MaxBuyMagicKind : 0;
    if (building) SetTitle(building->GetBuildInfo()->NameId);

    // Only three kinds have a slot; any further kind still counts in the total held.
    int slot = 0;
    for (const T_ConsortiaBufNumInfo& held : std::views::values(Me().GetGuildBuffs().held)) {
        const T_BuffInfo* buff = BuffInfo(held.buffId);
        // Skipped entries do not use up a slot, so the shown buffs stand side by side without
        // gaps. The test against kSlots also keeps SlotPath inside its array.
        if (!buff || held.count <= 0 || slot == kSlots) continue;
        const Controls view = ui().In(SlotPath(++slot));
        view.SetVisible("InfoCanvas", true);
        view.SetTextId("InfoCanvas.NameLabel", buff->NameID);
        view.SetText("InfoCanvas.NumLabel", Format("%d", held.count));
        view.SetTextId("InfoCanvas.LevelLabel", kLevel);
        view.SetText("InfoCanvas.LevelNumLabel", Format("%d", buff->Level));
        view.SetVisible("InfoCanvas.LevelLabel", true);
        view.SetVisible("InfoCanvas.LevelNumLabel", true);
        view.SetImage("CanvasIcon.IconImg", buff->ImageIcon);
        view.SetVisible("CanvasIcon", true);
        // _infoClickEvt reads the buff's id back from this tag.
        view.SetTag("InfoImg", buff->ID);
        view.SetVisible("InfoImg", true);
        view.SetVisible("BkgImg", true);
        // A held buff is shown unlocked whatever slotsOpen says; the lock concerns only the slots
        // left over.
        view.SetVisible("LockImg", false);
        view.SetVisible("LabelTip", false);
        view.SetVisible("EmptyLabel", false);
    }
    // Goes on after the last filled slot. With one buff held and two slots open, slot 2 is drawn
    // empty and slot 3 locked.
    for (++slot; slot <= kSlots; ++slot) {
        const Controls view = ui().In(SlotPath(slot));
        view.SetVisible("InfoCanvas", false);
        view.SetVisible("InfoImg", false);
        view.SetVisible("CanvasIcon", false);
        const bool locked = slot > slotsOpen;
        view.SetVisible("BkgImg", !locked);
        view.SetVisible("InfoCanvas.LevelLabel", !locked);
        view.SetVisible("InfoCanvas.LevelNumLabel", !locked);
        view.SetVisible("LockImg", locked);
        view.SetVisible("LabelTip", locked);
        view.SetVisible("EmptyLabel", !locked);
        if (!locked || !building) continue;
        const T_BuildInfo& kind = *building->GetBuildInfo();
        // Looks for the lowest level that opens this slot, with 0 standing for "none found". If
        // levels 1 to 4 allow 1, 1, 2 and 3 kinds, slot 2 opens at level 3 and slot 3 at level 4.
        // Levels without a record are passed over.
        int opensAt = 0;
        for (int lvl = 1; lvl <= kind.LevelCount && opensAt == 0; ++lvl) {
            const T_BuildLvlInfo* record =
                StaticDB::Instance()->GetBuildLvlInfo(building->GetBaseID(), static_cast<uint8_t>(lvl));
            if (record && record->MaxBuyMagicKind >= slot) opensAt = record->Lvl;
        }
        if (opensAt > 0) {
            view.SetText("LabelTip", NeedsBuildingAt(building->GetBaseID(), opensAt));
        } else {
            view.SetTextId("LabelTip", kNeverOpens);
        }
    }
    // The offer shows the held total against the space, so it has to be redrawn along with the
    // slots.
    _initBuyBufferInfo();
    ui().SetColor("CanvasTab_2.Label", kSecondTabColour);
}

void BuyBuffFrame::_initBuyBufferInfo() {
    const Controls offer = ui().In(kOffer);
    const T_BuffInfo* buff = BuffInfo(static_cast<int>(Me().GetBuyBuffId()));
    const int amount = static_cast<int>(Me().GetBuyBuffAmount());
    // An offer needs both a known buff and some stock; an amount of 0 hides it just as a missing
    // buff does.
    const bool onSale = buff && amount > 0;
    const int wealth = Me().GetGuildMoney();
    offer.SetText("WealthCanvas.LabelNum", Format("%d", Grouped{wealth}));
    offer.SetText("SpaceCanvas.LabelNum", onSale ? Format("%d/%d", _heldTotal(), _space()) : Format("0/%d", _space()));
    for (const char* part : {"NameLabel", "NumCanvas", "IconFrame", "IconImg", "BuyCanvs"})
        offer.SetVisible(part, onSale);
    offer.SetVisible("LabelTip", !onSale);
    // Must come before the lines below, because buff may be null here. The hidden parts keep their
    // old contents until the next offer fills them.
    if (!onSale) return;
    offer.SetTextId("NameLabel", buff->NameID);
    offer.SetText("NumCanvas.LabelNum", Format("%d", Grouped{amount}));
    offer.SetImage("IconImg", buff->ImageIcon);
    // The last argument says whether the member can pay: with a price of 500, wealth of exactly
    // 500 is enough.
    ShowPrice(offer.In("BuyCanvs"), "NumLabel", buff->Buy_PersonalMoney, wealth >= buff->Buy_PersonalMoney);
}

// ---- Taps

void BuyBuffFrame::_buyClickEvt() {
    PlayClick();
    const T_BuffInfo* buff = BuffInfo(static_cast<int>(Me().GetBuyBuffId()));
    if (!buff) return;
    // The first failing check decides the message: room, then wealth, then stock. With 5 buffs
    // held and space for 5, the member hears about the room even if the wealth is short too.
    if (_heldTotal() >= _space()) return Toast(kNoRoom);
    if (Me().GetGuildMoney() < buff->Buy_PersonalMoney) return Toast(kTooPoor);
    if (Me().GetBuyBuffAmount() == 0) return Toast(kSoldOut);
    // Neither wealth nor stock is reduced here; the form keeps its figures until it is next
    // redrawn.
    RequestBuyBuffer(kMemberCharge, buff->ID, 1);
}

void BuyBuffFrame::_returnClickEvt() {
    PlayClick();
    Close();
    MyConsortiaFrame::Instance()->Show();
}

void BuyBuffFrame::_backClickEvt() {
    PlayClick();
    _showPage(false);
}

void BuyBuffFrame::_tabClickEvt(D_Control* tab) {
    PlayClick();
    // Tabs do not switch pages: the leaders' tab answers with a message, and the shop tab only
    // makes the click sound.
    if (tab->getTag() == kLeadersTab) Toast(kLeadersOnly);
}

void BuyBuffFrame::_infoClickEvt(D_Control* info) {
    PlayClick();
    const Controls detail = ui().In(kDetail);
    // Emptied before the lookup, so an unknown buff leaves no row from the one viewed earlier.
    detail.FillList("InfoListBox", 0, [](Controls, int) {});
    const T_BuffInfo* buff = BuffInfo(info->getTag());
    if (!buff) return;
    _showPage(true);
    detail.SetImage("CanvasItem.IconImg", buff->ImageIcon);
    detail.SetTextId("LabelName", buff->NameID);
    ui().SetTextId("CanvasInfo.ContentCanvs.ContentLabel", buff->TextId);
    // The row names a single effect, and less damage goes first: a buff with LowerHurt 10 and
    // ResourcesAddition 20 shows only 10%. With neither effect, the value is left blank.
    const bool lowersHurt = buff->LowerHurt > 0;
    const bool addsLoot = !lowersHurt && buff->ResourcesAddition != 0;
    detail.FillList("InfoListBox", 1, [&](Controls row, int) {
        row.SetTextId("ItemTypeLabel", lowersHurt ? kLessDamage : addsLoot ? kLootBonus : 0);
        row.SetText("ItemValueLabel", lowersHurt ? Format("%d%%", buff->LowerHurt)
                                      : addsLoot ? Format("%d%%", buff->ResourcesAddition)
                                                 : std::string());
        D_Label* name = row.Find<D_Label>("ItemTypeLabel");
        D_Control* value = row.Find("ItemValueLabel");
        constexpr float kGap = 10;
        // Puts the value right behind its name: a name at x = 20 that is 90 wide puts the value at
        // 120. The width depends on the text, so this has to follow SetTextId.
        if (!IsArial() && name && value && (lowersHurt || addsLoot))
            value->setPositionX(name->getPositionX() + name->getFontContentSize().width + kGap);
    });
}

// The tabs belong to the main page, and the detail page lies where they stand.
void BuyBuffFrame::_showPage(bool detail) {
    ui().SetVisible("CanvasTab_1", !detail);
    ui().SetVisible("CanvasInfo", detail);
    ui().SetVisible("CanvasMain", !detail);
    // onBackMenuClick reads this visibility to tell the pages apart, so it must change together
    // with them.
    ui().SetVisible("BackImg", detail);
}

void BuyBuffFrame::_closeClickEvt(D_Control* sender) {
    FormBase::_closeClickEvt(sender);
    // The pointer is tested because the city screen may not exist when this form closes.
    if (GameFrame::m_pThis) GameFrame::m_pThis->RefreshTipBtn(true);
}
