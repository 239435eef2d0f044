/*
 * Shows a returning player the gift that the server's data describes and sends the claim for it.
 * Each fill empties the list and rebuilds m_gifts from the player's regression info; if that info
 * has not come yet, the fill requests it and ends with an empty list, so a later Refresh has to
 * draw the gift. The cells and the room check both read m_gifts, so what is shown is also what is
 * checked. A tap on a cell raises one shared pop-up, which a frame tap, the back button, a refill
 * or closing puts away.
 */
#include "UI/Shop/RegressionFrame.h"

#include <algorithm>
#include <cstdint>

#include "App/Format.h"
#include "App/Globals.h"
#include "Data/Records/Item.h"
#include "Data/StaticDB.h"
#include "Model/Player.h"
#include "Net/NetCenter/Activity.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/GiftItemCell.h"
#include "UI/Shop/RewardRoom.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/D_Label.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/PopIn.h"

namespace {

constexpr TextId kDaysAway{930};
constexpr TextId kClaim{34049};
constexpr TextId kHeld{42026};
constexpr int kCellsOnARow = 3;
constexpr size_t kGiftSlots = 6;
constexpr int kListFlags = 7;
constexpr int kNoData = -1;

constexpr const char* kList = "CanvasReward.ListBoxReward";
constexpr const char* kPop = kGiftItemPop;
constexpr const char* kRow = "ListRow";

// Where the returning player's values lie: the first day, the largest multiplier, six item ids and six counts.
constexpr size_t kBetStartDay = 0, kBetMax = 1, kItemIds = 2, kCounts = 2 + kGiftSlots;

}  // namespace

RegressionFrame* RegressionFrame::m_pThis = nullptr;

RegressionFrame* RegressionFrame::Instance() {
    return GlobalFrame(m_pThis);
}

RegressionFrame::RegressionFrame() : FormBase("Regression.xml", {.centered = true, .mutex = true}) {}

void RegressionFrame::Refresh() {
    if (IsShow()) _initData();
}

void RegressionFrame::_initUI() {
    FormBase::_initUI();
    if (!m_pFrame) return;
    BindGiftItemPop(ui(), this, &RegressionFrame::_frameClickEvt);
    ui().OnClick("SubMitCanvas", this, &RegressionFrame::_submitBtnClicked);
}

void RegressionFrame::_setText() {
    FormBase::_setText();
    SetTitle(std::string());
    ui().In("DesptCanvs").SetText("Despt1", Format(GetTextInfo(kDaysAway), GetMainPlayer()->GetLeavedDay()));
    ui().SetTextId("SubMitCanvas.Label", kClaim);
    ui().In(kPop).SetTextId("CanvasMain.ShowNumLabel", kHeld);
}

void RegressionFrame::_lazyInitGiftInfo() {
    m_gifts.clear();
    const Player& player = *GetMainPlayer();
    const auto data = player.GetRegressionInfo();
    // A -1 in either value means that the data is not here yet, so the request goes out and
    // m_gifts stays empty for this fill.
    if (data[kBetStartDay] == kNoData || data[kBetMax] == kNoData) return RequestRegressionInfo();
    const int multiplier = player.GetUnlaunchBet();
    if (multiplier < 1) return;  // a u16 count must not wrap
    for (size_t slot = 0; slot < kGiftSlots; ++slot) {
        // Ids and counts pair by slot, six values apart: slot 3 takes its id from value 5 and its
        // count from value 11.
        const int itemId = data[kItemIds + slot];
        const int base = data[kCounts + slot];
        if (itemId <= 0 || base <= 0 || itemId > UINT16_MAX) continue;
        // The product is formed in 64 bits and held at 65535 before it is narrowed. A base of
        // 30000 with a multiplier of 3 gives 90000 and is stored as 65535, where a bare cast would
        // leave 24464.
        const int64_t count = std::min<int64_t>(static_cast<int64_t>(base) * multiplier, UINT16_MAX);
        m_gifts.push_back({static_cast<uint16_t>(itemId), static_cast<uint16_t>(count)});
    }
}

