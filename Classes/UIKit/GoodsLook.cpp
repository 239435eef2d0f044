/*
 * Looks an item or equipment id up in the static records, turns the record into a GoodsLook, and
 * paints that look onto the named parts of a cell. An id without a record gives a look whose
 * `known` stays false, which tells the default icon from a real one. Show writes the visibility of
 * each part both ways, so a cell can pass from a rune to a plain item without keeping the rune's
 * parts.
 */
#include "UIKit/GoodsLook.h"

#include "App/Format.h"
#include "App/Globals.h"
#include "Data/Records/Equipment.h"
#include "Data/Records/Item.h"
#include "Data/StaticDB.h"
#include "UIKit/D_Custom.h"

namespace {

constexpr const char* kQualityFrames[] = {"ui/res/bag/green_quality.png", "ui/res/bag/blue_quality.png",
                                          "ui/res/bag/purple_quality.png", "ui/res/bag/org_quality.png"};

}  // namespace

GoodsLook GoodsLook::OfItem(uint32_t itemId) {
    // Ids above 65535 never reach the lookup and get the empty look.
    const T_ItemInfo* item = itemId <= UINT16_MAX ? StaticDB::Instance()->GetItemDBInfo(itemId) : nullptr;
    if (!item) return {};
    if (item->TypeId != kItemKindRune) return {.icon = item->GetIcon(), .quality = item->Quality, .known = true};
    const T_EquipmentLvlInfo* level = StaticDB::Instance()->GetEquipmentLvlInfo(itemId);
    // A rune without a level record is still known, but as `rune` stays empty, Show draws it in
    // ImgIcon like a plain item.
    if (!level) return {.icon = "icon/Posy/000.png", .known = true};
    return {.icon = Format("icon/Posy/%d.png", level->Icon), .rune = Rune{level->Lvl, level->Position}, .known = true};
}

GoodsLook GoodsLook::OfEquipment(uint32_t equipmentId) {
    const T_EquipmentProperty* jewel = StaticDB::Instance()->GetEquipmentProperty(equipmentId);
    return jewel ? GoodsLook{.icon = jewel->GetIcon(), .quality = jewel->Quality, .known = true} : GoodsLook{};
}

void GoodsLook::Show(const Controls& cell, bool withIcon, bool withFrame) const {
    // Quality 3 takes index 2, the purple frame; 0 or 5 hides the frame instead of reading outside
    // the array.
    const bool framed = withFrame && quality >= 1 && quality <= std::ssize(kQualityFrames);
    cell.SetVisible("Quality", framed);
    if (framed) cell.SetImage("Quality", kQualityFrames[quality - 1]);
    cell.SetVisible("ImgIcon", withIcon && !rune);
    for (const char* part : {"PosyIcon", "LvlImg", "PosImg", "LvlLabel"}) cell.SetVisible(part, withIcon && rune);
    cell.SetImage(rune ? "PosyIcon" : "ImgIcon", icon);
    if (rune) {
        cell.SetNumber("LvlLabel", rune->level);
        cell.SetImage("PosImg", Format(IsArial() ? "ui/res/hero/posy_pos_%d-arb.png" : "ui/res/hero/posy_pos_%d.png",
                                       rune->slot));
    }
    // Undoes the gray of the cell's earlier use, so a caller that wants it gray must call SetGray
    // after Show.
    SetGray(cell, false);
}

void GoodsLook::SetGray(const Controls& cell, bool gray) {
    for (const char* part : {"Quality", "ImgIcon", "PosyIcon", "LvlImg", "PosImg"}) cell.SetGray(part, gray);
}

void CopyGoodsCellProperties(const D_Custom& model, D_Custom& copy) {
    copy.SetBackground(model.GetBackgoundImgType(), model.GetBackgroundFile());
    copy.SetTouchEnable(model.IsTouchEnable());
    copy.SetZoomEnable(model.IsZoomEnable());
    if (model.IsTouchEnable()) copy.SetEvtPriority(TouchPriority::kCanvasChild);
}
