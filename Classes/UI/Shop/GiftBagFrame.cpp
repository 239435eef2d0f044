/*
 * Shows the gift bag currently on offer as a list of cells, two to a row, that turn over to
 * describe their item, and passes a purchase on to the platform. _initData fills the screen from
 * the bag that StaticDB gives and keeps its pointer in m_shown. Refresh then decides between
 * closing, filling anew for another bag and only updating the clock. The bag's id travels in the
 * tag of the buy button, an item's id in the tag of the cell's face.
 */
#include "UI/Shop/GiftBagFrame.h"

#include <map>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/PlatformImpl.h"
#include "App/TimeUtil.h"
#include "Data/Records/Item.h"
#include "Data/Records/Web.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Model/CItemMgr.h"
#include "Model/Player.h"
#include "Net/Messages/Wire.h"
#include "UI/City/GameFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Label.h"
#include "UIKit/FrameManager.h"
#include "UIKit/RealMoney.h"

using namespace engine::actions;

namespace {

constexpr TextId kAbout{47005};
constexpr uint16_t kGemsItem = 3001;  // named as the reveal names the gems it brings
constexpr float kFlipSeconds = 0.15f;
constexpr float kLineOverText = 1.1f;
constexpr size_t kLongestDescription = 511;
// Tag of a face that has no item to describe: the gems in the first cell, and entries of other
// kinds than items.
constexpr int kGemsCell = -1;
// The one entry kind with an icon of its own; the others build their picture's name from the
// kind's number.
constexpr int kOneTimeKind = 6;

constexpr const char* kList = "MainCanvas.Goods.ListBox";
constexpr const char* kBuy = "MainCanvas.ButtomCanvas.BtnCanvas";

}  // namespace

GiftBagFrame* GiftBagFrame::m_pThis = nullptr;

GiftBagFrame* GiftBagFrame::Instance() {
    return GlobalFrame(m_pThis);
}

GiftBagFrame::GiftBagFrame() : FormBase("GiftBag.xml", {.centered = true, .mutex = true}) {}

void GiftBagFrame::_initUI() {
    FormBase::_initUI();
    OverShade(ui().OnClick(kBuy, this, &GiftBagFrame::_btnClick));
}

void GiftBagFrame::_initData() {
    m_shown = StaticDB::Instance()->GetCurGiftBagInfo();
    const Controls main = ui().In("MainCanvas");
    // Without a bag the screen is blanked, and the buy button's tag becomes 0, which _btnClick
    // takes as nothing to buy.
    if (!m_shown) {
        ui().FillList(kList, 0, [](Controls, int) {});
        SetTitle(std::string());
        main.SetTag("ButtomCanvas.BtnCanvas", 0);
        main.SetText("ButtomCanvas.ContentLabel", "");
        main.SetText("TipLabel", "");
        return;
    }
    SetTitle(m_shown->NameId >= 1 ? GetTextInfo(m_shown->NameId) : m_shown->Name);
    main.SetTextId("ButtomCanvas.ContentLabel", kAbout);
    main.SetText("TipLabel", m_shown->Discount);
    main.SetTag("ButtomCanvas.BtnCanvas", m_shown->Id);

    // The gems take place 0, so the bag's items start at place 1. Four items make 5 cells and (5 +
    // 1) / 2 = 3 rows, the last with its second column hidden.
    const int cells = 1 + static_cast<int>(m_shown->Items.size());
    ui().FillList(kList, (cells + 1) / 2, [&](Controls row, int index) {
        for (int column = 0; column < 2; ++column) {
            const int place = index * 2 + column;
            const Controls cell = row.In(Format("ItemCanvas_%d", column + 1));
            cell.SetVisible("", place < cells);
            if (place < cells) _fillCell(cell, place);
        }
    });

    const T_CashShopInfo& product = m_shown->Product;
    const LocalCurrency* local = LocalCurrencyOf(product);
    const Controls buy = ui().In(kBuy);
    buy.SetText("Label_1",
                local ? local->Write(m_shown->OriginalPrice) : DollarPrice(m_shown->OriginalPrice, DollarForm::Colon));
    // The lookup throws for a missing code, so this relies on LocalCurrencyOf choosing only a
    // currency that PriceList holds.
    buy.SetText("Label_2", local ? local->Write(product.PriceList.at(local->code))
                                 : DollarPrice(product.Price, DollarForm::Colon));
    auto* crossed = buy.Find<D_Label>("Label_1");
    // Stretches the line to 1.1 times the text it crosses: text 100 wide over a line of 50 gives a
    // scale of 2.2. The label must have its price by now, and the width test prevents a division
    // by zero.
    if (D_Control* line = buy.Find("Line"); line && crossed && line->Width() > 0)
        line->setScaleX(kLineOverText * crossed->getFontContentSize().width / line->Width());
    // Starts the clock, or closes the screen if the offer is not running. m_shown was read just
    // above, so Refresh comes back here only if the bag has changed since.
    Refresh();
}

