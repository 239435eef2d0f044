/*
 * Draws a 6 x 6 board from the player's bingo state, with 4 x 4 stamp cells inside a border of 20
 * line rewards, and sends the claims for those rewards. _initData fills the screen for the stored
 * activity and calls _loadSlots, which sets up the cells through _initSlotData and records a
 * status for each in m_slots. The tap handlers find that status again by the cell's tag and choose
 * between a toast, a pop, a question and a request. Glints on claimable rewards are kept in
 * m_effects and must be stopped before a redraw or a close.
 */
#include "UI/Shop/LuckyBinggoFrame.h"

#include <tinyxml.h>

#include <algorithm>

#include "App/Format.h"
#include "App/Globals.h"
#include "Data/Records/Building.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Item.h"
#include "Data/StaticDB.h"
#include "Data/TableRegistry.h"
#include "Data/TableRow.h"
#include "Engine/Actions.h"
#include "Model/Gates.h"
#include "Model/Player.h"
#include "Net/Messages/Activity.h"
#include "Net/NetCenter/Activity.h"
#include "Scene/Effects/UIEffectPlayer.h"
#include "UI/City/GameFrame.h"
#include "UI/Hero/HeroViewerFrame.h"
#include "UI/Shop/ActivityRules.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UI/Shop/InternalActivityFrame.h"
#include "UI/Shop/ItemInfoAlertFrame.h"
#include "UI/Shop/ShopFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/D_ScrollLabel.h"
#include "UIKit/FrameManager.h"
#include "UIKit/HeldCount.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/PopIn.h"
#include "UIKit/WayLook.h"

