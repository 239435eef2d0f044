#include "UIKit/DrawnTouches.h"

#include <algorithm>
#include <limits>

#include "Engine/Node.h"
#include "Engine/Touch.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Control.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_Types.h"
#include "UIKit/D_UI.h"

namespace {

constexpr int kTakerTag = 0x7A4E;  // one taker to a screen, however often its layout is made
// A finger that lands on the edge of a plate covers the world just past it too: the display keeps a touch this far
// round what it draws, in the screens' design units, as a small button takes one round its picture. A tap on the lower
// edge of the builders' plate opened the monster camp beneath it.
constexpr float kFingerMargin = 6;

bool Hidden(const engine::Node& node, const std::vector<std::string>& passing) {
    if (!node.isVisible() || node.getOpacity() == 0) return true;
    if (const auto* label = dynamic_cast<const D_Label*>(&node); label && label->GetText().empty()) return true;
    const auto* control = dynamic_cast<const D_Control*>(&node);
    return control && std::ranges::find(passing, control->GetName()) != passing.end();
}

// Asked after the display's own controls and before the map: it claims, and so ends, a touch on a drawn part.
class DrawnPartsTaker final : public engine::Node, public engine::TouchDelegate {
public:
    void onEnter() override {
        Node::onEnter();
        engine::TouchDispatcher::instance().addDelegate(this, TouchPriority::kBlockingBackground, true);
    }
    void onExit() override {
        engine::TouchDispatcher::instance().removeDelegate(this);
        Node::onExit();
    }
    bool onTouchBegan(const engine::Touch& touch) override {
        return getParent() && getParent()->isVisibleInTree() &&
               DrawsAt(*getParent(), touch.location, passing, kFingerMargin * D_UI::Instance()->GetScale());
    }

    std::vector<std::string> passing;
};

}  // namespace

bool DrawsAt(const engine::Node& root, engine::Point world, const std::vector<std::string>& passing, float margin) {
    return std::ranges::any_of(root.getChildren(), [&](const engine::Node* child) {
        if (Hidden(*child, passing)) return false;
        if (!child->getChildren().empty()) return DrawsAt(*child, world, passing, margin);
        if (dynamic_cast<const D_Canvas*>(child)) return false;
        const engine::Rect drawn = child->getWorldBoundingBox();
        if (drawn.size.width <= 0 || drawn.size.height <= 0) return false;
        return engine::Rect(drawn.origin - engine::Point(margin, margin),
                            {drawn.size.width + 2 * margin, drawn.size.height + 2 * margin})
            .contains(world);
    });
}

void KeepTouchesOnWhatIsDrawn(engine::Node& root, std::vector<std::string> passing) {
    auto* taker = dynamic_cast<DrawnPartsTaker*>(root.getChildByTag(kTakerTag));
    if (!taker) {
        taker = engine::make<DrawnPartsTaker>();
        // Drawn first, so that the rule of what lies on top counts it as part of the screen and never over its parts.
        root.addChild(taker, std::numeric_limits<int>::min(), kTakerTag);
    }
    taker->passing = std::move(passing);
}
