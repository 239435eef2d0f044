/*
 * Checks what a player can really see, by walking the node trees of the shown screens and
 * comparing the boxes of their drawn leaves with a target, with the window or with one another.
 * ScreensOverTheMap picks the screens, CollectOverlaps names the parts that meet a box, and
 * CollectParts gathers parts with their boxes. The Expect functions report through gtest, so they
 * belong inside a running test. DragIntoView and ExpectDrawnBeneath also act on the game, so the
 * screen may differ after them.
 */
#include "Support/InSight.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "Engine/Director.h"
#include "Engine/NineSlice.h"
#include "Engine/Node.h"
#include "Engine/Sprite.h"
#include "Guide/IGuideFrame.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SelfScene.h"
#include "Support/Driver.h"
#include "UIKit/BaseFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Frame.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_UI.h"
#include "UIKit/FormCover.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/ShadeFrame.h"

namespace {

bool IsEmpty(const engine::Rect& box) {
    return box.size.width <= 0 || box.size.height <= 0;
}

// An empty canvas draws nothing, however large it is, nor does a label with nothing written on it.
bool DrawsNothing(const engine::Node* node) {
    // Asked only about nodes without children, so a canvas that gets here is an empty one.
    if (dynamic_cast<const D_Canvas*>(node)) return true;
    const auto* label = dynamic_cast<const D_Label*>(node);
    return label && label->GetText().empty();
}

// Only leaves are compared with the box. A parent's box may span much more than what is drawn in
// it, so a parent counts through its children alone, and a hidden node takes its whole branch out.
void CollectOverlaps(const engine::Node* node, const std::string& path, const engine::Rect& box,
                     std::vector<std::string>& found) {
    for (const engine::Node* child : node->getChildren()) {
        if (!child->isVisible()) continue;
        const auto* control = dynamic_cast<const D_Control*>(child);
        // Only controls have names. A plain node passes its parent's path on, so the text inside a
        // label is reported under the label's path.
        const std::string at = control ? path + "." + control->GetName() : path;
        if (!child->getChildren().empty()) {
            CollectOverlaps(child, at, box, found);
        } else if (!DrawsNothing(child) && !IsEmpty(child->getWorldBoundingBox()) &&
                   child->getWorldBoundingBox().intersects(box)) {
            found.push_back(at);
        }
    }
}

// The pictures and texts under a node, each with its path.
void CollectParts(const engine::Node* node, const std::string& path, std::vector<DisplayPart>& parts) {
    for (const engine::Node* child : node->getChildren()) {
        if (!child->isVisible()) continue;
        const auto* control = dynamic_cast<const D_Control*>(child);
        const std::string at = control ? (path.empty() ? "" : path + ".") + control->GetName() : path;
        // As in CollectOverlaps, a node with children is stood for by them and adds no part of its
        // own.
        if (!child->getChildren().empty()) {
            CollectParts(child, at, parts);
        } else if (!DrawsNothing(child) && !IsEmpty(child->getWorldBoundingBox())) {
            parts.push_back({at, child->getWorldBoundingBox()});
        }
    }
}

}  // namespace

std::vector<const BaseFrame*> ScreensOverTheMap() {
    std::vector<const BaseFrame*> screens;
    for (const BaseFrame* screen : BaseFrame::Existing()) {
        if (!screen->IsShow() || screen->WantsShade() || !screen->GetFrame()) continue;
        // The toasts, the shade and the guide's frames are left out here, so neither
        // WhatHidesOnTheMap nor PartsOverTheMap ever names them.
        if (screen == MsgInfoFrame::m_pThis || screen == g_pShadeFrame || dynamic_cast<const IGuideFrame*>(screen))
            continue;
        screens.push_back(screen);
    }
    return screens;
}

// Joins the box of the node's own visible picture with those of its visible INode children, at
// every depth. Children of other types are passed over, so a label hung on the building does not
// widen the box. With nothing visible the box stays empty.
engine::Rect PictureOfBuilding(INode* node) {
    engine::Rect box;
    if (const engine::Sprite* picture = node->GetTextureBase(); picture && picture->isVisible())
        box = picture->getWorldBoundingBox();
    for (engine::Node* child : node->getChildren())
        if (auto* part = dynamic_cast<INode*>(child); part && part->isVisible())
            box = Union(box, PictureOfBuilding(part));
    return box;
}

