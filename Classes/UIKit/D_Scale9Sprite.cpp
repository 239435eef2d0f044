/*
 * Listens for touches while it is on stage and accepts those that begin inside its own rectangle,
 * unless it is itself hidden.
 */
#include "UIKit/D_Scale9Sprite.h"

#include "UIKit/D_Types.h"

void D_Scale9Sprite::onEnter() {
    engine::TouchDispatcher::instance().addDelegate(this, TouchPriority::kBlockingBackground, true);
    NineSlice::onEnter();
}

void D_Scale9Sprite::onExit() {
    engine::TouchDispatcher::instance().removeDelegate(this);
    NineSlice::onExit();
}

bool D_Scale9Sprite::onTouchBegan(const engine::Touch& touch) {
    return isVisible() && engine::Rect({}, getContentSize()).contains(convertToAnchorSpace(touch.location));
}
