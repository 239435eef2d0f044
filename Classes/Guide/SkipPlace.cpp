#include "Guide/SkipPlace.h"

#include <algorithm>

#include "Guide/IGuideFrame.h"
#include "UIKit/BaseFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Control.h"
#include "UIKit/D_Frame.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/ShadeFrame.h"

namespace {

constexpr float kGap = 3;  // between the button and the window or the screen's edge, in screen points
// A framed window keeps its content this many design units inside its frame.
constexpr float kFrameInset = 32;
// Of a window's area: a larger control is a page or a ground that holds what it shows.
constexpr float kLargestShownShare = 0.25f;
constexpr float kSlideStep = 6;  // screen points between the places tried up and down a side

engine::Rect Around(const engine::Rect& a, const engine::Rect& b) {
    const float x = std::min(a.minX(), b.minX()), y = std::min(a.minY(), b.minY());
    return {x, y, std::max(a.maxX(), b.maxX()) - x, std::max(a.maxY(), b.maxY()) - y};
}

}  // namespace

std::optional<SkipSpot> PlaceSkip(const engine::Rect& home, const std::optional<SkipWindow>& window,
                                  engine::Size screen) {
    if (!window || !home.intersects(window->outer) || home.isEmpty()) return SkipSpot{home};
    const engine::Rect& w = window->outer;
    const engine::Rect right(w.maxX(), 0, std::max(0.0f, screen.width - w.maxX()), screen.height);
    const engine::Rect left(0, 0, std::max(0.0f, w.minX()), screen.height);
    const engine::Rect below(0, 0, screen.width, std::max(0.0f, w.minY()));
    const engine::Rect above(0, w.maxY(), screen.width, std::max(0.0f, screen.height - w.maxY()));
    const bool homeOnTheRight = home.center().x > screen.width / 2;
    const engine::Rect bands[] = {homeOnTheRight ? right : left, homeOnTheRight ? left : right, below, above};
    // The button keeps its one size on every screen and never lies on a window, so that it reads as the tutorial's own
    // and not as a button of the window.
    const engine::Size size = home.size;
    for (const engine::Rect& band : bands) {
        if (band.size.width - 2 * kGap < size.width || band.size.height - 2 * kGap < size.height) continue;
        const float x = std::clamp(home.minX(), band.minX() + kGap, band.maxX() - kGap - size.width);
        const float y = std::clamp(home.minY(), band.minY() + kGap, band.maxY() - kGap - size.height);
        return SkipSpot{{{x, y}, size}};
    }
    return std::nullopt;
}

namespace {

// What a window shows inside its frame: each line of words, and each picture or control small enough to be one thing,
// whole; larger controls, such as pages and lists, only by what they hold.
void AddShown(const engine::Node& node, const D_Control& root, const D_Control* ground, float largest,
              std::vector<engine::Rect>& shown) {
    if (!node.isVisible()) return;
    const auto* control = dynamic_cast<const D_Control*>(&node);
    if (control && control != &root && control != ground) {
        const engine::Rect box = control->getWorldBoundingBox();
        if (const auto* label = dynamic_cast<const D_Label*>(control)) {
            if (!label->GetText().empty()) shown.push_back(box);
            return;
        }
        if (box.size.width * box.size.height < largest && !box.isEmpty()) {
            shown.push_back(box);
            return;
        }
    }
    for (const engine::Node* child : node.getChildren()) AddShown(*child, root, ground, largest, shown);
}

}  // namespace

std::optional<SkipWindow> WindowUnderTutorial() {
    const BaseFrame* top = FrameManager::Instance()->GetTopFrame();
    // A question over a window is framed like one, with or without a shade of its own.
    const bool framed = IsShown(top) && (top->WantsShade() || top->DrawnOver());
    if (!framed || !top->GetFrame() || dynamic_cast<const IGuideFrame*>(top)) {
        return std::nullopt;
    }
    const D_Control* root = top->GetFrame()->GetRoot();
    const Controls window(top->GetFrame()->GetRoot());
    const D_Control* ground = window.FindOptional("FrameBkgCanvs");
    if (!ground || !ground->IsVisibleEx()) return std::nullopt;
    SkipWindow shape;
    const engine::Rect box = ground->getWorldBoundingBox();
    shape.outer = box;
    const float inset = kFrameInset * D_UI::Instance()->GetScale();
    shape.inner = engine::Rect(box.minX() + inset, box.minY() + inset, std::max(0.0f, box.size.width - 2 * inset),
                               std::max(0.0f, box.size.height - 2 * inset));
    for (const char* part : {"TitleBkgCanvs", "TitleLabel", "CloseImg"}) {
        const D_Control* control = window.FindOptional(part);
        if (!control || !control->IsVisibleEx()) continue;
        shape.outer = Around(shape.outer, control->getWorldBoundingBox());
        shape.shown.push_back(control->getWorldBoundingBox());
    }
    AddShown(*root, *root, ground, box.size.width * box.size.height * kLargestShownShare, shape.shown);
    // A question asked over a window keeps that window drawn beneath it, whose frame and close button the button
    // stays off as well: it would read as that window's own.
    const BaseFrame* beneath = top->DrawnOver();
    if (beneath && beneath->GetFrame() && (beneath->IsPictureKept() || IsShown(beneath))) {
        const Controls under(beneath->GetFrame()->GetRoot());
        for (const char* part : {"FrameBkgCanvs", "TitleBkgCanvs", "TitleLabel", "CloseImg"}) {
            const D_Control* control = under.FindOptional(part);
            if (control && control->IsVisibleEx()) shape.outer = Around(shape.outer, control->getWorldBoundingBox());
        }
    }
    return shape;
}