namespace {

constexpr TextId kTitle{800};
constexpr TextId kName{824};
constexpr TextId kBestReward{823};
constexpr TextId kFillTheCard{836};
constexpr TextId kStamps{825};
constexpr TextId kStampReward{826};
constexpr TextId kProgress{827};
constexpr TextId kGo{34048};
constexpr TextId kRulesTitle{34599};
constexpr TextId kRuleFirst{833};
constexpr TextId kRules[] = {834, 835, 836, 837, 900};
constexpr const char* kRulesText = "HelpCanvs.RuleCanvs.LabelTip";
constexpr const char* kMoreBelow = "ui/res/hero/sign_down.png";
constexpr int kMoreBelowWidth = 18;
constexpr int kMoreBelowHeight = 12;
constexpr TextId kPackTitle{831};
constexpr TextId kPackHolds{832};
constexpr TextId kItemTitle{830};
constexpr TextId kHeld{42026};
constexpr TextId kNoStamp{829};
constexpr TextId kTimeLeft{810};
constexpr TextId kTake{813};
constexpr TextId kTaken{34218};
constexpr TextId kOk{1};
constexpr int kGlint = 107;
constexpr int kGemsTab = 4;
// The 4 x 4 stamp card plus one border cell on either side: 4 + 2 = 6.
constexpr int kGrid = 6;
constexpr int kCellFlags = 7;

constexpr const char* kLeft = "CanvasReward.CanvasLeft";
constexpr const char* kBottom = "CanvasReward.CanvasLeft.ButtomCanvas";
constexpr const char* kRight = "CanvasReward.CanvasRight";
constexpr const char* kCard = "CanvasReward.CanvasLeft.RewardListBox";

// Packs a cell into one number that fits a control's tag: row 2, column 3 gives 23. The tap
// handlers undo it with / 10 and % 10, which works because a column is at most 5.
int SlotId(int row, int column) {
    return row * 10 + column;
}

bool IsGiftSlot(int row, int column) {
    return row == 0 || row == kGrid - 1 || column == 0 || column == kGrid - 1;
}

// Clockwise from the top-left corner.
int RewardPosition(int row, int column) {
    // The side tests run in order so that each corner has one number: the top row gives 0 to 5,
    // the right side 6 to 9, the bottom row 10 to 15 from right to left, and the left side 16 to
    // 19 upwards. Row 4, column 0 gives 20 - 4 = 16. An inner cell would fall through to the last
    // line and get a border number, so test IsGiftSlot first. This must stay the inverse of CellOf
    // in LuckyBinggoLines.cpp.
    if (row == 0) return column;
    if (column == kGrid - 1 && row < kGrid - 1) return 5 + row;
    if (row == kGrid - 1) return 15 - column;
    return 20 - row;
}

// Takes the card's moneyKind as well as the first four kinds of pack line. Kinds 5 and 6 are the
// red and blue crystal here, whereas a pack line numbers them 9 and 8, so the two numberings must
// not be mixed. An unknown kind gives an empty path.
std::string IconOf(int kind) {
    switch (kind) {
        case 1: return "ui/res/money.png";
        case 2: return "ui/res/crystal.png";
        case 3: return "ui/res/main/main_honor.png";
        case 4: return "ui/res/hero_clip.png";
        case 5: return "ui/res/redCrystal.png";
        case 6: return "ui/res/blueCrystal.png";
        default: return "";
    }
}

// An id that the item table doesn't know gives an empty path rather than a null access.
std::string ItemIcon(int itemId) {
    const T_ItemInfo* item = StaticDB::Instance()->GetItemDBInfo(static_cast<uint16_t>(itemId));
    return item ? item->GetIcon() : "";
}

// The picture of a pack line by what it gives.
std::string PictureOf(const T_GiftInfo::Line& line) {
    // Kinds 1 to 4 share IconOf's pictures; from there on the pack numbering goes its own way.
    // Kind 6 is the one whose picture depends on the item itself.
    switch (static_cast<int>(line.kind)) {
        case 1:
        case 2:
        case 3:
        case 4: return IconOf(static_cast<int>(line.kind));
        case 6: return ItemIcon(line.itemId);
        case 7: return "ui/res/itemshop/exploit.png";
        case 8: return "ui/res/blueCrystal.png";
        case 9: return "ui/res/redCrystal.png";
        case 10: return "ui/res/smain/SpExp.png";
        default: return "";
    }
}

// Reads the gift table anew on each call and collects the lines of the rows whose GiftId is that
// of the pack item. The pack's item id is not the key: it leads to the item record, whose GiftId
// is. An unknown pack gives an empty list.
std::vector<T_GiftInfo::Line> PackLines(int packItemId) {
    std::vector<T_GiftInfo::Line> lines;
    const T_ItemInfo* pack = StaticDB::Instance()->GetItemDBInfo(static_cast<uint16_t>(packItemId));
    if (!pack) return lines;
    // Held in a local until the loops end, because the rows are read through its raw pointer.
    const XmlDocumentPtr document = OpenDataFile("zt_data/ZTgift.xml");
    for (const TableRow& row : TableRow(document.get()).rows()) {
        if (row.number("GiftId") != pack->GiftId) continue;
        for (const TableRow& line : row.rows()) {
            const GiftContent kind{line.number("GiftType")};
            // A hero line carries its id in another column, yet both end up in the same itemId
            // field, so readers must look at the kind before they use it.
            lines.push_back({kind, kind == GiftContent::Hero ? line["HeroId"] : line["ItemId"], line["Num"]});
        }
    }
    return lines;
}

// Puts a pop's button one priority step away from the pop itself, which sits at kList, so that the
// two don't share a priority. A null control passes through, which lets calls to OnClick be
// wrapped directly.
D_Control* OverPopShade(D_Control* control) {
    if (control) control->SetEvtPriority(TouchPriority::kList - 1);
    return control;
}

// Copies the state into plain int arrays, the form that GetGiftSlostStatus takes. The sizes are
// those of the card, 4 x 4 stamps and 20 border rewards.
void Stamps(const LuckBingoState& state, int (&stamps)[4][4], int (&claimed)[20]) {
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) stamps[row][column] = state.grid[row][column];
    for (int position = 0; position < 20; ++position) claimed[position] = state.linesTaken[position];
}

}  // namespace

LuckyBinggoFrame* LuckyBinggoFrame::s_pInst = nullptr;

