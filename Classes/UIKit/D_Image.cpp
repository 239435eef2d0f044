/*
 * Shows one sprite inside a control and rebuilds it from a stored kind and name after its texture
 * was released. The setters remove the old sprite and, through makePicture and showPicture, add a
 * new one that is then laid out and greyed. applySizeMode turns the size mode into m_baseScale and
 * a position; mirroring and the press effect build on these through applyScale. Frame animation
 * runs on a timer through SetImage. m_picture is null while there is no texture, so size mode,
 * flips and grey are stored and applied once a sprite appears.
 */
#include "UIKit/D_Image.h"

#include <algorithm>

#include "Engine/Image.h"
#include "Engine/Sprite.h"
#include "Engine/TextureCache.h"
#include "UIKit/ColorUtils.h"
#include "UIKit/Pictures.h"

using engine::Point;
using engine::Size;
using engine::Sprite;

namespace {

// Holds a picture's texture while the picture is replaced, then drops it from the cache if nothing else uses it.
// Setting the same picture again therefore does not read the file again.
class OutgoingTexture {
public:
    // Has to be made while the old sprite still exists, since the texture is read from it here.
    explicit OutgoingTexture(const Sprite* picture) : m_texture(picture ? picture->getTexture() : nullptr) {}
    ~OutgoingTexture() {
        constexpr int kThisAndTheCache = 2;
        // By now the setter has finished. If its new sprite shows the same texture, that is a
        // further reference and the texture stays cached.
        if (m_texture && m_texture->getReferenceCount() == kThisAndTheCache) {
            engine::TextureCache::instance().remove(m_texture.get());
        }
    }

private:
    engine::Ref<engine::Texture> m_texture;
};

engine::Ref<Sprite> spriteOf(const engine::Image& image) {
    return engine::makeRef<Sprite>(engine::makeRef<engine::Texture>(image).get());
}

float signOf(bool flipped) {
    return flipped ? -1 : 1;
}

}  // namespace

D_Image::D_Image(int width, int height) : D_Control(D_CtrlType::Image, width, height) {}

// ---- The picture

void D_Image::SetImage(D_CtrlImgType kind, const std::string& name) {
    const OutgoingTexture outgoing(m_picture);
    m_image = D_ImageValue{kind, name};
    // Cleared before makePicture, because showPicture applies this flag to the new sprite.
    m_gray = false;
    m_fromWritablePath = false;
    removePicture();
    if (!m_bReleaseTexture || canMakeTextures()) makePicture();
}

void D_Image::SetImage(const engine::Image& image) {
    const OutgoingTexture outgoing(m_picture);
    // Kind None is what makes releaseTexture and reloadTexture leave this sprite alone.
    m_image.kind = D_CtrlImgType::None;
    removePicture();
    showPicture(spriteOf(image));
}

void D_Image::SetImageFromWriteablePath(const std::string& path) {
    const OutgoingTexture outgoing(m_picture);
    removePicture();
    m_fromWritablePath = true;
    m_gray = false;
    if (!canMakeTextures()) return;
    m_image = D_ImageValue{D_CtrlImgType::File, path};
    makePicture();
}

void D_Image::ClearImage() {
    SetImage(D_CtrlImgType::None, "");
}

void D_Image::makePicture() {
    if (m_image.name.empty()) return;
    if (m_fromWritablePath) {
        if (const auto image = engine::Image::load(m_image.name)) showPicture(spriteOf(*image));
        return;
    }
    const auto picture = engine::makeRef<Sprite>();
    ShowPicture(*picture, m_image.kind, m_image.name);
    showPicture(picture);
}

// Expects the old sprite to be gone already. m_picture is a plain pointer: once the caller's
// reference ends, being a child of this node keeps the sprite alive.
void D_Image::showPicture(Sprite* picture) {
    m_picture = picture;
    picture->setAnchorPoint({});
    addChild(picture);
    applySizeMode();
    applyGray();
}

void D_Image::removePicture() {
    Discard(m_picture);
    // A saved position must not outlive its sprite: restorePicture takes it as proof that
    // m_picture is there.
    m_positionBeforePress.reset();
}

void D_Image::SetGray(bool gray) {
    if (gray == m_gray) return;
    m_gray = gray;
    if (canMakeTextures()) refreshPicture();
}

void D_Image::refreshPicture() {
    if (m_picture) {
        applyGray();
    } else {
        makePicture();
    }
}

void D_Image::applyGray() {
    if (m_gray) {
        ColorUtils::AddColorGray(m_picture);
    } else {
        ColorUtils::RemoveColorGray(m_picture);
    }
}