namespace {

// Buttons whole, and lines of words, of a screen over the map; not its grounds and pages, which hold them.
void AddControls(const engine::Node& node, float largest, std::vector<engine::Rect>& found) {
    if (!node.isVisible()) return;
    const auto* control = dynamic_cast<const D_Control*>(&node);
    if (control && control->IsTouchEnable() && !dynamic_cast<const D_ListBox*>(control)) {
        const engine::Rect box = control->getWorldBoundingBox();
        if (!box.isEmpty() && box.size.width * box.size.height < largest) {
            found.push_back(box);
            return;
        }
    }
    if (const auto* label = dynamic_cast<const D_Label*>(&node); label && !label->GetText().empty()) {
        const engine::Node* words = label->GetTextNode();
        if (words && words->isVisible()) found.push_back(words->getWorldBoundingBox());
        return;
    }
    for (const engine::Node* child : node.getChildren()) AddControls(*child, largest, found);
}

}  // namespace

std::vector<engine::Rect> ControlsOverTheMap() {
    std::vector<engine::Rect> found;
    const engine::Size screen = D_UI::GetScreenSize();
    const float largest = screen.width * screen.height * kLargestShownShare;
    for (const BaseFrame* frame : BaseFrame::Existing()) {
        if (!frame->IsShow() || frame->WantsShade() || !frame->GetFrame() || frame->DrawnOver()) continue;
        if (frame == MsgInfoFrame::m_pThis || frame == g_pShadeFrame || dynamic_cast<const IGuideFrame*>(frame))
            continue;
        AddControls(*frame->GetFrame()->GetRoot(), largest, found);
    }
    return found;
}

std::vector<engine::Rect> ControlsOverTheMapInSight() {
    std::vector<engine::Rect> found = ControlsOverTheMap();
    const BaseFrame* top = FrameManager::Instance()->GetTopFrame();
    if (!IsShown(top) || !top->WantsShade() || !top->GetFrame() || dynamic_cast<const IGuideFrame*>(top)) return found;
    const D_Control* ground = Controls(top->GetFrame()->GetRoot()).FindOptional("FrameBkgCanvs");
    if (!ground || !ground->IsVisibleEx()) return found;
    const engine::Rect cover = ground->getWorldBoundingBox();
    std::vector<engine::Rect> shown;
    for (const engine::Rect& part : found) {
        if (!part.intersects(cover)) {
            shown.push_back(part);
            continue;
        }
        // What lies left and right of the ground, then below and above it between those.
        const float left = std::max(part.minX(), cover.minX()), right = std::min(part.maxX(), cover.maxX());
        const engine::Rect pieces[] = {{part.minX(), part.minY(), left - part.minX(), part.size.height},
                                       {right, part.minY(), part.maxX() - right, part.size.height},
                                       {left, part.minY(), right - left, std::max(0.0f, cover.minY() - part.minY())},
                                       {left, cover.maxY(), right - left, std::max(0.0f, part.maxY() - cover.maxY())}};
        for (const engine::Rect& piece : pieces) {
            if (piece.size.width > 0 && piece.size.height > 0) shown.push_back(piece);
        }
    }
    return shown;
}

std::optional<engine::Rect> SkipClearOf(const engine::Rect& at, const std::vector<engine::Rect>& avoid,
                                        engine::Size screen) {
    const auto clear = [&](const engine::Rect& box) {
        return box.minY() >= kGap && box.maxY() <= screen.height - kGap &&
               std::ranges::none_of(avoid, [&](const engine::Rect& part) { return box.intersects(part); });
    };
    if (clear(at)) return at;
    const float mirrored = screen.width - at.maxX() - at.minX();
    for (const float side : {0.0f, mirrored}) {
        for (int turn = 0;; ++turn) {
            const float reach = static_cast<float>((turn + 1) / 2) * kSlideStep;
            if (reach > screen.height) break;
            const engine::Rect box({at.minX() + side, at.minY() + (turn % 2 == 1 ? -reach : reach)}, at.size);
            if (clear(box)) return box;
        }
    }
    return std::nullopt;
}

void KeepSkipOffWindow(D_Control& skip, engine::Point home, bool wanted, const engine::Rect& alsoAvoid) {
    engine::Node* parent = skip.getParent();
    if (!parent) return;
    skip.setScale(1);
    skip.setPosition(home);
    skip.setVisible(wanted);
    if (!wanted) return;
    const engine::Rect at = skip.getWorldBoundingBox();
    const std::optional<SkipWindow> window = WindowUnderTutorial();
    std::optional<SkipSpot> spot = PlaceSkip(at, window, D_UI::GetScreenSize());
    // Beside the window still and off what else it keeps clear of; over the city, off the controls over the map too,
    // which a window's shade leaves out of play.
    if (spot) {
        std::vector<engine::Rect> avoid = window ? std::vector<engine::Rect>{window->outer} : ControlsOverTheMap();
        if (!alsoAvoid.isEmpty()) avoid.push_back(alsoAvoid);
        const std::optional<engine::Rect> clear = SkipClearOf(spot->box, avoid, D_UI::GetScreenSize());
        spot = clear ? std::optional(SkipSpot{*clear}) : std::nullopt;
    }
    // A window that leaves it no room beside it keeps it out of sight until it closes.
    skip.setVisible(spot.has_value());
    if (!spot || spot->box == at) return;
    const engine::Point from = parent->convertToNodeSpace(at.origin);
    const engine::Point to = parent->convertToNodeSpace(spot->box.origin);
    skip.setPosition(home + (to - from));
}