std::vector<std::string> WhatHidesOnTheMap(const engine::Node* node) {
    // With no screen given, this tests the window's edges alone; the screens over the map are
    // added below, their paths led by the layout file's name.
    std::vector<std::string> found = WhatHides(node, nullptr);
    for (const BaseFrame* screen : ScreensOverTheMap()) {
        std::vector<std::string> more;
        CollectOverlaps(screen->GetFrame()->GetRoot(), screen->GetLayoutFile(), DrawnBox(node), more);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

void ExpectInTheOpenWithItsMarks(const engine::Node* target, const std::string& step) {
    constexpr float kMarks = 50;  // design units round the picture: the glow and the hand of a guide's step
    // Boxes are measured in the window's units, so the margin grows with the UI: at a scale of 1.5
    // the 50 becomes 75. A target exactly that far from the edge of the open part still passes.
    const float marks = kMarks * D_UI::Instance()->GetScale();
    const engine::Rect box = DrawnBox(target), open = SelfScene::OpenPart();
    EXPECT_TRUE(box.minX() - marks >= open.minX() && box.maxX() + marks <= open.maxX() &&
                box.minY() - marks >= open.minY() && box.maxY() + marks <= open.maxY())
        << step << " leaves its target's glow or hand beyond the open part: the target at " << box.origin.x << ","
        << box.origin.y << " " << box.size.width << "x" << box.size.height << ", the open part at " << open.origin.x
        << "," << open.origin.y << " " << open.size.width << "x" << open.size.height;
}

std::vector<DisplayPart> PartsOverTheMap() {
    std::vector<DisplayPart> all;
    for (const BaseFrame* screen : ScreensOverTheMap())
        CollectParts(screen->GetFrame()->GetRoot(), screen->GetLayoutFile(), all);
    const engine::Rect window({0, 0}, engine::Director::instance().getWinSize());
    // The largest come first, so that in the loop below a panel is taken before the small parts
    // lying on it. The stable sort keeps parts of equal size in the order of the trees.
    std::ranges::stable_sort(all, std::greater{},
                             [](const DisplayPart& part) { return part.box.size.width * part.box.size.height; });
    std::vector<DisplayPart> parts;
    for (const DisplayPart& part : all) {
        const engine::Point middle = part.box.center();
        // A part whose middle lies outside the window is dropped, even if some of it reaches in.
        if (!window.contains(middle)) continue;
        // A part already taken stands for those centred on it: an icon in the middle of a panel is
        // dropped, while one centred beyond the panel's edge is kept.
        if (std::ranges::any_of(parts, [&](const DisplayPart& taken) { return taken.box.contains(middle); })) continue;
        parts.push_back(part);
    }
    return parts;
}

std::vector<std::string> WhatHides(const engine::Node* node, const BaseFrame* screen) {
    return WhatHides(DrawnBox(node), screen);
}

std::vector<std::string> WhatHides(const engine::Rect& box, const BaseFrame* screen) {
    std::vector<std::string> found;
    const engine::Size window = engine::Director::instance().getWinSize();
    // An empty box counts as hidden, so a target that is not drawn at all cannot pass as being in
    // the open. A box that just touches the edge passes.
    if (IsEmpty(box) || box.minX() < 0 || box.minY() < 0 || box.maxX() > window.width || box.maxY() > window.height) {
        found.emplace_back("the window's edge");
    }
    if (screen && screen->GetFrame()) CollectOverlaps(screen->GetFrame()->GetRoot(), "", box, found);
    return found;
}

// Pulls the map towards the middle of the window until the point lies well inside it. The point is
// asked for anew before each pull, since the drag has moved it. After eight pulls it gives up
// without a failure, so a caller that depends on the place has to check it.
void DragIntoView(Driver& game, const std::function<engine::Point()>& where) {
    constexpr float kSideMargin = 200;
    constexpr float kTopMargin = 160;
    constexpr float kLongestStepX = 300;
    constexpr float kLongestStepY = 200;
    const engine::Size window = engine::Director::instance().getWinSize();
    const engine::Point middle(window.width / 2, window.height / 2);
    for (int pull = 0; pull < 8; ++pull) {
        const engine::Point point = where();
        // The side margin serves for the bottom too: in a window of 1280x720 the point must have x
        // between 200 and 1080 and y between 200 and 560.
        if (point.x > kSideMargin && point.y > kSideMargin && point.x < window.width - kSideMargin &&
            point.y < window.height - kTopMargin)
            return;
        engine::Point step = middle - point;
        // Each pull is limited and centred on the window, so both its ends stay clear of the
        // edges. In a window 1280 wide, a point at x 1240 asks for a step of -600, is held to
        // -300, and the drag runs from 790 to 490.
        step.x = std::clamp(step.x, -kLongestStepX, kLongestStepX);
        step.y = std::clamp(step.y, -kLongestStepY, kLongestStepY);
        game.drag(middle - step * 0.5f, middle + step * 0.5f);
    }
}

void ExpectTalentBesideItsLevel(const D_Control& place) {
    const Controls slot(const_cast<D_Control*>(&place));
    // Controls takes a pointer to a control that may change; here it is used only to look parts
    // up.
    const D_Control* icon = slot.FindOptional("TalentIconImg");
    const auto* level = dynamic_cast<const D_Label*>(slot.FindOptional("SkillLvl"));
    const D_Control* head = slot.FindOptional("HeroHead");
    // A slot that shows no talent or no level has nothing to compare and passes.
    if (!icon || !level || !icon->IsVisibleEx() || level->GetText().empty()) return;
    constexpr float kMostGap = 12;
    const engine::Rect mark = icon->getWorldBoundingBox();
    // The words themselves are measured where they have a node, since the label's box need not fit
    // them.
    const engine::Rect figure = (level->GetTextNode() ? level->GetTextNode() : level)->getWorldBoundingBox();
    EXPECT_TRUE(mark.minY() < figure.maxY() && figure.minY() < mark.maxY())
        << "the talent's icon stands off its level's line";
    // The icon may stand on either side of the level, as in a mirrored layout; the larger
    // difference is the gap. An icon from 100 to 120 and a level from 128 to 150 give the larger
    // of -50 and 8, so 8. Overlapping boxes give a negative gap, which this check lets through.
    const float gap = std::max(mark.minX() - figure.maxX(), figure.minX() - mark.maxX());
    EXPECT_LE(gap, kMostGap) << "the talent's icon stands apart from its level " << level->GetText();
    if (head) {
        EXPECT_FALSE(head->getWorldBoundingBox().intersects(mark)) << "the talent's icon lies on the head";
    }
}

void ExpectDrawnBeneath(Driver& game, const BaseFrame* window, const BaseFrame* dialog) {
    ASSERT_TRUE(window && window->GetFrame() && dialog && dialog->GetFrame());
    const std::string names = window->GetLayoutFile() + " under " + dialog->GetLayoutFile();
    ASSERT_TRUE(dialog->IsShow()) << names;
    // A replaced window no longer counts as shown, yet its frame must still be visible and its
    // root running, which the next checks tell apart.
    EXPECT_FALSE(window->IsShow()) << names << ": the dialog did not replace the window";
    const D_Control* below = window->GetFrame()->GetRoot();
    const D_Control* above = dialog->GetFrame()->GetRoot();
    EXPECT_TRUE(window->GetFrame()->IsVisible() && below->isRunning() && below->isVisible())
        << names << ": the window vanished under the dialog";
    EXPECT_TRUE(IsUnderShownForm(*below)) << names << ": the window is drawn over the dialog";
    // Beside the dialog's frame, inside the window's.
    const D_Control* frame = Controls(const_cast<D_Control*>(above)).FindOptional("FrameBkgCanvs");
    // The dialog is measured by its frame's background where it has one, and by its root
    // otherwise.
    const engine::Rect dialogBox = (frame ? frame : above)->getWorldBoundingBox();
    // Clipped to the game's window, so that the corners tapped below lie on the screen.
    const engine::Rect windowBox =
        below->getWorldBoundingBox().intersection(engine::Rect({0, 0}, engine::Director::instance().getWinSize()));
    constexpr float kInset = 12;
    // Two opposite corners, a little inside the window's box: for a box filling 1280x720 they are
    // 12,12 and 1268,708.
    for (const engine::Point corner : {engine::Point{windowBox.minX() + kInset, windowBox.minY() + kInset},
                                       engine::Point{windowBox.maxX() - kInset, windowBox.maxY() - kInset}}) {
        // A corner covered by the dialog is not beside it, so it is not tapped.
        if (dialogBox.contains(corner)) continue;
        game.tapAt(corner);
        // Gives the tap time to take effect; a window that wrongly took it would show only after
        // the game has run on.
        game.run(0.3);
        EXPECT_TRUE(dialog->IsShow()) << names << ": a tap beside the dialog at " << corner.x << "," << corner.y;
        EXPECT_FALSE(window->IsShow()) << names << ": a tap beside the dialog reached the window";
    }
}

void ExpectToastsOff(const BaseFrame* screen, const std::vector<std::string>& paths) {
    ASSERT_TRUE(screen && screen->GetFrame() && MsgInfoFrame::m_pThis);
    constexpr int kToastLines = 3;
    int said = 0;
    for (int line = 1; line <= kToastLines; ++line) {
        const auto* words =
            dynamic_cast<const D_Label*>(Controls(MsgInfoFrame::m_pThis->GetFrame()->GetRoot())
                                             .FindOptional("MsgInfoCanvas.TipLabel_" + std::to_string(line)));
        // A line can keep its text after the toast has gone, so its text node must also be visible
        // and not faded out to count as said.
        if (!words || words->GetText().empty() || !words->GetTextNode() || !words->GetTextNode()->isVisible() ||
            words->GetTextNode()->getOpacity() == 0)
            continue;
        ++said;
        const engine::Rect toast = words->GetTextNode()->getWorldBoundingBox();
        for (const std::string& path : paths) {
            const D_Control* part = Controls(screen->GetFrame()->GetRoot()).FindOptional(path);
            // Paths that are absent or hidden are passed over: nothing is there for a toast to
            // cover.
            if (!part || !part->IsVisibleEx()) continue;
            const auto* label = dynamic_cast<const D_Label*>(part);
            const engine::Node* drawn = label && label->GetTextNode() ? label->GetTextNode() : part;
            EXPECT_FALSE(toast.intersects(drawn->getWorldBoundingBox()))
                << "the toast \"" << words->GetText() << "\" covers " << path;
        }
    }
    // With no toast up, the loop above compares nothing, so this keeps the check from passing
    // idly.
    EXPECT_GT(said, 0) << "no toast is shown";
}

// The boxes of the toasts now on screen, measured afresh at each call. The list is empty when the
// toast frame does not exist or its canvas is hidden.
std::vector<engine::Rect> ShownToasts() {
    std::vector<engine::Rect> shown;
    const D_Control* lines = MsgInfoFrame::m_pThis && MsgInfoFrame::m_pThis->GetFrame()
                                 ? Controls(MsgInfoFrame::m_pThis->GetFrame()->GetRoot()).FindOptional("MsgInfoCanvas")
                                 : nullptr;
    if (!lines || !lines->IsVisibleEx()) return shown;
    for (const engine::Node* child : lines->getChildren()) {
        const auto* words = dynamic_cast<const D_Label*>(child);
        if (!words || words->GetText().empty() || !words->GetTextNode() || !words->GetTextNode()->isVisible() ||
            words->GetTextNode()->getOpacity() == 0)
            continue;
        engine::Rect at = words->GetTextNode()->getWorldBoundingBox();
        // A toast with a visible backing is as large as that backing, so its box replaces the box
        // of the words.
        for (const engine::Node* part : words->getChildren()) {
            if (dynamic_cast<const engine::NineSlice*>(part) && part->isVisible() && part->getOpacity() > 0)
                at = part->getWorldBoundingBox();
        }
        shown.push_back(at);
    }
    return shown;
}

int ExpectToastsOffTheFrameOf(const BaseFrame* screen, const std::string& path) {
    constexpr float kRim = 4;  // design units of the panel's own frame
    const D_Control* panel =
        screen && screen->GetFrame() ? Controls(screen->GetFrame()->GetRoot()).FindOptional(path) : nullptr;
    // A missing panel is a failure here, not a pass, because the toasts could not be compared with
    // anything.
    if (!panel || !panel->IsVisibleEx()) {
        ADD_FAILURE() << path << " is not shown";
        return 0;
    }
    const engine::Rect frame = panel->getWorldBoundingBox();
    const float rim = kRim * D_UI::Instance()->GetScale();
    // The panel's box less its rim on all four sides: at a scale of 1, a panel of 400x200 leaves
    // 392x192.
    const engine::Rect inner(frame.minX() + rim, frame.minY() + rim, frame.size.width - 2 * rim,
                             frame.size.height - 2 * rim);
    const std::vector<engine::Rect> toasts = ShownToasts();
    for (const engine::Rect& toast : toasts) {
        const bool inside = toast.minX() >= inner.minX() && toast.maxX() <= inner.maxX() &&
                            toast.minY() >= inner.minY() && toast.maxY() <= inner.maxY();
        // A toast may lie wholly within the rim or wholly off the panel. One that reaches onto the
        // rim or across it fails, even if most of it is inside.
        EXPECT_TRUE(inside || !toast.intersects(frame))
            << "a toast from " << toast.minX() << "," << toast.minY() << " to " << toast.maxX() << "," << toast.maxY()
            << " lies across the frame of " << path << ", " << frame.minX() << "," << frame.minY() << " to "
            << frame.maxX() << "," << frame.maxY();
    }
    // With no toast up nothing has been checked, so the count lets the caller insist that there
    // was one.
    return static_cast<int>(toasts.size());
}
