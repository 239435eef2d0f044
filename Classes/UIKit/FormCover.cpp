#include "UIKit/FormCover.h"

#include <algorithm>
#include <vector>

#include "Engine/Node.h"
#include "Engine/Touch.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Control.h"
#include "UIKit/D_Frame.h"
#include "UIKit/D_Scale9Sprite.h"
#include "UIKit/FormBase.h"
#include "UIKit/ShadeFrame.h"

namespace {

// Whether a node, or one below it, would take a touch here: a shown background or a control that may be touched. A
// form without a background lets through the taps beside its controls.
bool takesTouch(const engine::Node& node, const engine::Touch& touch) {
    if (!node.isVisible()) return false;
    if (const auto* control = dynamic_cast<const D_Control*>(&node)) {
        if (control->AcceptsTouch(touch)) return true;
    } else if (const auto* background = dynamic_cast<const D_Scale9Sprite*>(&node)) {
        if (const_cast<D_Scale9Sprite*>(background)->onTouchBegan(touch)) return true;
    }
    return std::ranges::any_of(node.getChildren(),
                               [&](const engine::Node* child) { return takesTouch(*child, touch); });
}

// The nodes from the scene down to `node`.
std::vector<const engine::Node*> PathTo(const engine::Node& node) {
    std::vector<const engine::Node*> path;
    for (const engine::Node* each = &node; each; each = each->getParent()) path.push_back(each);
    std::ranges::reverse(path);
    return path;
}

// Whether `node` is `first`, lies inside it, or is drawn after it.
bool DrawnFrom(const engine::Node& node, const engine::Node& first) {
    const std::vector<const engine::Node*> mine = PathTo(node), theirs = PathTo(first);
    const auto [at, along] = std::ranges::mismatch(mine, theirs);
    if (along == theirs.end()) return true;                    // inside it, or the same
    if (at == mine.end() || at == mine.begin()) return false;  // around it, or on another scene
    engine::Node* parent = const_cast<engine::Node*>(*(at - 1));
    parent->sortChildren();
    const auto& drawn = parent->getChildren();
    return std::ranges::find(drawn, *at) > std::ranges::find(drawn, *along);
}

bool IsWithin(const engine::Node& node, const engine::Node& root) {
    for (const engine::Node* each = &node; each; each = each->getParent())
        if (each == &root) return true;
    return false;
}

const engine::Node* ShownRoot(const BaseFrame& screen) {
    const D_Frame* frame = screen.GetFrame();
    const engine::Node* root = frame ? frame->GetRoot() : nullptr;
    return screen.IsShow() && root && root->isRunning() && root->isVisible() ? root : nullptr;
}

class ModalRule : public engine::TouchGate {
public:
    void opening(engine::Point) override {
        std::vector<const engine::Node*> forms;
        m_shades.clear();
        for (const BaseFrame* screen : BaseFrame::Existing()) {
            const engine::Node* root = ShownRoot(*screen);
            if (!root) continue;
            if (dynamic_cast<const FormBase*>(screen)) forms.push_back(root);
            if (dynamic_cast<const ShadeFrame*>(screen)) m_shades.push_back(root);
        }
        std::ranges::sort(forms,
                          [](const engine::Node* a, const engine::Node* b) { return a != b && DrawnFrom(*b, *a); });
        m_top = forms.empty() ? nullptr : forms.back();
        m_below = forms.size() < 2 ? nullptr : forms[forms.size() - 2];
    }

    bool admits(const engine::TouchDelegate& delegate) const override {
        const auto* node = dynamic_cast<const engine::Node*>(&delegate);
        // The guides are no nodes: they own the touches while they are shown.
        if (!m_top || !node) return true;
        if (DrawnFrom(*node, *m_top)) return true;
        // The top form's shade lies under it, and above every other form.
        return std::ranges::any_of(m_shades, [&](const engine::Node* shade) {
            return IsWithin(*node, *shade) && (!m_below || DrawnFrom(*shade, *m_below));
        });
    }

private:
    const engine::Node* m_top = nullptr;
    const engine::Node* m_below = nullptr;
    std::vector<const engine::Node*> m_shades;
};

}  // namespace

bool IsCoveredByLaterForm(const engine::Node& node, engine::Point world) {
    if (!node.getParent()) return false;
    const engine::Touch touch{0, world, world, world};
    // Up from the node to the layer that holds its form, each step's later siblings lie on top of it.
    for (const engine::Node* each = &node; each->getParent(); each = each->getParent()) {
        engine::Node* parent = const_cast<engine::Node*>(each->getParent());
        parent->sortChildren();
        const auto& drawn = parent->getChildren();
        const auto at = std::ranges::find(drawn, each);
        if (at == drawn.end()) return false;
        const bool formsOnly = !dynamic_cast<const D_Control*>(parent);
        const bool covered = std::any_of(at + 1, drawn.end(), [&](const engine::Node* later) {
            return (!formsOnly || dynamic_cast<const D_Control*>(later)) && takesTouch(*later, touch);
        });
        if (covered) return true;
        if (formsOnly) return false;  // the layer: what lies on other layers is the modal rule's
    }
    return false;
}

bool IsUnderShownForm(const engine::Node& node) {
    return std::ranges::any_of(BaseFrame::Existing(), [&](const BaseFrame* screen) {
        const engine::Node* root = dynamic_cast<const FormBase*>(screen) ? ShownRoot(*screen) : nullptr;
        return root && !IsWithin(node, *root) && DrawnFrom(*root, node);
    });
}

void InstallModalRule() {
    static ModalRule rule;
    engine::TouchDispatcher::instance().setGate(&rule);
}
