#include "Guide/SkipPlace.h"

#include <algorithm>

#include "Guide/IGuideFrame.h"
#include "UIKit/BaseFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Control.h"
#include "UIKit/D_Frame.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr float kGap = 3;  // between the button and the window or the screen's edge, in screen points
// A framed window keeps its content 32 design units inside its sides and foot: the button may lie on that much of the
// frame, short of a margin before the content.
constexpr float kFrameBand = 24;

engine::Rect Around(const engine::Rect& a, const engine::Rect& b) {
    const float x = std::min(a.minX(), b.minX()), y = std::min(a.minY(), b.minY());
    return {x, y, std::max(a.maxX(), b.maxX()) - x, std::max(a.maxY(), b.maxY()) - y};
}

}  // namespace

SkipSpot PlaceSkip(const engine::Rect& home, const std::optional<engine::Rect>& window, engine::Size screen) {
    if (!window || !home.intersects(*window) || home.isEmpty()) return {home, 1};
    const engine::Rect& w = *window;
    const engine::Rect right(w.maxX(), 0, std::max(0.0f, screen.width - w.maxX()), screen.height);
    const engine::Rect left(0, 0, std::max(0.0f, w.minX()), screen.height);
    const engine::Rect below(0, 0, screen.width, std::max(0.0f, w.minY()));
    const engine::Rect above(0, w.maxY(), screen.width, std::max(0.0f, screen.height - w.maxY()));
    const bool homeOnTheRight = home.center().x > screen.width / 2;
    const engine::Rect bands[] = {homeOnTheRight ? right : left, homeOnTheRight ? left : right, below, above};
    SkipSpot best{home, 0};
    for (const engine::Rect& band : bands) {
        const float roomX = band.size.width - 2 * kGap, roomY = band.size.height - 2 * kGap;
        if (roomX <= 0 || roomY <= 0) continue;
        const float scale = std::min({1.0f, roomX / home.size.width, roomY / home.size.height});
        if (scale <= best.scale) continue;
        const engine::Size size(home.size.width * scale, home.size.height * scale);
        // A button shrunk to the band's room can come out a rounding wider than it: it then starts at the band's start.
        const float lowX = band.minX() + kGap, lowY = band.minY() + kGap;
        const float x = std::clamp(home.minX(), lowX, std::max(lowX, band.maxX() - kGap - size.width));
        const float y = std::clamp(home.minY(), lowY, std::max(lowY, band.maxY() - kGap - size.height));
        best = {{{x, y}, size}, scale};
        if (scale == 1) break;
    }
    return best.scale > 0 ? best : SkipSpot{home, 1};
}

std::optional<engine::Rect> WindowUnderTutorial() {
    const BaseFrame* top = FrameManager::Instance()->GetTopFrame();
    if (!IsShown(top) || !top->WantsShade() || !top->GetFrame() || dynamic_cast<const IGuideFrame*>(top)) {
        return std::nullopt;
    }
    const Controls window(top->GetFrame()->GetRoot());
    const D_Control* ground = window.FindOptional("FrameBkgCanvs");
    if (!ground || !ground->IsVisibleEx()) return std::nullopt;
    const engine::Rect box = ground->getWorldBoundingBox();
    const float band = kFrameBand * D_UI::Instance()->GetScale();
    engine::Rect area(box.minX() + band, box.minY() + band, std::max(0.0f, box.size.width - 2 * band),
                      std::max(0.0f, box.size.height - band));
    for (const char* part : {"TitleBkgCanvs", "TitleLabel", "CloseImg"}) {
        const D_Control* control = window.FindOptional(part);
        if (control && control->IsVisibleEx()) area = Around(area, control->getWorldBoundingBox());
    }
    return area;
}

void KeepSkipOffWindow(D_Control& skip, engine::Point home) {
    engine::Node* parent = skip.getParent();
    if (!parent) return;
    skip.setScale(1);
    skip.setPosition(home);
    if (!skip.isVisible()) return;
    const engine::Rect at = skip.getWorldBoundingBox();
    const SkipSpot spot = PlaceSkip(at, WindowUnderTutorial(), D_UI::GetScreenSize());
    if (spot.box == at) return;
    skip.setScale(spot.scale);
    const engine::Rect scaled = skip.getWorldBoundingBox();
    const engine::Point from = parent->convertToNodeSpace(scaled.origin);
    const engine::Point to = parent->convertToNodeSpace(spot.box.origin);
    skip.setPosition(home + (to - from));
}
