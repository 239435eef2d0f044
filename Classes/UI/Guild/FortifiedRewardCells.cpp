/*
 * Fills the item cells of a reward row and runs the pop-up that a tapped cell opens. The item id
 * travels in the cell's tag: FillRewardCell writes it, and OpenRewardItemPop reads it back on the
 * tap, so nothing is stored here between the two. A form calls LayPopsOverShade once its controls
 * exist, since the touch order set there puts the pop-ups before the list.
 */
#include "UI/Guild/FortifiedRewardCells.h"

#include <string>

#include "App/Format.h"
#include "Data/Records/Item.h"
#include "Data/StaticDB.h"
#include "UI/Shop/GiftItemCell.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/D_Types.h"
#include "UIKit/D_UI.h"
#include "UIKit/PopIn.h"

namespace {

constexpr int kCellFlags = 7;
constexpr int kSlots = 5;
constexpr uint8_t kNoPopKind = 5;
constexpr TextId kHeld{42026};
// Smaller numbers take touches first: the shade comes one step before the lists, the pop-ups one
// before the shade, and the close images one further still.
constexpr int kShadePriority = TouchPriority::kList - 1, kPopPriority = TouchPriority::kList - 2;

const T_ItemInfo* ItemOf(int itemId) {
    // A larger id is refused rather than cut by the cast below, where 65537 would be looked up as
    // item 1.
    if (itemId <= 0 || itemId > UINT16_MAX) return nullptr;
    return StaticDB::Instance()->GetItemDBInfo(static_cast<uint16_t>(itemId));
}

}  // namespace

D_Control* FillRewardCell(const Controls& row, int slot, uint32_t itemId, uint32_t count) {
    const std::string cell = Format("CanvasItem_%d", slot);
    const bool shown = itemId != 0 && count != 0 && itemId <= UINT16_MAX;
    row.SetVisible(cell, shown);
    if (!shown) return nullptr;
    const Controls slotView = row.In(cell);
    auto* item = slotView.Find<D_ItemCanvas>("CanvasItem");
    if (!item) return nullptr;
    item->SetItem(static_cast<uint16_t>(itemId), kCellFlags);
    item->SetPointCanvasVisible(false);
    item->setTag(static_cast<int>(itemId));
    slotView.SetText("LabelNum", Format("%d", count));
    return item;
}

std::vector<D_Control*> FillRewardCells(const Controls& row, std::span<const std::pair<uint32_t, uint32_t>> pairs,
                                        int first) {
    std::vector<D_Control*> shown;
    for (int slot = first; slot <= kSlots; ++slot) {
        const size_t at = static_cast<size_t>(slot - first);
        // Past the end of the pairs a zero pair goes in, which hides the cell: two pairs with
        // first = 1 fill cells 1 and 2 and hide 3 to 5. Pairs beyond the last cell are not shown.
        const auto [itemId, count] = at < pairs.size() ? pairs[at] : std::pair<uint32_t, uint32_t>{};
        if (D_Control* cell = FillRewardCell(row, slot, itemId, count)) shown.push_back(cell);
    }
    return shown;
}

bool HasRewardItemPop(int itemId) {
    const T_ItemInfo* item = ItemOf(itemId);
    return item && item->TypeId != kNoPopKind;
}

void FillRewardItemPop(const Controls& pop, int itemId) {
    const T_ItemInfo* item = ItemOf(itemId);
    if (!item) return;
    // The words before the count are set first: the count is placed after their width.
    pop.SetTextId("CanvasMain.ShowNumLabel", kHeld);
    FillItemPop(pop, *item, kCellFlags);
}

void LayPopsOverShade(D_Control* shade, engine::Size formSize, std::span<D_Control* const> pops,
                      std::span<D_Control* const> closes) {
    if (shade) {
        shade->SetEvtPriority(kShadePriority);
        const engine::Size screen = D_UI::GetScreenSize();
        shade->setContentSize(screen);
        // The offset is negative when the screen is larger than the form: a form 800 wide on a
        // screen 1000 wide puts the shade at x = -100.
        shade->setPosition(engine::Point((formSize.width - screen.width) / 2, (formSize.height - screen.height) / 2));
    }
    for (D_Control* pop : pops)
        if (pop) pop->SetEvtPriority(kPopPriority);
    for (D_Control* close : closes)
        if (close) close->SetEvtPriority(kPopPriority - 1);
}

void OpenRewardItemPop(const Controls& view, const D_Control& cell, const char* shade, const char* pop,
                       const char* list) {
    const int itemId = cell.getTag();
    if (itemId < 0 || !HasRewardItemPop(itemId)) return;
    RaisePop(view.Find(shade), view.Find(pop));
    // The list stays off until the form's own hide method turns it on again.
    view.SetEnabled(list, false);
    FillRewardItemPop(view.In(pop), itemId);
}
