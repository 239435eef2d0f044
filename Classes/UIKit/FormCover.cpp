#include "UIKit/FormCover.h"

#include <algorithm>

#include "Engine/Node.h"
#include "Engine/Touch.h"
#include "UIKit/D_Control.h"
#include "UIKit/D_Scale9Sprite.h"

namespace {

// The outermost control above the node: the root canvas of its form, which lies on a layer.
const D_Control* formRootOf(const engine::Node& node) {
    const D_Control* root = nullptr;
    for (const engine::Node* each = &node; each; each = each->getParent()) {
        if (const auto* control = dynamic_cast<const D_Control*>(each)) root = control;
    }
    return root;
}

// Whether a node of the later form, or one below it, would take a touch here: a shown background or a control that
// may be touched. A form without a background lets through the taps beside its controls.
bool takesTouch(const engine::Node& node, const engine::Touch& touch) {
    if (!node.isVisible()) return false;
    if (const auto* control = dynamic_cast<const D_Control*>(&node)) {
        if (control->IsTouchEnable() && control->IsEnabled() && control->IsVisibleEx() &&
            control->IsTouchInRectEx(touch))
            return true;
    } else if (const auto* background = dynamic_cast<const D_Scale9Sprite*>(&node)) {
        if (const_cast<D_Scale9Sprite*>(background)->onTouchBegan(touch)) return true;
    }
    return std::ranges::any_of(node.getChildren(), [&](const engine::Node* child) { return takesTouch(*child, touch); });
}

}  // namespace

bool IsCoveredByLaterForm(const engine::Node& node, engine::Point world) {
    const D_Control* form = formRootOf(node);
    engine::Node* layer = form ? form->getParent() : nullptr;
    if (!layer) return false;

    layer->sortChildren();
    const auto& drawn = layer->getChildren();
    const auto at = std::ranges::find(drawn, static_cast<const engine::Node*>(form));
    if (at == drawn.end()) return false;
    const engine::Touch touch{0, world, world, world};
    return std::any_of(at + 1, drawn.end(), [&](const engine::Node* later) {
        return dynamic_cast<const D_Control*>(later) && takesTouch(*later, touch);
    });
}
