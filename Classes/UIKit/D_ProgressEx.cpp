/*
 * Shows a value as a picture cropped to its share, between a backing and a frame, with an optional
 * light at the fill's edge and a trail that shrinks after a drop. setPart records each picture's
 * whole texture rectangle; layOut scales from it and _updateContentValue crops from it, so
 * repeated changes don't add up. SetContentValue draws the fill at once and leaves the trail to
 * startTrail, which schedules moveTrail. Pictures go in before the value, since a new fill shows
 * whole until the next SetContentValue.
 */
#include "UIKit/D_ProgressEx.h"

#include <algorithm>

#include "App/Format.h"
#include "Engine/Sprite.h"
#include "UIKit/Pictures.h"

using engine::Point;
using engine::Rect;

namespace {

// Counts up from -4, so the frame lands on 0. The trail lies under the fill, so only the stretch
// that reaches past the fill is seen.
enum ZOrder { kBackingZ = -4, kTrailZ, kFillZ, kLightZ, kFrameZ };

constexpr const char* kMissingContent = "============ SetContentImage FileExist:%s =============";
constexpr const char* kMissingBackground = "============ SetProBackground FileExist:%s =============";
constexpr const char* kMissingLight = "============ SetProLightPot FileExist:%s =============";

constexpr Point kCentre{0.5f, 0.5f};
constexpr float kTrailSeconds = 1.2f;
// Nearer the ends the light would stick out of the bar.
constexpr int kFirstLitPercent = 3;
constexpr int kLastLitPercent = 97;

// The edge that the fill holds on to.
Point fillAnchor(D_ProgressDir direction) {
    switch (direction) {
        case D_ProgressDir::Up: return {0.5f, 0};
        case D_ProgressDir::Left: return {1, 0.5f};
        case D_ProgressDir::Down: return {0.5f, 1};
        default: return {0, 0.5f};
    }
}

// In fractions of the picture, from its top-left corner. Downwards, the picture covers what is still to be done.
Rect shownPart(D_ProgressDir direction, float share) {
    // At a share of 0.3, Left takes {0.7, 0, 0.3, 1}, the right-hand 30% of the picture, to match
    // its anchor on the right edge.
    switch (direction) {
        case D_ProgressDir::Up: return {0, 1 - share, 1, share};
        case D_ProgressDir::Left: return {1 - share, 0, share, 1};
        case D_ProgressDir::Down: return {0, share, 1, 1 - share};
        default: return {0, 0, share, 1};
    }
}

}  // namespace

D_ProgressEx::D_ProgressEx(int width, int height) : D_Control(D_CtrlType::ProgressEx, width, height) {}

// ---- Pictures

void D_ProgressEx::SetContentImage(D_CtrlImgType kind, const std::string& name) {
    setPart(m_fill, {kind, name}, kFillZ, kMissingContent);
}

void D_ProgressEx::SetContentImage2(D_CtrlImgType kind, const std::string& name) {
    setPart(m_trail, {kind, name}, kTrailZ, kMissingContent);
}

void D_ProgressEx::SetProBackground(D_CtrlImgType kind, const std::string& name) {
    setPart(m_frame, {kind, name}, kFrameZ, kMissingBackground);
}

void D_ProgressEx::SetProBackground2(D_CtrlImgType kind, const std::string& name) {
    setPart(m_backing, {kind, name}, kBackingZ, kMissingBackground);
}

void D_ProgressEx::SetProLightSpotImg(D_CtrlImgType kind, const std::string& name) {
    setPart(m_light, {kind, name}, kLightZ, kMissingLight);
    if (!m_light.sprite) return;
    m_light.sprite->setPosition(getContentSize().center());
    m_light.sprite->setVisible(false);
}

void D_ProgressEx::setPart(Part& part, D_ImageValue image, int zOrder, const char* missingMessage) {
    Discard(part.sprite);
    // Emptied before anything can fail: with an unset image or a missing picture the part keeps a
    // null sprite, which the other methods test for.
    part = {};
    if (!image.isSet()) return;
    const std::string askedFor = image.name;
    auto* sprite = engine::make<engine::Sprite>();
    if (!ShowPicture(*sprite, image.kind, image.name)) {
        Log(missingMessage, askedFor);
        return;
    }
    // The rectangle has to be read now, while the sprite still shows its whole picture; later it
    // may be cropped.
    part = {std::move(image), sprite, sprite->getTextureRect()};
    addChild(sprite, zOrder);
    layOut();
}

void D_ProgressEx::layOut() {
    stretch(m_backing, kCentre);
    stretch(m_frame, kCentre);
    stretch(m_fill, fillAnchor(m_direction));
    stretch(m_trail, fillAnchor(m_direction));
    if (m_light.sprite && !m_light.texels.isEmpty()) {
        const engine::Size spot = m_light.texels.size;
        // One factor for both axes, so the spot keeps its shape: 40 high on a horizontal bar 20
        // high, it is scaled by 0.5.
        m_light.sprite->setScale(isVertical() ? Width() / spot.width : Height() / spot.height);
    }
}

void D_ProgressEx::stretch(const Part& part, Point anchor) {
    if (!part.sprite) return;
    const engine::Size size = getContentSize();
    part.sprite->setAnchorPoint(anchor);
    part.sprite->setPosition(size.width * anchor.x, size.height * anchor.y);
    // Scaled by the whole picture's size, not by the cropped one, or a half-full bar would be
    // stretched to full length.
    ScaleToSize(*part.sprite, part.texels.size, size);
}

