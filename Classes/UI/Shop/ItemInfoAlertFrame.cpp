/*
 * Tells what using, selling or being given something brought, on a pop-up with two canvases, one
 * of them visible at a time. An answer enters at RespUseItemInfo, which brings the frame up and
 * fills the result page from the item's record and the bag; ShowGetTip fills the same page from a
 * bare kind and amount. The continue button asks for one more use and stays grey until the next
 * answer. On closing, the stored page and owner decide which form comes next.
 */
#include "UI/Shop/ItemInfoAlertFrame.h"

#include <map>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "Data/Lookup.h"
#include "Data/Records/Item.h"
#include "Model/CItemMgr.h"
#include "Net/Messages/Item.h"
#include "UI/City/BagFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/FrameManager.h"
#include "UIKit/PopIn.h"

namespace {

constexpr TextId kTitle{68};
constexpr TextId kOk{1};
constexpr TextId kUseAnother{42084};
constexpr size_t kLongestDescription = 127;

// The texts that tell a gain, each with one number, by the kind of what was gained.
const std::map<int, TextId> kGainTexts{{1, 42081}, {2, 42082}, {3, 42033}, {4, 42032}, {5, 42126}, {6, 42125}};
constexpr int kGemsKind = 7;
constexpr TextId kGotGems{42184};

}  // namespace

ItemInfoAlertFrame* ItemInfoAlertFrame::m_pThis = nullptr;

ItemInfoAlertFrame* ItemInfoAlertFrame::Instance() {
    return GlobalFrame(m_pThis);
}

ItemInfoAlertFrame::ItemInfoAlertFrame() : FormBase("ItemInfoAlert.xml", {.centered = true, .mutex = true}) {}

void ItemInfoAlertFrame::_initUI() {
    FormBase::_initUI();
    OverShade(ui().In("CanvasMain").OnClick("SubMitCanvas", this, &ItemInfoAlertFrame::_doSubMitEvt));
    OverShade(ui().In("CanvasInfo").OnClick("ContinueBtn", this, &ItemInfoAlertFrame::_doContinueEvt));
    OverShade(ui().In("CanvasInfo").OnClick("ComfirmBtn", this, &ItemInfoAlertFrame::_doComFirmUp));
}

void ItemInfoAlertFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    ui().SetTextId("CanvasMain.SubMitCanvas.Label", kOk);
    ui().SetTextId("CanvasInfo.ComfirmBtn.Label", kOk);
}

void ItemInfoAlertFrame::_initData() {
    m_owner = nullptr;
    m_page = E_ItemInfoFrameTab::Item;
}

// A frame already on show is not opened a second time: its root just goes through PopIn again, so
// m_owner and m_page keep their values on that path.
void ItemInfoAlertFrame::_showOrPop() {
    if (!IsShow()) return Show();
    D_Control* root = m_pFrame ? m_pFrame->GetRoot() : nullptr;
    if (!root) return;
    PopIn(root);
}

// There are two outcomes: Result shows CanvasInfo, and whatever else is passed shows CanvasMain
// and is stored as Item. _doClose relies on m_page to know which one was up.
void ItemInfoAlertFrame::changeTab(E_ItemInfoFrameTab page) {
    const bool result = page == E_ItemInfoFrameTab::Result;
    ui().SetVisible("CanvasMain", !result);
    ui().SetVisible("CanvasInfo", result);
    m_page = result ? page : E_ItemInfoFrameTab::Item;
}

void ItemInfoAlertFrame::RespUseItemInfo(const MSG_RESP_USE_ITEM_INFO& msg) {
    _showOrPop();
    // Lifts the grey state that _doContinueEvt left when it sent the use this message answers.
    enableContinueBtn(true);
    showUseItemInfo(msg);
}

void ItemInfoAlertFrame::ShowGetTip(int kind, int amount, FormBase* owner) {
    // Lets DrawnOver name the owner while the frame opens, as _initData clears m_owner.
    m_opener = owner;
    _showOrPop();
    m_opener = nullptr;
    changeTab(E_ItemInfoFrameTab::Result);
    m_owner = owner;
    enableContinueBtn(true);
    // Kind 2 picks text 42082 and kind 7 picks 42184, which stands outside the map. For a kind
    // without a text, such as 8, Find gives null and the label is not written.
    const TextId* gain = kind == kGemsKind ? &kGotGems : Find(kGainTexts, kind);
    if (gain) ui().SetText("CanvasInfo.TipLabel", Format(GetTextInfo(*gain), Grouped{amount}));
    ui().SetVisible("CanvasInfo.ContinueBtn", false);
    ui().SetVisible("CanvasInfo.ComfirmBtn", true);
}