// Puts the cell face up first, as an earlier filling may have left it turned over. Only entries
// that are items get click handlers, on both sides, so that a second click turns the cell back.
void GiftBagFrame::_fillCell(Controls cell, int place) {
    const Controls face = cell.In("ItemCanvas");
    const Controls back = cell.In("InfoCanvas");
    face.SetVisible("", true);
    back.SetVisible("", false);
    back.SetTag("NameLabel", -1);
    if (place == 0) {
        face.SetTag("", kGemsCell);
        const T_ItemInfo* gems = CItemMgr::GetItemDBInfo(kGemsItem);
        face.SetText("NameLabel", gems ? GetTextInfo(gems->NameId) : std::string());
        face.SetText("ButtomCanvs.Label", Format("x%d", m_shown->Product.Points));
        face.SetImage("ItemImage", "ui/res/giftbag/gift_cash.png");
        face.SetImage("ImageBkg", "ui/res/giftbag/node_bk_1.png");
        return;
    }
    const T_GiftBagItem& entry = m_shown->Items[place - 1];
    face.SetImage("ImageBkg", "ui/res/giftbag/node_bk.png");
    face.SetText("ButtomCanvs.Label", Format("x%d", entry.Count));
    face.SetText("NameLabel", "");
    if (entry.Kind != T_GiftBagItem::kItem) {
        face.SetTag("", kGemsCell);
        face.SetImage("ItemImage", entry.Kind == kOneTimeKind ? "icon/bag/item0070.png"
                                                              : Format("ui/res/NewActivityEx/Img_%d.png", entry.Kind));
        return;
    }
    OverShade(face.OnClick("", this, &GiftBagFrame::_itemClick, entry.Id));
    const T_ItemInfo* item = CItemMgr::GetItemDBInfo(static_cast<uint16_t>(entry.Id));
    // An id without a record leaves the cell without picture, name or count.
    face.SetVisible("ItemImage", item != nullptr);
    if (item) {
        face.SetImage("ItemImage", item->GetIcon());
        face.SetText("NameLabel", GetTextInfo(item->NameId));  // what it is, before the player turns it over
    } else {
        face.SetText("ButtomCanvs.Label", "");
    }
    OverShade(back.OnClick("", this, &GiftBagFrame::_itemClick, entry.Id));
}

void GiftBagFrame::_itemClick(D_Control* sender) {
    // A drag of the list that ends on a cell must not turn it over.
    if (auto* list = ui().Find<D_ListBox>(kList); list && list->IsMoved()) return;
    PlayClick();
    // The sender is one side of the cell, and its parent holds both. Once described, the back's
    // tag is 1 and no longer an item's id; that does no harm, since the id is read only when
    // turning to the back.
    if (auto* cell = sender->getParent() ? dynamic_cast<D_Control*>(sender->getParent()) : nullptr)
        ShowGiftBagItemInfo(cell, static_cast<uint16_t>(sender->getTag()));
}

// First half of the turn: the visible side narrows to nothing in 0.15 seconds, then
// _listItemRotationEndEvt widens the other in as long again. Which side is visible decides the
// direction.
void GiftBagFrame::ShowGiftBagItemInfo(D_Control* cell, uint16_t itemId) {
    const Controls both(cell);
    D_Control* face = both.Find("ItemCanvas");
    D_Control* back = both.Find("InfoCanvas");
    if (!face || !back) return;
    const bool backShown = back->isVisible();
    D_Control* shrinking = backShown ? back : face;
    D_Control* growing = backShown ? face : back;
    if (!backShown && back->getTag() != 1) {
        back->setTag(1);  // described once
        const T_ItemInfo* item = CItemMgr::GetItemDBInfo(itemId);
        const Controls words(back);
        words.SetText("NameLabel", item ? GetTextInfo(item->NameId) : std::string());
        const std::string text = item ? item->GetText() : std::string();
        // Only a text with a place for a number goes through Format: "Gives %d" with Data 50 reads
        // "Gives 50".
        const std::string about = text.find("%d") != std::string::npos ? Format(text, item->Data) : text;
        words.SetText("ContentLabel", std::string(CutUtf8(about, kLongestDescription)));
    }
    shrinking->runAction(sequence({scaleTo(kFlipSeconds, 0, 1),
                                   call([this, shrinking, growing] { _listItemRotationEndEvt(shrinking, growing); })}));
}

void GiftBagFrame::_listItemRotationEndEvt(D_Control* shrunk, D_Control* grown) {
    shrunk->setVisible(false);
    // The hidden side gets its full size back, ready for its next showing, while the other starts
    // from zero width.
    shrunk->setScale(1);
    grown->setVisible(true);
    grown->setScaleX(0);
    grown->runAction(scaleTo(kFlipSeconds, 1));
}

void GiftBagFrame::_btnClick() {
    PlayClick();
    const D_Control* buy = ui().Find(kBuy);
    const int64_t userId = GetMainPlayer()->GetUserId();
    // Tag 0 means no bag is shown, and a purchase needs a positive user id to be credited to;
    // otherwise the click ends with its sound alone.
    if (!buy || buy->getTag() == 0 || userId <= 0) return;
    PlatformImpl::getInstance()->BuyItem(std::to_string(buy->getTag()), std::to_string(userId));
}

void GiftBagFrame::Refresh() {
    if (!m_pFrame || !IsShow()) return;
    const WebOfferState& offer = g_bGiftBagData;
    // The start must lie strictly before the server's time, so in the very second of the start the
    // offer does not count as running.
    const bool active = offer.open && !offer.closed &&
                        offer.ToGmt(offer.startTime) < GetMainPlayer()->GetServerTimeLong();
    if (!active) return Close();
    if (StaticDB::Instance()->GetCurGiftBagInfo() != m_shown) return _initData();
    Update(0);
}

// The elapsed time is ignored: the seconds are read from GameFrame at each call, so the clock
// cannot drift from it. From a full day upwards the Minute form is used, below that the Second
// form.
void GiftBagFrame::Update(float) {
    if (!m_pFrame || !IsShow() || !GameFrame::m_pThis) return;
    const auto seconds = static_cast<int64_t>(GameFrame::m_pThis->GetGiftBagTime());
    ui().SetText("MainCanvas.ButtomCanvas.TimeCanvas.Label",
                 FormateTime(seconds, seconds >= kSecondsPerDay ? E_FormateTimeType::Minute : E_FormateTimeType::Second));
}