void D_Image::releaseTexture() {
    if (!m_bReleaseTexture || m_image.kind == D_CtrlImgType::None || !m_picture) return;
    D_Control::releaseTexture();
    const OutgoingTexture outgoing(m_picture);
    removePicture();
}

void D_Image::reloadTexture() {
    if (m_image.kind == D_CtrlImgType::None || !canMakeTextures()) return;
    D_Control::reloadTexture();
    refreshPicture();
}

// ---- Size and mirroring

void D_Image::SetSizeMode(D_ImgSizeMode mode) {
    m_sizeMode = mode;
    applySizeMode();
}

void D_Image::ResetSize(int width, int height) {
    D_Control::ResetSize(width, height);
    applySizeMode();
}

// An empty sprite is left alone, which also avoids dividing by zero. For a box of 200 by 100 and a
// picture of 100 by 100, stretch is (2, 1): Fit takes 1 and puts the corner at (50, 0), while
// Cover takes 2 and puts it at (0, -50), so that 50 stick out above and below.
void D_Image::applySizeMode() {
    if (!m_picture || m_picture->getContentSize().isEmpty()) return;
    const Size box(Width(), Height());
    const Size natural = m_picture->getContentSize();
    const Point stretch(box.width / natural.width, box.height / natural.height);
    bool centred = true;
    switch (m_sizeMode) {
        case D_ImgSizeMode::Stretch: m_baseScale = stretch; break;
        case D_ImgSizeMode::Fit: m_baseScale = Point(1, 1) * std::min(stretch.x, stretch.y); break;
        case D_ImgSizeMode::Cover: m_baseScale = Point(1, 1) * std::max(stretch.x, stretch.y); break;
        case D_ImgSizeMode::Natural: m_baseScale = {1, 1}; break;
        default: centred = false;
    }
    // Reads m_baseScale, so it has to follow the switch.
    const Size shown = displayedSize();
    const Point corner = centred ? box.center() - shown.center() : Point();
    // A negative scale mirrors about the lower-left corner.
    m_picture->setPosition(corner + Point(m_flipX ? shown.width : 0, m_flipY ? shown.height : 0));
    applyScale(1);
    // The layout is now that of an unpressed picture; going back to the saved position would undo
    // it.
    m_positionBeforePress.reset();
}

Size D_Image::displayedSize() const {
    const Size natural = m_picture->getContentSize();
    switch (m_sizeMode) {
        case D_ImgSizeMode::Stretch: return {Width(), Height()};
        case D_ImgSizeMode::Fit:
        case D_ImgSizeMode::Cover:
        case D_ImgSizeMode::Natural: return {natural.width * m_baseScale.x, natural.height * m_baseScale.y};
    }
    return {};
}

void D_Image::applyScale(float factor) {
    m_picture->setScaleX(m_baseScale.x * factor * signOf(m_flipX));
    m_picture->setScaleY(m_baseScale.y * factor * signOf(m_flipY));
}

void D_Image::SetFlipX(bool flip) {
    if (std::exchange(m_flipX, flip) == flip || !m_picture) return;
    // The shift below must start from the position at rest, not from the pressed one.
    restorePicture();
    applyScale(1);
    // Mirroring flips the sprite over its own corner, so it moves by its width to cover the same
    // place. At 80 wide, a position of 10 becomes 90, and 10 again when the flip is taken back.
    m_picture->setPositionX(m_picture->getPositionX() - signOf(flip) * displayedSize().width);
}

void D_Image::SetFlipY(bool flip) {
    if (std::exchange(m_flipY, flip) == flip || !m_picture) return;
    restorePicture();
    applyScale(1);
    m_picture->setPositionY(m_picture->getPositionY() - signOf(flip) * displayedSize().height);
}

void D_Image::SetImageRect(engine::Rect rect) {
    if (!m_picture) reloadTexture();
    const Size box = getContentSize();
    if (!m_picture || !m_picture->getTexture() || box.isEmpty()) return;
    if (m_flipX) rect.origin.x = 0;
    if (m_flipY) rect.origin.y = 0;

    const Size texture = m_picture->getTexture()->getSize();
    const Point texelsPerPoint(texture.width / box.width, texture.height / box.height);
    // A part that is less than the whole height is taken to reach the bottom edge.
    const float top = rect.size.height != box.height ? box.height - rect.size.height : rect.origin.y;
    // For a box of 100 by 100 over a texture of 200 by 200, a part at (0, 0) of 100 by 30 has a
    // top of 70 and reads 200 by 60 texels from (0, 140).
    m_picture->setTextureRect({rect.origin.x * texelsPerPoint.x, top * texelsPerPoint.y,
                               rect.size.width * texelsPerPoint.x, rect.size.height * texelsPerPoint.y});
    if (!m_flipX && !m_flipY) m_picture->setPosition(rect.origin);
}

