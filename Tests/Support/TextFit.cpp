/*
 * Walks the node tree depth first and measures labels by the node that draws their words. One walk
 * compares the world boxes of words and label, another the size that the words are set in and
 * scaled to, and ShownTexts only gathers words. A hidden node ends the walk for everything below
 * it. The reported path grows by each control's name on the way down.
 */
#include "Support/TextFit.h"

#include <algorithm>

#include "App/Format.h"
#include "Engine/Director.h"
#include "Engine/Label.h"
#include "Engine/Node.h"
#include "Engine/Scene.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_TextNodes.h"

namespace {

constexpr float kSlack = 2;  // pixels: outlines and rounding

void Collect(const engine::Node* node, const std::string& path, std::vector<std::string>& found) {
    for (const engine::Node* child : node->getChildren()) {
        if (!child->isVisible()) continue;
        const auto* control = dynamic_cast<const D_Control*>(child);
        // A plain node passes its parent's path on: control "B" inside an unnamed node of "A" is
        // reported as "A.B".
        const std::string at = control ? (path.empty() ? "" : path + ".") + control->GetName() : path;
        if (const auto* label = dynamic_cast<const D_Label*>(child)) {
            const engine::Node* words = label->GetTextNode();
            if (words && words->isVisible() && !label->GetText().empty() && label->getContentSize().width > 0 &&
                !label->MayRunOn()) {
                // World boxes include every scale above and on the node, so words already shrunk
                // to fit are judged at their shrunk size. With a box from 100 to 200, words that
                // start at 97 are too wide, while words that start at 98.5 are within the slack.
                const engine::Rect box = label->getWorldBoundingBox();
                const engine::Rect drawn = words->getWorldBoundingBox();
                // A line's box is as high as its type with room above and below, which may pass a short label's edges
                // without any stroke doing so: only wrapped words are held to the box's height.
                const bool wide = drawn.minX() < box.minX() - kSlack || drawn.maxX() > box.maxX() + kSlack;
                const bool tall =
                    label->IsMultline() && (drawn.minY() < box.minY() - kSlack || drawn.maxY() > box.maxY() + kSlack);
                if (wide || tall)
                    found.push_back(Format("%s \"%s\": %.0fx%.0f in %.0fx%.0f", at, label->GetText(), drawn.size.width,
                                           drawn.size.height, box.size.width, box.size.height));
            }
        }
        Collect(child, at, found);
    }
}

constexpr float kWholeType = 0.99f;  // a share of the type that is not yet smaller to the eye

// The share of its type that a label's words are drawn at: below 1 when they were shrunk or set smaller to fit.
float ShareOfType(const D_Label& label) {
    const engine::Node* words = label.GetTextNode();
    // The text node's own scale only: the window's scale draws every label smaller alike and is no
    // shrinking of this one.
    float share = words->getScale();
    // The label's height caps what counts as whole type. Type 24 in a label 20 high is held to 20,
    // so words set at 15 give 0.75, and a scale of 0.8 on top gives 0.6. The ratio stops at 1, so
    // that larger type cannot hide a shrink by scale.
    if (const auto* ttf = dynamic_cast<const D_CustomLabelTTF*>(words); ttf && label.GetFontSize() > 0)
        share *= std::min(1.0f, ttf->getFontSize() / std::min(label.GetFontSize(), label.getContentSize().height));
    return share;
}

// Begins with the node's children, so the node given to ShrunkTexts is neither measured nor named
// in the paths.
void CollectShrunk(const engine::Node* node, const std::string& path, std::vector<std::string>& found) {
    for (const engine::Node* child : node->getChildren()) {
        if (!child->isVisible()) continue;
        const auto* control = dynamic_cast<const D_Control*>(child);
        const std::string at = control ? (path.empty() ? "" : path + ".") + control->GetName() : path;
        const auto* label = dynamic_cast<const D_Label*>(child);
        // Bitmap fonts are left out, even where their words are scaled down.
        if (label && label->GetTextNode() && !label->GetText().empty() && !label->IsBmpFont()) {
            if (const float share = ShareOfType(*label); share < kWholeType)
                found.push_back(Format("%s \"%s\": at %.2f of its type", at, label->GetText(), share));
        }
        CollectShrunk(child, at, found);
    }
}

}  // namespace

std::vector<std::string> ShrunkTexts(const engine::Node* within) {
    std::vector<std::string> found;
    if (within) CollectShrunk(within, "", found);
    return found;
}

std::vector<std::string> OverflowingTexts() {
    std::vector<std::string> found;
    if (const engine::Scene* scene = engine::Director::instance().getRunningScene()) Collect(scene, "", found);
    return found;
}

std::vector<std::string> ShownTexts(const engine::Node* node) {
    std::vector<std::string> texts;
    // Looks at this node's own flag, not at its parents': words under a hidden parent are listed
    // when the call starts below it. The node must not be null.
    if (!node->isVisible()) return texts;
    if (const auto* label = dynamic_cast<const D_Label*>(node); label && !label->GetText().empty())
        texts.push_back(label->GetText());
    for (const engine::Node* child : node->getChildren())
        for (std::string& text : ShownTexts(child)) texts.push_back(std::move(text));
    return texts;
}

float DrawnTypeSize(const D_Label& label) {
    const auto* words = dynamic_cast<const engine::Label*>(label.GetTextNode());
    // Also keeps the division below from a height of zero.
    if (!words || words->getContentSize().height <= 0) return 0;
    // Drawn height over unscaled height gives the whole scale on the screen: type 24 in a node 30
    // high that is drawn 45 high comes out at 36.
    return words->getFontSize() * words->getWorldBoundingBox().size.height / words->getContentSize().height;
}
