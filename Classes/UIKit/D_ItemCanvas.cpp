/*
 * Fills a cell with one item or one piece of equipment and empties it again. SetItem and
 * SetEquipment set one id and zero the other, then pass the look and the number held to show,
 * which stores the flags that later calls of SetNumber obey. Id 0 leads to ClearItemInfo. The
 * methods for the icon, the badge and the fade call InitUI first, as show does, since its first
 * run hides the template's parts.
 */
#include "UIKit/D_ItemCanvas.h"

#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Model/CItemMgr.h"
#include "Model/Player.h"
#include "Model/Player/Jewelry.h"
#include "UIKit/D_CustomCache.h"
#include "UIKit/GoodsLook.h"

using namespace engine::actions;

namespace {

const D_CustomRegistration regMeD_ItemCanvas(&D_ItemCanvas::createInstance, {"ItemCanvas.xml"});

}  // namespace

D_Custom* D_ItemCanvas::createInstance(int width, int height, const std::string& templateFile) {
    return engine::make<D_ItemCanvas>(width, height, templateFile);
}

void D_ItemCanvas::cloneProperty(D_Custom* copy) {
    CopyGoodsCellProperties(*this, *copy);
}

void D_ItemCanvas::InitUI() {
    if (!m_built) SetInvisible();
}

void D_ItemCanvas::SetInvisible() {
    // Marks the cell as set up, so a later InitUI does not hide it again. With the flags at 0,
    // SetNumber does nothing until show runs.
    m_built = true;
    m_flags = 0;
    GoodsLook::Hide(this);
    for (const char* part : {"LabelBk", "LabelNum", "PointCanvas"}) Controls(this).SetVisible(part, false);
}

void D_ItemCanvas::ClearItemInfo() {
    m_itemId = 0;
    m_equipmentId = 0;
    SetInvisible();
}

void D_ItemCanvas::SetItem(uint16_t itemId, int flags) {
    // Id 0 goes along too, as SetEquipment does the clearing.
    if (itemId == 0 || StaticDB::Instance()->GetEquipmentProperty(itemId)) return SetEquipment(itemId, flags);
    m_itemId = itemId;
    m_equipmentId = 0;
    show(GoodsLook::OfItem(itemId), CItemMgr::Instance()->GetItemNumByID(itemId), flags);
}

void D_ItemCanvas::SetEquipment(uint32_t equipmentId, int flags) {
    if (equipmentId == 0) return ClearItemInfo();
    m_itemId = 0;
    m_equipmentId = equipmentId;
    const Player* player = GetMainPlayer();
    const JewelryInfo* held = player ? player->GetJewelryInfo(equipmentId) : nullptr;
    // Without a player or a holding the cell is still filled, with the number 0.
    show(GoodsLook::OfEquipment(equipmentId), held ? held->count : 0, flags);
}

void D_ItemCanvas::show(const GoodsLook& look, uint32_t held, int flags) {
    InitUI();
    outlineLabels(*this);
    // SetNumber at the end reads these flags, so they are stored first. Flags of 10, kIcon with
    // kCount, give the icon and the number but no frame.
    m_flags = flags;
    look.Show(this, (flags & kIcon) || !look.known, flags & kFrame);
    for (const char* part : {"LabelBk", "LabelNum"}) Controls(this).SetVisible(part, flags & kCount);
    // The badge of a new item is for the caller to show, after the item: a list that takes the cell back for another
    // row shows all of its parts again.
    Controls(this).SetVisible("PointCanvas", false);
    SetNumber(held);
}

void D_ItemCanvas::SetNumber(uint32_t number) {
    if (m_flags & kCount) Controls(this).SetNumber("LabelNum", number);
}

void D_ItemCanvas::SetGray(bool gray) {
    if (m_itemId != 0 || m_equipmentId != 0) GoodsLook::SetGray(this, gray);
}

void D_ItemCanvas::SetIcon(const std::string& file) {
    InitUI();
    Controls(this).SetImage("ImgIcon", file);
    Controls(this).SetVisible("ImgIcon", true);
}

void D_ItemCanvas::SetPointCanvasVisible(bool visible) {
    InitUI();
    Controls(this).SetVisible("PointCanvas", visible);
}

void D_ItemCanvas::RunFadeAction(uint8_t opacity, float seconds, bool fadesIn, float delaySeconds) {
    InitUI();
    for (const char* name :
         {"LabelBk", "Quality", "ImgIcon", "LabelNum", "PosyIcon", "PointCanvas", "PosImg", "LvlLabel"}) {
        Node* part = GetControl(name);
        // A label is faded through its text node, which is null while nothing is drawn; the part
        // is then skipped.
        if (const auto* label = dynamic_cast<D_Label*>(part)) part = label->GetTextNode();
        if (!part) continue;
        part->setOpacity(opacity);
        // Made anew for each part; the opacity set above holds through the delay.
        part->runAction(sequence({delay(delaySeconds), fadesIn ? fadeIn(seconds) : fadeOut(seconds)}));
    }
}