LuckyBinggoFrame* LuckyBinggoFrame::Instance() {
    return GlobalFrame(s_pInst);
}

LuckyBinggoFrame::LuckyBinggoFrame() : FormBase("LuckyBinggo.xml", {.centered = true, .mutex = true}) {}

void LuckyBinggoFrame::Show(int activityId) {
    // Stored before the screen is shown, because _initData looks the activity up by this id.
    m_activityId = static_cast<uint32_t>(activityId);
    Show();
}

void LuckyBinggoFrame::ShowFrame(int flag) {
    FormBase::ShowFrame(flag);
    // The redraw begins by closing the pops, so one left open beneath a dialog is gone afterwards.
    if (IsShow()) _initData();
}

void LuckyBinggoFrame::Refresh() {
    if (IsShow()) _initData();
}

void LuckyBinggoFrame::_initUI() {
    FormBase::_initUI();
    if (!m_pFrame) return;
    ui().SetVisible("ShadeBg", false);
    // A tap on the shade beside a pop closes it, through the same method as the pop's own close
    // button.
    if (D_Control* shade = ui().OnClick("ShadeBg", this, &LuckyBinggoFrame::_closePopCanvas))
        shade->SetEvtPriority(TouchPriority::kButton);
    if (D_Control* back = ui().OnClick("BackImg", this, &LuckyBinggoFrame::_clickEvt))
        back->SetEvtPriority(TouchPriority::kButton);
    // These three names are repeated in _closePopCanvas and onBackMenuClick; a new pop has to be
    // added in all three places or it won't close with the others.
    for (const char* pop : {"PopCanvas_1", "PopCanvas_2", "HelpCanvs"}) {
        if (D_Control* canvas = ui().Find(pop)) {
            canvas->SetEvtPriority(TouchPriority::kList);
            canvas->setVisible(false);
        }
        OverPopShade(ui().In(pop).OnClick("CloseImg", this, &LuckyBinggoFrame::_closePopCanvas));
    }
    OverPopShade(ui().In("PopCanvas_1").OnClick("CanvasOK", this, &LuckyBinggoFrame::_closePopCanvas));
    // The rules are longer than their box: they scroll, with a mark below while there is more to read.
    if (auto* rules = ui().FindOptional<D_ScrollLabel>(kRulesText)) {
        rules->SetEvtPriority(TouchPriority::kList);
        rules->SetScrollableIndicatorImage(kMoreBelow, kMoreBelowWidth, kMoreBelowHeight, D_ImgSizeMode::Stretch);
    }
    // The buttons from here on share _clickEvt, which tells them apart by control name, so
    // renaming one in the layout breaks its branch there.
    ui().In(kLeft).OnClick("HelpImg", this, &LuckyBinggoFrame::_clickEvt);
    ui().In(kBottom).OnClick("CanvasGo", this, &LuckyBinggoFrame::_clickEvt);
    ui().In(kRight).OnClick("CanvasClaim", this, &LuckyBinggoFrame::_clickEvt);
    ui().In(kRight).OnClick("CanvasHero.ImgHeroMap", this, &LuckyBinggoFrame::_clickEvt);
}

void LuckyBinggoFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    ui().In(kLeft).SetTextId("LabelTitle", kName);
    ui().In(kRight).SetTextId("LabelTip", kBestReward);
    ui().In(kRight).SetTextId("LabelHow", kFillTheCard);
    const Controls bottom = ui().In(kBottom);
    bottom.SetTextId("StarTitleLabel", kStamps);
    bottom.SetTextId("RewardTitleLabel", kStampReward);
    bottom.SetTextId("ExpTitleLabel", kProgress);
    bottom.SetTextId("CanvasGo.Label", kGo);
    ui().SetTextId("HelpCanvs.RuleCanvs.SelectNameLabel", kRulesTitle);
    ui().In("PopCanvas_1").SetTextId("TitleLabel", kPackTitle);
    ui().In("PopCanvas_1").SetTextId("CanvasOK.Label", kOk);
    ui().In("PopCanvas_2").SetTextId("TitleLabel", kItemTitle);
    ui().In("PopCanvas_2").SetTextId("CanvasMain.ShowNumLabel", kHeld);
}