void D_ProgressEx::SetDirection(D_ProgressDir direction) {
    m_direction = direction;
    layOut();
}

void D_ProgressEx::ResetSize(int width, int height) {
    D_Control::ResetSize(width, height);
    layOut();
}

// ---- The value

void D_ProgressEx::SetMaximum(int maximum) {
    if (std::exchange(m_maximum, maximum) == maximum) return;
    // A trail measured against the old maximum means nothing on the new scale, so it starts over.
    m_trailStart = m_trailChange = m_trailValue = 0;
}

void D_ProgressEx::SetContentValue(int value) {
    m_value = std::max(kMinimum, std::min(value, m_maximum));
    // The trail never starts behind the fill, so the change is zero or negative: a rise shows no
    // trail, while a drop from 80 to 50 gives -30.
    m_trailValue = std::max(m_trailValue, m_value);
    m_trailChange = m_value - m_trailValue;
    _updateContentValue(m_fill, m_value, false);
    startTrail();
}

void D_ProgressEx::SetPercentage(float share) {
    const float value = std::clamp(share, 0.0f, 1.0f) * static_cast<float>(m_maximum - kMinimum);
    // Fractions are cut off: 0.333 of a range of 200 gives 66. A full share passes the maximum
    // itself, as a float can't hold every int above 2^24.
    SetContentValue(share >= 1 ? m_maximum : static_cast<int>(value));
}

float D_ProgressEx::shownShare(const Part& fill, int value) const {
    const float share =
        m_maximum == kMinimum ? 1 : std::max(0.0f, static_cast<float>(value - kMinimum) / (m_maximum - kMinimum));
    // The margin keeps the edge off both ends of the picture. With an offset of 10 on 100 texels,
    // an empty bar shows 0.1, a half-full one 0.5 and a full one 0.9.
    const float margin = m_offset / (isVertical() ? fill.texels.size.height : fill.texels.size.width);
    return margin + share * (1 - 2 * margin);
}

void D_ProgressEx::_updateContentValue(const Part& fill, int value, bool trailing) {
    if (!fill.sprite || fill.texels.isEmpty()) return;
    const float share = shownShare(fill, value);
    const Rect part = shownPart(m_direction, share);
    const auto [width, height] = fill.texels.size;
    // Offset by the recorded origin, because the picture may be only a region of its texture.
    fill.sprite->setTextureRect({fill.texels.origin + Point(part.minX() * width, part.minY() * height),
                                 {part.size.width * width, part.size.height * height}});
    // The light marks the fill's edge, so the trail must not move it.
    if (!trailing) placeLight(share, value);
}

void D_ProgressEx::placeLight(float share, int value) {
    if (!m_light.sprite) return;
    // In 64 bits, since value * 100 overflows an int from about 21.5 million. The division cuts
    // off fractions, so 2.9% counts as 2 and hides the light.
    const int64_t percent = m_maximum > 0 ? int64_t{value} * 100 / (m_maximum - kMinimum) : 0;
    m_light.sprite->setVisible(percent >= kFirstLitPercent && percent <= kLastLitPercent);
    const engine::Size size = getContentSize();
    // Left fills from the right edge: a share of 0.3 puts the light at 0.7 of the width.
    const float edge = m_direction == D_ProgressDir::Left ? 1 - share : share;
    m_light.sprite->setPosition(isVertical() ? Point(size.width / 2, edge * size.height)
                                             : Point(edge * size.width, size.height / 2));
}

// ---- The trail

void D_ProgressEx::SetDualProgressEnabled(bool enabled) {
    m_dualProgress = enabled;
    // Enabling shows nothing by itself; the trail appears with the next drop in value.
    if (enabled) return;
    unschedule(&D_ProgressEx::moveTrail);
    if (m_trail.sprite) m_trail.sprite->setVisible(false);
}

void D_ProgressEx::startTrail() {
    unschedule(&D_ProgressEx::moveTrail);
    m_trailClock = 0;
    // A drop during a running trail starts again from where the trail has got to, with the full
    // time ahead of it.
    m_trailStart = m_trailValue;
    if (!m_trail.sprite) return;
    const bool trails = m_dualProgress && m_trailChange != 0;
    m_trail.sprite->setVisible(trails);
    if (!trails) return;
    _updateContentValue(m_trail, m_trailValue, true);
    schedule(&D_ProgressEx::moveTrail);
}

void D_ProgressEx::moveTrail(float dt) {
    m_trailClock = std::min(m_trailClock + dt, kTrailSeconds);
    // From 80 with a change of -30, the trail stands at 65 after 0.6 seconds. Capping the clock
    // makes the last tick land exactly on the value.
    m_trailValue = static_cast<int>(m_trailStart + m_trailChange * static_cast<double>(m_trailClock / kTrailSeconds));
    _updateContentValue(m_trail, m_trailValue, true);
    if (m_trailClock >= kTrailSeconds) unschedule(&D_ProgressEx::moveTrail);
}

void D_ProgressEx::onExit() {
    unschedule(&D_ProgressEx::moveTrail);
    D_Control::onExit();
}