void ItemInfoAlertFrame::showUseItemInfo(const MSG_RESP_USE_ITEM_INFO& msg) {
    changeTab(E_ItemInfoFrameTab::Result);
    // A use has no form to return to, so an owner left by an earlier tip must not be shown on
    // closing.
    m_owner = nullptr;
    const T_ItemInfo* item = CItemMgr::GetItemDBInfo(msg.used.itemId);
    if (!item) return Close();
    m_itemId = msg.used.itemId;
    const Controls info = ui().In("CanvasInfo");
    // Held in 64 bits so that the products with Data and SellValue below are not computed in int.
    const int64_t used = msg.used.count;
    switch (msg.kind) {
        case ItemUseKind::One:
        case ItemUseKind::Batch: {
            CItemMgr& bag = *CItemMgr::Instance();
            // Gold and crystal say what the store took, as a sale does; other items say what they give.
            const std::string& text = item->GetText();
            // The first half of the pair must be a key of kGainTexts, as at() throws otherwise.
            // Without a stored amount, 3 items with Data 100 fill "%d" with 300, and a text
            // lacking "%d" is taken as it stands.
            const auto stored = bag.StoredByUse(m_itemId, msg.used.count);
            const std::string tip = stored ? Format(GetTextInfo(kGainTexts.at(stored->first)), Grouped{stored->second})
                                    : text.find("%d") != std::string::npos ? Format(text, Grouped{used * item->Data})
                                                                           : text;
            info.SetText("TipLabel", tip.substr(0, kLongestDescription));
            // Counts the bag as still holding what was just used: 5 held and 2 used leave 3 to
            // offer.
            const int left = bag.GetItemNumByID(m_itemId) - msg.used.count;
            const bool again = left >= 1 && bag.CheckUseItemValid(m_itemId) == ItemUseError::None;
            info.SetVisible("ContinueBtn", again);
            info.SetVisible("ComfirmBtn", !again);
            if (again) info.SetText("ContinueBtn.Label", Format(GetTextInfo(kUseAnother), left));
            return;
        }
        case ItemUseKind::Sale: {
            if (const TextId* gain = Find(kGainTexts, static_cast<int>(item->SellType)))
                info.SetText("TipLabel", Format(GetTextInfo(*gain), Grouped{used * item->SellValue}));
            info.SetVisible("ContinueBtn", false);
            info.SetVisible("ComfirmBtn", true);
            return;
        }
        default: return;
    }
}

void ItemInfoAlertFrame::enableContinueBtn(bool enabled) {
    if (D_Control* button = ui().Find("CanvasInfo.ContinueBtn")) button->SetTouchEnable(enabled);
    ui().SetGray("CanvasInfo.ContinueBtn.ImgBkg", !enabled);
}

void ItemInfoAlertFrame::_doContinueEvt() {
    PlayClick();
    if (m_itemId == 0) return Close();
    CItemMgr& bag = *CItemMgr::Instance();
    // Asked again at the tap, because the bag may have changed since the button was shown. The
    // frame closes before the error is raised over the bag.
    if (const ItemUseError error = bag.CheckUseItemValid(m_itemId); error != ItemUseError::None) {
        Close();
        return bag.AlertUseItemError(error, BagFrame::Instance());
    }
    FunctionHelp::WantToDo(FHELP_TYPE::AlertUseItem, {-1, m_itemId, 1}, nullptr);
    // A question about what the store cannot hold may come first; closing it leaves the button as it was.
    if (!IsShown(AlertFrame::m_pThis)) enableContinueBtn(false);
}

void ItemInfoAlertFrame::_doSubMitEvt() {
    PlayClick();
    Close();
}

void ItemInfoAlertFrame::_doComFirmUp() {
    PlayClick();
    Close();
}

void ItemInfoAlertFrame::_closeClickEvt(D_Control*) {
    Close();
}

void ItemInfoAlertFrame::Close(bool) {
    FormBase::Close(false);
}

// Page and owner are copied and the members reset before FormBase::_doClose runs, so the next form
// opens with this frame already back in its empty state. A result returns to its owner if it has
// one, else to the bag when at home.
void ItemInfoAlertFrame::_doClose() {
    const bool wasResult = m_page == E_ItemInfoFrameTab::Result;
    FormBase* owner = m_owner;
    m_owner = nullptr;
    m_itemId = 0;
    m_page = E_ItemInfoFrameTab::Item;
    FormBase::_doClose();
    if (!wasResult) return;
    if (owner) return owner->ShowFrame(0);
    if (IsAtHome()) BagFrame::Instance()->newShow();
}