void LuckyBinggoFrame::_initData() {
    _closePopCanvas();
    const ActiveInfo* info = GetMainPlayer()->GetActiveInfo(m_activityId);
    // An activity the player no longer has leaves the previous contents in place, with the pops
    // closed.
    if (!info) return;
    ui().SetVisible("BackImg", true);
    _loadSlots();
    const Controls right = ui().In(kRight);
    // The best reward is an item or a hero, and the item goes first. The hero is looked up when
    // bestItem is 0 or names an item the table doesn't hold.
    const T_ItemInfo* item =
        info->bestItem ? StaticDB::Instance()->GetItemDBInfo(static_cast<uint16_t>(info->bestItem)) : nullptr;
    right.SetVisible("CanvasItem", item != nullptr);
    right.SetVisible("CanvasHero.ImgHero", !item && info->bestHero != 0);
    if (item) {
        if (auto* cell = right.Find<D_ItemCanvas>("CanvasItem.CanvasItem")) cell->SetItem(item->Id, kCellFlags);
        right.SetTextId("CanvasItem.ItemName", item->NameId);
    } else if (const T_HeroInfo* hero = StaticDB::Instance()->GetHeroInfo(static_cast<uint16_t>(info->bestHero))) {
        right.SetImage("CanvasHero.ImgHero", hero->Icon_a);
        right.SetTextId("CanvasHero.HeroName", hero->NameID);
    }
    std::string left;
    getActivityTime(left, m_activityId);
    ui().In(kLeft).SetText("LabelTime", Format("%s%s", GetTextInfo(kTimeLeft), left));
    const LuckBingoConfig& card = GetMainPlayer()->GetLuckBingoConfig();
    // The first rule takes the step of progress as its number; the others are joined to it as
    // paragraphs with a blank line between.
    std::string rules = Format(GetTextInfo(kRuleFirst), static_cast<int>(card.expStep));
    for (const TextId rule : kRules) rules += "\n\n" + GetTextInfo(rule);
    ui().SetText(kRulesText, rules);
}

void LuckyBinggoFrame::_loadSlots() {
    // Has to come before the cells are drawn: _initSlotData writes new effect keys under the same
    // positions, and an old key overwritten there could no longer be stopped.
    _stopEffects();
    m_slots.clear();
    ui().FillList(kCard, kGrid,
                  [&](Controls row, int r) {
                      // The cells are named from 1 in the layout but counted from 0 in code, so
                      // column 0 is CanvasItem_1.
                      for (int column = 0; column < kGrid; ++column)
                          _initSlotData(row.In(Format("CanvasItem_%d", column + 1)), r, column);
                  },
                  {.templateName = "ListRow"});
    const Player& player = *GetMainPlayer();
    const LuckBingoState& state = player.GetLuckBingoState();
    const LuckBingoConfig& card = player.GetLuckBingoConfig();
    const Controls bottom = ui().In(kBottom);
    bottom.SetText("StarValueLabel", Format("%d", state.freeChances));
    // The goal is the product of the two config values: a factor of 10 and a step of 60 show
    // progress out of 600.
    bottom.SetText("ExpValueLabel", Format("%d/%d", Grouped{state.expValue}, Grouped{card.expFactor * card.expStep}));
    bottom.SetText("RewardLabel", Format("%d", Grouped{card.moneyAmount}));
    bottom.SetImage("RewardImg", IconOf(card.moneyKind));
    const Controls right = ui().In(kRight);
    // A card whose best reward was taken still counts as full, so the button stays in view with
    // its "taken" label instead of giving way to the hint on how to fill the card.
    const bool full = player.IsLuckBingoBigRewardReady() || state.bigRewardTaken;
    right.SetVisible("CanvasHero.ImgHeroMap", !full);
    right.SetVisible("CanvasClaim", full);
    right.SetVisible("LabelHow", !full);
    // Also gives the button its touch back after _clickEvt switched it off for a request, provided
    // the reward is still not taken.
    if (D_Control* claim = right.Find("CanvasClaim")) claim->SetTouchEnable(!state.bigRewardTaken);
    // A full card behind a Trading Post not yet placed stays tappable, to say so; grey, with it written above.
    right.SetGray("CanvasClaim.ImgBkg", state.bigRewardTaken != 0 || !_hasBuilding());
    right.SetTextId("CanvasClaim.Label", state.bigRewardTaken ? kTaken : kTake);
    WriteWhatOpens(right.Find("CanvasClaim"), Way::BingoCard, WayLine::Above,
                   {.width = 250, .lines = 2, .onDark = true, .fontSize = 15});
}

