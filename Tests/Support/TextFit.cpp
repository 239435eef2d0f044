#include "Support/TextFit.h"

#include "App/Format.h"
#include "Engine/Director.h"
#include "Engine/Node.h"
#include "Engine/Scene.h"
#include "UIKit/D_Label.h"

namespace {

constexpr float kSlack = 2;  // pixels: outlines and rounding

void Collect(const engine::Node* node, const std::string& path, std::vector<std::string>& found) {
    for (const engine::Node* child : node->getChildren()) {
        if (!child->isVisible()) continue;
        const auto* control = dynamic_cast<const D_Control*>(child);
        const std::string at = control ? (path.empty() ? "" : path + ".") + control->GetName() : path;
        if (const auto* label = dynamic_cast<const D_Label*>(child)) {
            const engine::Node* words = label->GetTextNode();
            if (words && words->isVisible() && !label->GetText().empty() && label->getContentSize().width > 0 &&
                !label->MayRunOn()) {
                const engine::Rect box = label->getWorldBoundingBox();
                const engine::Rect drawn = words->getWorldBoundingBox();
                // A line's box is as high as its type with room above and below, which may pass a short label's edges
                // without any stroke doing so: only wrapped words are held to the box's height.
                const bool wide = drawn.minX() < box.minX() - kSlack || drawn.maxX() > box.maxX() + kSlack;
                const bool tall = label->IsMultline() &&
                                  (drawn.minY() < box.minY() - kSlack || drawn.maxY() > box.maxY() + kSlack);
                if (wide || tall)
                    found.push_back(Format("%s \"%s\": %.0fx%.0f in %.0fx%.0f", at, label->GetText(), drawn.size.width,
                                           drawn.size.height, box.size.width, box.size.height));
            }
        }
        Collect(child, at, found);
    }
}

}  // namespace

std::vector<std::string> OverflowingTexts() {
    std::vector<std::string> found;
    if (const engine::Scene* scene = engine::Director::instance().getRunningScene()) Collect(scene, "", found);
    return found;
}
