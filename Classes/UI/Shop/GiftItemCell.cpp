#include "UI/Shop/GiftItemCell.h"

#include "UIKit/Controls.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/GoodsLook.h"

void ShowGiftItem(D_ItemCanvas* cell, uint16_t itemId, int flags) {
    if (!cell) return;
    if (itemId != kGemsAsItem) return cell->SetItem(itemId, flags);
    cell->InitUI();
    GoodsLook{.icon = "ui/res/cash.png", .quality = 3, .known = true}.Show(Controls(cell), true, flags & D_ItemCanvas::kFrame);
    for (const char* part : {"LabelBk", "LabelNum"}) Controls(cell).SetVisible(part, false);
}