// Sets one cell up from the player's state and records its status in m_slots: 0 is shut, 1 can be
// acted on, 2 is done. The numbers mean the same for stamps and border rewards, but each kind has
// its own tap handler.
void LuckyBinggoFrame::_initSlotData(Controls cell, int row, int column) {
    const Player& player = *GetMainPlayer();
    const LuckBingoState& state = player.GetLuckBingoState();
    const int slotId = SlotId(row, column);
    // The handlers receive the control alone, so the tag is how they learn which cell was tapped.
    cell.Root()->setTag(slotId);
    cell.Root()->SetEvtPriority(TouchPriority::kButton);
    // Everything that depends on the state is hidden first and shown again below where it applies.
    // The endless blink of the question mark is stopped too, or a further draw would run a second
    // one on top of it.
    cell.SetVisible("ImgIcon", false);
    cell.SetVisible("ImgCheck", false);
    if (D_Control* mark = cell.Optional().Find("ImgQue")) {
        mark->stopAllActions();
        mark->setVisible(false);
    }
    Slot slot{.slotId = slotId, .inner = !IsGiftSlot(row, column)};
    if (!slot.inner) {
        const int position = RewardPosition(row, column);
        cell.OnClick("", this, &LuckyBinggoFrame::_onGiftSlotClicked);
        cell.SetImage("ImgBg", "ui/res/luckybinggo/binggo_itemfm.png");
        cell.SetVisible("ImgIcon", true);
        int stamps[4][4];
        int claimed[20];
        Stamps(state, stamps, claimed);
        // For example, row 2, column 5 is position 7, which waits for the four stamps of card row
        // 1.
        slot.status = GetGiftSlostStatus(position, stamps, claimed);
        const int pack = player.GetLuckBingoConfig().giftIds[position];
        if (slot.status == 2) {
            cell.SetVisible("ImgCheck", true);
            // A claimed position holds the id of the item that was received, so its picture
            // replaces that of the pack.
            cell.SetImage("ImgIcon", ItemIcon(claimed[position]));
        } else {
            cell.SetImage("ImgIcon", ItemIcon(pack));
        }
        cell.SetGray("ImgIcon", slot.status == 0);
        cell.SetGray("ImgBg", slot.status == 0);
        // A claimable reward glints. The key goes in by position so that _stopEffects can find it.
        if (slot.status == 1)
            if (D_Control* ground = cell.Find("ImgBg"))
                m_effects[position] = UIEffectPlayer::GetInstance()->PlayEffect(kGlint, ground);
    } else {
        cell.OnClick("", this, &LuckyBinggoFrame::_onBinggoSlotClicked);
        // The border shifts the card by one: grid cell (2, 3) is stamp (1, 2).
        const bool stamped = state.grid[row - 1][column - 1] != 0;
        cell.Root()->SetTouchEnable(!stamped);
        cell.SetImage("ImgBg", stamped ? "ui/res/luckybinggo/binggo_set.png" : "ui/res/luckybinggo/binggo_empty.png");
        // A stamped cell is done whatever else holds. One free stamp is enough to open each empty
        // cell, so with a single chance left all the empty cells still blink.
        slot.status = stamped ? 2 : state.freeChances > 0 ? 1 : 0;
        if (slot.status == 1) {
            if (D_Control* mark = cell.Find("ImgQue")) {
                using namespace engine::actions;
                mark->setVisible(true);
                mark->setOpacity(255);
                // Fades to half and back, then rests: 0.8 + 0.8 + 0.2 = 1.8 seconds a round.
                mark->runAction(repeatForever(sequence({fadeTo(0.8f, 128), fadeTo(0.8f, 255), delay(0.2f)})));
            }
        }
    }
    m_slots[slotId] = slot;
}