void RegressionFrame::_initData() {
    _closePopInfo(nullptr);
    _setText();
    // Zero rows come first, so that the return for an empty gift below leaves no cells of an
    // earlier fill.
    ui().FillList(kList, 0, [](Controls, int) {}, {.templateName = kRow});
    _lazyInitGiftInfo();
    if (m_gifts.empty()) return;
    // Rounds up to whole rows: four gifts give (4 + 2) / 3 = 2 rows, and the last two places stay
    // hidden.
    const int rows = static_cast<int>((m_gifts.size() + kCellsOnARow - 1) / kCellsOnARow);
    ui().FillList(kList, rows,
                  [&](Controls row, int index) {
                      for (int place = 1; place <= kCellsOnARow; ++place) {
                          const Controls cell = row.In(Format("ItemCanvs%d", place));
                          cell.SetVisible("", false);
                          // Places count from 1 in the layout and gifts from 0: row 1, place 2 is
                          // gift 1 * 3 + 2 - 1 = 4.
                          const size_t at = static_cast<size_t>(index * kCellsOnARow + place - 1);
                          if (at >= m_gifts.size()) continue;
                          const ItemInfo& gift = m_gifts[at];
                          cell.SetVisible("", true);
                          // The tag carries the item id to _goShowItemInfo, which is handed
                          // nothing but the tapped control.
                          cell.Root()->setTag(gift.itemId);
                          cell.OnClick("", this, &RegressionFrame::_goShowItemInfo);
                          cell.SetText("LabelCount", Format("%d", Grouped{gift.count}));
                          auto* item = cell.Find<D_ItemCanvas>("CanvasItem");
                          ShowGiftItem(item, gift.itemId, kListFlags);
                          if (item) Controls(item).Optional().SetVisible("RedPoint", false);
                      }
                  },
                  {.templateName = kRow});
}

ERROR_MULT_OPENGIFT RegressionFrame::_checkBag() const {
    return checkEnoughBag(m_gifts);
}

void RegressionFrame::_goShowItemInfo(D_Control* cell) {
    // With the pop-up open, a tap on a cell just closes it; another tap is needed to see an item.
    if (ui().Find(kPop)->isVisible()) return _closePopInfo(nullptr);
    if (cell) _goShowItem(cell->getTag());
}

void RegressionFrame::_goShowItem(int itemId) {
    const T_ItemInfo* item = GiftItemPopRecord(itemId);
    if (!item) return;
    RaisePop(ui().Find("ShadeBg"), ui().Find(kPop));
    FillGiftItemPop(ui().In(kPop), *item, kListFlags);
}

void RegressionFrame::_closePopInfo(D_Control*) {
    if (m_pFrame) CloseGiftItemPop(ui(), "ShadeBg");
}

void RegressionFrame::_frameClickEvt(D_Control*) {
    _closePopInfo(nullptr);
}

void RegressionFrame::_submitBtnClicked(D_Control*) {
    PlayClick();
    if (!hasBuilding()) return;
    // A lack of room ends the claim before the request is sent. A code without a text refuses
    // silently, as its tip is 0.
    if (const ERROR_MULT_OPENGIFT code = _checkBag(); code != ERROR_MULT_OPENGIFT::None) {
        if (const TextId tip = getOpenErrorTip(code)) Toast(tip);
        return;
    }
    RequestGetRegressionReward();
}

bool RegressionFrame::onBackMenuClick() {
    // Back puts the pop-up away first and reports the press as used; the next press reaches the
    // form itself.
    if (const D_Control* pop = m_pFrame ? ui().FindOptional(kPop) : nullptr; pop && pop->isVisible()) {
        _closePopInfo(nullptr);
        return true;
    }
    return FormBase::onBackMenuClick();
}

void RegressionFrame::_closeClickEvt(D_Control* sender) {
    FormBase::_closeClickEvt(sender);
    if (GameFrame::m_pThis) GameFrame::m_pThis->RefreshTipBtn(false);
}

void RegressionFrame::_doClose() {
    _closePopInfo(nullptr);
    FormBase::_doClose();
    if (GameFrame::m_pThis) GameFrame::m_pThis->UpdateInteralActivityTipVisible();
}
