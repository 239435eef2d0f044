/*
 * Turns an item or equipment id into a look and puts it on the parts under ItemCanvs.
 */
#include "UIKit/D_RewardItemCanvas.h"

#include "UIKit/D_CustomCache.h"
#include "UIKit/GoodsLook.h"

namespace {

const D_CustomRegistration regMeD_RewardItemCanvas(&D_RewardItemCanvas::createInstance, {"RewardItemCanvas.xml"});

}  // namespace

D_Custom* D_RewardItemCanvas::createInstance(int width, int height, const std::string& templateFile) {
    return engine::make<D_RewardItemCanvas>(width, height, templateFile);
}

void D_RewardItemCanvas::SetItem(uint32_t itemId) {
    const GoodsLook jewel = GoodsLook::OfEquipment(itemId);
    show(jewel.known ? jewel : GoodsLook::OfItem(itemId));
}

void D_RewardItemCanvas::SetEquipment(uint32_t equipmentId) {
    show(GoodsLook::OfEquipment(equipmentId));
}

void D_RewardItemCanvas::show(const GoodsLook& look) {
    outlineLabels(*this);
    const Controls parts = Controls(this).In("ItemCanvs");
    // Hidden on each call, so a count written for an earlier reward does not stay in view. The
    // screen has to show the label again after setting the item.
    parts.SetVisible("LabelNum", false);
    look.Show(parts, true, true);
}