void LuckyBinggoFrame::_onBinggoSlotClicked(D_Control* cell) {
    PlayClick();
    if (!cell) return;
    m_clickedSlot = cell->getTag();
    // A tag without an entry would be added here with the default status 0 and so be treated as
    // shut.
    const Slot& slot = m_slots[m_clickedSlot];
    // Turns the slot id into the stamp's index from 0 to 15, row by row: slot 23 gives (2 - 1) * 4
    // + (3 - 1) = 6.
    const int index = (m_clickedSlot / 10 - 1) * 4 + (m_clickedSlot % 10 - 1);
    if (slot.status == 0) return Toast(kNoStamp);
    // Placing a stamp is put to the player as a question first, with the activity and the stamp's
    // index handed to the dialog; no request is sent from here.
    if (slot.status == 1)
        AlertFrame::Instance()->Show(E_AlertType::CheckLuckyBingo, {static_cast<int>(m_activityId), index}, this, true,
                                     true);
}

void LuckyBinggoFrame::_onGiftSlotClicked(D_Control* cell) {
    PlayClick();
    if (!cell) return;
    m_clickedSlot = cell->getTag();
    const Slot& slot = m_slots[m_clickedSlot];
    const int position = RewardPosition(m_clickedSlot / 10, m_clickedSlot % 10);
    const Player& player = *GetMainPlayer();
    const int pack = player.GetLuckBingoConfig().giftIds[position];
    // Looking is free of conditions: a claimed reward shows the item received and a locked one
    // shows what its pack holds. The checks below apply to a claim alone.
    if (slot.status == 2) return _showItemInfoCanvas(player.GetLuckBingoState().linesTaken[position]);
    if (slot.status == 0) return _showGiftInfoCanvas(pack);
    if (!PassOrRefuse(Way::BingoCard)) return;
    // Whether the pack can be opened is checked before the request, and a refusal is explained to
    // the player with nothing sent.
    if (const ItemUseError code = CItemMgr::Instance()->CheckOpenItemPack(static_cast<uint16_t>(pack));
        code != ItemUseError::None)
        return CItemMgr::Instance()->AlertUseItemError(code, this);
    RequestGetrewardLuckbingo(static_cast<int>(m_activityId), position);
    // Switched off once the request is out, so that a second tap can't send it again.
    cell->SetTouchEnable(false);
}

void LuckyBinggoFrame::_clickEvt(D_Control* sender) {
    const std::string& name = sender->GetName();
    if (name == "BackImg") {
        // The card closes before the activity list it was opened over or from is shown, the same
        // pair of steps as in onBackMenuClick.
        Close(true);
        return InternalActivityFrame::Instance()->Show(false, false);
    }
    PlayClick();
    if (name == "HelpImg") {
        ui().SetVisible("ShadeBg", true);
        return RaisePop(ui().Find("ShadeBg"), ui().Find("HelpCanvs"));
    }
    if (name == "CanvasGo") return ShopFrame::Instance()->Show(kGemsTab);
    if (name == "ImgHeroMap") {
        if (const ActiveInfo* info = GetMainPlayer()->GetActiveInfo(m_activityId))
            HeroViewerFrame::Instance()->Show(static_cast<int>(info->bestHero), this);
        return;
    }
    if (name != "CanvasClaim") return;
    if (!PassOrRefuse(Way::BingoCard)) return;
    const ActiveInfo* info = GetMainPlayer()->GetActiveInfo(m_activityId);
    // One piece of the best item, to be measured against the bag. The id is 0 when the best reward
    // is a hero or the activity is gone.
    const std::vector<ItemInfo> best{{static_cast<uint16_t>(info ? info->bestItem : 0), 1}};
    if (const ERROR_MULT_OPENGIFT code = checkEnoughBag(best); code != ERROR_MULT_OPENGIFT::None) {
        // A refusal that has no text of its own ends without a message, but still ends the claim.
        if (const TextId tip = getOpenErrorTip(code)) Toast(tip);
        return;
    }
    // The button is shut and greyed before the request goes out, to keep a second tap from
    // claiming twice. The next _loadSlots sets both again from the state.
    sender->SetTouchEnable(false);
    ui().In(kRight).SetGray("CanvasClaim.ImgBkg", true);
    // Uses the same request as the line rewards, with this constant in the place of a border
    // position.
    RequestGetrewardLuckbingo(static_cast<int>(m_activityId), kLuckBingoBigReward);
}

