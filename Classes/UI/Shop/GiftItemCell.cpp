/*
 * Draws the item cells of gift lists and fills, or puts away, the pop-up that describes one item.
 * A screen first asks GiftItemPopRecord for a record and, with one in hand, calls FillGiftItemPop,
 * which hides the hero parts and leaves the rest to FillItemPop. Nothing is kept here between
 * calls: the state lives in the controls passed in.
 */
#include "UI/Shop/GiftItemCell.h"

#include "App/Format.h"
#include "App/Globals.h"
#include "Data/Records/Item.h"
#include "Data/StaticDB.h"
#include "Model/CItemMgr.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/D_Label.h"
#include "UIKit/GoodsLook.h"
#include "UIKit/HeldCount.h"

namespace {

constexpr TextId kItemTitle{42063};

}  // namespace

void ShowGiftItem(D_ItemCanvas* cell, uint16_t itemId, int flags) {
    if (!cell) return;
    if (itemId != kGemsAsItem) return cell->SetItem(itemId, flags);
    // Gems have no bag record for SetItem to draw from, so the cell's parts are set up here and
    // given the cash picture, without a number.
    cell->InitUI();
    GoodsLook{.icon = "ui/res/cash.png", .quality = 3, .known = true}.Show(Controls(cell), true,
                                                                           flags & D_ItemCanvas::kFrame);
    for (const char* part : {"LabelBk", "LabelNum"}) Controls(cell).SetVisible(part, false);
}

const T_ItemInfo* GiftItemPopRecord(int itemId) {
    // The range is tested before the cast, since 65537 would otherwise wrap round to item 1. Null
    // means that there is nothing to describe.
    if (itemId == kGemsAsItem || itemId <= 0 || itemId > UINT16_MAX) return nullptr;
    return StaticDB::Instance()->GetItemDBInfo(static_cast<uint16_t>(itemId));
}

void FillGiftItemPop(const Controls& pop, const T_ItemInfo& item, int flags) {
    const Controls main = pop.In("CanvasMain");
    main.SetVisible("HeroHead", false);
    main.SetVisible("HeroTipLabel", false);
    for (const char* path : {"CanvasItem", "NameLabel", "TipLabel"}) main.SetVisible(path, true);
    FillItemPop(pop, item, flags);
}

void FillItemPop(const Controls& pop, const T_ItemInfo& item, int flags) {
    const Controls main = pop.In("CanvasMain");
    if (auto* cell = main.Find<D_ItemCanvas>("CanvasItem")) cell->SetItem(item.Id, flags);
    pop.SetTextId("TitleLabel", kItemTitle);
    main.SetTextId("NameLabel", item.NameId);
    // The description is a pattern of the downloadable tables: only its number is filled, by the checked formatter.
    const std::string text = item.GetText();
    main.SetText("TipLabel", text.find("%d") != std::string::npos ? Format(text, item.Data) : text);
    ShowHeldCount(main, CItemMgr::Instance()->GetItemNumByID(item.Id), static_cast<int>(item.StackNum));
}

void CloseGiftItemPop(const Controls& form, const char* shade) {
    if (D_Control* pop = form.FindOptional(kGiftItemPop)) {
        pop->stopAllActions();
        pop->setScale(1);
        pop->setVisible(false);
    }
    form.Optional().SetVisible(shade, false);
}