// ---- Frame animation

void D_Image::AppendAnimFrame(D_CtrlImgType kind, const std::string& name) {
    m_frames.push_back({kind, name});
}

void D_Image::PlayAnim(const D_Callback& onEnd, int repeats) {
    if (m_frames.empty() || m_nextFrame) return;
    // After onExit, m_playsDone may still hold the count of a broken-off run. This also empties
    // m_nextFrame, so it has to come before the next line.
    stopAnim();
    m_nextFrame = 0;
    m_onAnimEnd = onEnd;
    m_repeats = repeats;
    m_imageBeforeAnim = m_image;
    schedule(&D_Image::showNextFrame, m_frameDelay);
}

// Runs once per frame delay. After the last frame one more call counts the play, so that frame
// stays for two delays. With 3 frames and 2 repeats, calls 1 to 3 show the frames, call 4 rewinds,
// calls 5 to 7 show them again and call 8 ends.
void D_Image::showNextFrame(float) {
    if (m_nextFrame && *m_nextFrame < m_frames.size()) {
        const D_ImageValue& frame = m_frames[(*m_nextFrame)++];
        SetImage(frame.kind, frame.name);
        return;
    }
    if (m_repeats <= kEndless || ++m_playsDone < m_repeats) {
        m_nextFrame = 0;
        return;
    }
    stopAnim();
    SetImage(m_imageBeforeAnim.kind, m_imageBeforeAnim.name);
    // Called last, with the playing mark cleared and the earlier picture set again.
    if (m_onAnimEnd) m_onAnimEnd(this);
}

void D_Image::stopAnim() {
    unschedule(&D_Image::showNextFrame);
    m_nextFrame.reset();
    m_playsDone = 0;
}

void D_Image::ClearAnim() {
    m_frames.clear();
    stopAnim();
}

// ---- Colour and opacity

void D_Image::setColor(const engine::Color3& color) {
    if (m_picture) m_picture->setColor(color);
}

engine::Color3 D_Image::getColor() const {
    return m_picture ? m_picture->getColor() : engine::kBlack;
}

void D_Image::setOpacity(uint8_t opacity) {
    if (!m_picture) reloadTexture();
    if (m_picture) m_picture->setOpacity(opacity);
}

uint8_t D_Image::getOpacity() const {
    return m_picture ? m_picture->getOpacity() : 0;
}

void D_Image::setOpacityModifiesColor(bool modifies) {
    if (m_picture) m_picture->setOpacityModifiesColor(modifies);
}

bool D_Image::doesOpacityModifyColor() const {
    return m_picture && m_picture->doesOpacityModifyColor();
}

D_Image* D_Image::Clone() {
    auto* copy = engine::make<D_Image>(Width(), Height());
    // Set directly and before SetImage, so that the copy's first layout already uses them.
    copy->m_sizeMode = m_sizeMode;
    copy->m_frames = m_frames;
    copy->m_frameDelay = m_frameDelay;
    copy->m_flipX = m_flipX;
    copy->m_flipY = m_flipY;
    copy->SetImage(m_image.kind, m_image.name);
    return copy;
}

// ---- Touches

void D_Image::onExit() {
    restorePicture();
    D_Control::onExit();
    m_nextFrame.reset();
}

bool D_Image::onTouchBegan(const engine::Touch& touch) {
    if (!_isCanTouchBegan(touch)) return false;
    if (m_bZoomEnable) shrinkPicture();
    _touchDownEvt();
    return true;
}

void D_Image::onTouchEnded(const engine::Touch& touch) {
    restorePicture();
    if (IsTouchInRectEx(touch)) _touchUpEvt();
}

void D_Image::onTouchCancelled(const engine::Touch&) {
    restorePicture();
}

void D_Image::shrinkPicture() {
    // A second press keeps the first saved position; saving the shrunk one would make the picture
    // creep.
    if (!m_picture || m_positionBeforePress) return;
    m_positionBeforePress = m_picture->getPosition();
    // Scaling works about the corner, so the sprite moves by half of what it loses. With a pressed
    // scale of 0.9, a width of 100 gives a shift of 5, to the left if mirrored, as the corner is
    // then on the right.
    const Point towardsCentre(signOf(m_flipX) * Width(), signOf(m_flipY) * Height());
    m_picture->setPosition(*m_positionBeforePress + towardsCentre * ((1 - kPressedScale) / 2));
    applyScale(kPressedScale);
}

void D_Image::restorePicture() {
    if (!m_positionBeforePress) return;
    m_picture->setPosition(*m_positionBeforePress);
    m_positionBeforePress.reset();
    applyScale(1);
}