void LuckyBinggoFrame::UpdateGetMoneyTypReward(int type, int amount) {
    ItemInfoAlertFrame::Instance()->ShowGetTip(type, amount, this);
}

void LuckyBinggoFrame::UpdateGetItemReward(int itemId, int count) {
    GetRewardFrame::Instance()->GoShowItems({{static_cast<uint16_t>(itemId), static_cast<uint16_t>(count)}},
                                            GetRewardShowType::Plain, this);
}

void LuckyBinggoFrame::_showGiftInfoCanvas(int packItemId) {
    // Must precede RaisePop, since it also hides the shade that this pop needs.
    _closePopCanvas();
    const T_ItemInfo* pack = StaticDB::Instance()->GetItemDBInfo(static_cast<uint16_t>(packItemId));
    if (!pack) return;
    const Controls pop = ui().In("PopCanvas_1");
    pop.SetText("TipCanvas.Label", Format(GetTextInfo(kPackHolds), GetTextInfo(pack->NameId)));
    pop.SetImage("TipCanvas.Img", pack->GetIcon());
    RaisePop(ui().Find("ShadeBg"), ui().Find("PopCanvas_1"));
    const std::vector<T_GiftInfo::Line> lines = PackLines(packItemId);
    size_t next = 0;
    // Three cells a row, rounded up: 7 lines need (7 + 2) / 3 = 3 rows, 6 lines need 2.
    const int rows = static_cast<int>((lines.size() + 2) / 3);
    pop.FillList(
        "ItemListBox", rows,
        [&](Controls row, int) {
            for (int place = 1; place <= 3; ++place) {
                const Controls cell = row.In(Format("ItemCanvs%d", place));
                cell.SetVisible("", false);
                // The counter runs on across cells and rows, so the rows have to be filled in
                // order and before this method returns. A line of a kind outside 1 to 10 is passed
                // over and the next one takes its cell, which leaves no gap; cells with no line
                // left stay hidden.
                while (next < lines.size()) {
                    const T_GiftInfo::Line& line = lines[next++];
                    const int kind = static_cast<int>(line.kind);
                    if (kind < 1 || kind > 10) continue;
                    cell.SetVisible("", true);
                    const T_HeroInfo* hero =
                        line.kind == GiftContent::Hero ? StaticDB::Instance()->GetHeroInfo(line.itemId) : nullptr;
                    // A hero line whose hero isn't in the table is shown in the item layout
                    // instead.
                    cell.SetVisible("HeroCanvs", hero != nullptr);
                    cell.SetVisible("ItemCanvs", hero == nullptr);
                    if (hero) {
                        if (auto* head = cell.Find<D_HeroHeadItem>("HeroCanvs.HeroHead")) head->SetHeroInfo(hero);
                        cell.SetTextId("NameLabel", hero->NameID);
                        cell.SetText("HeroCanvs.NumLabel", Format("%d", Grouped{line.number}));
                    } else {
                        cell.SetImage("ItemCanvs.Icon", PictureOf(line));
                        // Kind 6 alone names an item, so the other kinds leave the name blank and
                        // rely on picture and number.
                        const T_ItemInfo* item = kind == 6 ? StaticDB::Instance()->GetItemDBInfo(line.itemId) : nullptr;
                        cell.SetText("NameLabel", item ? GetTextInfo(item->NameId) : "");
                        cell.SetText("ItemCanvs.NumLabel", Format("%d", Grouped{line.number}));
                    }
                    break;
                }
            }
        },
        {.templateName = "ListRow"});
}

void LuckyBinggoFrame::_showItemInfoCanvas(int itemId) {
    _closePopCanvas();
    const T_ItemInfo* item = StaticDB::Instance()->GetItemDBInfo(static_cast<uint16_t>(itemId));
    if (!item) return;
    RaisePop(ui().Find("ShadeBg"), ui().Find("PopCanvas_2"));
    const Controls main = ui().In("PopCanvas_2").In("CanvasMain");
    if (auto* cell = main.Find<D_ItemCanvas>("CanvasItem")) cell->SetItem(item->Id, kCellFlags);
    main.SetTextId("NameLabel", item->NameId);
    const std::string text = item->GetText();
    // The number is put in when the text has a place for it; other texts are shown as they stand.
    main.SetText("TipLabel", text.find("%d") != std::string::npos ? Format(text, item->Data) : text);
    ShowHeldCount(main, CItemMgr::Instance()->GetItemNumByID(item->Id), static_cast<int>(item->StackNum));
}

// Closes all the pops and the shade at once, whichever is open, so it can be called at any time,
// even with none open. The unused parameter lets it serve as a click handler.
void LuckyBinggoFrame::_closePopCanvas(D_Control*) {
    if (!m_pFrame) return;
    ui().Optional().SetVisible("ShadeBg", false);
    for (const char* pop : {"PopCanvas_1", "PopCanvas_2", "HelpCanvs"}) {
        if (D_Control* canvas = ui().FindOptional(pop)) {
            // A pop closed midway through an animation would keep the scale it had reached, so the
            // action is stopped and the scale put back to 1 for the next opening.
            canvas->stopAllActions();
            canvas->setScale(1);
            canvas->setVisible(false);
        }
    }
}

// Forgets the keys after stopping them, which makes a second call harmless: a close can come
// through here more than once.
void LuckyBinggoFrame::_stopEffects() {
    for (const auto& [position, key] : m_effects) UIEffectPlayer::GetInstance()->StopEffect(key);
    m_effects.clear();
}

// Asks for the whole way to the card, the same one that PassOrRefuse tests on a claim, so the grey
// button and the refusal agree.
bool LuckyBinggoFrame::_hasBuilding() const {
    return IsOpen(Way::BingoCard);
}

// Goes back one layer at a time: an open pop first, then the return to the activity list while the
// back button is visible, and the base class last. True means that the key was used up here.
bool LuckyBinggoFrame::onBackMenuClick() {
    for (const char* pop : {"PopCanvas_1", "PopCanvas_2", "HelpCanvs"}) {
        if (const D_Control* canvas = m_pFrame ? ui().FindOptional(pop) : nullptr; canvas && canvas->isVisible()) {
            _closePopCanvas();
            return true;
        }
    }
    if (m_pFrame && ui().Find("BackImg")->isVisible()) {
        Close(true);
        InternalActivityFrame::Instance()->Show(false, false);
        return true;
    }
    return FormBase::onBackMenuClick();
}

void LuckyBinggoFrame::_closeClickEvt(D_Control* sender) {
    FormBase::_closeClickEvt(sender);
    _stopEffects();
    if (GameFrame::m_pThis) GameFrame::m_pThis->RefreshTipBtn(false);
}

void LuckyBinggoFrame::_doClose() {
    // Pops and glints are put away before the base class closes the form they belong to.
    _closePopCanvas();
    _stopEffects();
    FormBase::_doClose();
    if (GameFrame::m_pThis) GameFrame::m_pThis->UpdateInteralActivityTipVisible();
}
