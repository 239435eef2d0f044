/*
 * Lays a dark veil over the whole window, cuts a hole in it at the current focus and claims
 * touches that fall outside that hole. One shared instance holds the state: Init gives it two
 * layers in a scene, and SetVisible, which does nothing before that, hangs it in the lower one or
 * takes it out. Every focus change passes through _setFocus, which stores size, place and picture,
 * and then _redraw, which paints the veil anew when its look has changed. A focus of zero width or
 * height means none. The skip box lives in a separate frame drawn on this node and is tested for
 * touches before the hole.
 */
#include "Guide/PlayerGuide.h"

#include <algorithm>

#include "App/Globals.h"
#include "Engine/Layer.h"
#include "Engine/RenderTexture.h"
#include "Engine/Scene.h"
#include "Engine/Texture.h"
#include "Guide/IGuideFrame.h"
#include "Guide/SkipPlace.h"
#include "Guide/Step.h"
#include "Guide/StepManager.h"
#include "Scene/Effects/UIEffectPlayer.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/City/GameFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr const char* kCircleFocus = "ui/res/guide/focus_circle.png";
constexpr const char* kSquareFocus = "ui/res/guide/focus_square.png";
constexpr uint8_t kVeilAlpha = 77;  // 30 % black
constexpr const char* kSkipLayout = "GuideSkip.xml";
constexpr TextId kSkipText{20};
constexpr float kSkipWidth = 168;
constexpr float kSkipHeight = 66;
// In the top band, beside the city's resource column and above the tutorial's cards, which fill the window's middle
// down to its sides at 1024 x 768: the button covers neither the display nor a card.
constexpr float kSkipMargin = 250;  // from the side edge
constexpr float kSkipTop = 62;
constexpr float kCentredShare = 0.9f;  // of the size asked for
constexpr int kCircleEffect = 5;
constexpr int kSquareEffect = 6;

// Drawn into the veil, a focus takes away as much of the veil as it is opaque: the soft rim of its picture gives the
// hole a soft edge.
engine::Sprite* FocusSprite(const char* file) {
    engine::Sprite* sprite = engine::Sprite::fromFile(file);
    // A picture that fails to load leaves an empty sprite, so callers need no null check;
    // _setFocus then meets a size of zero and falls back to a scale of 1.
    if (!sprite) sprite = engine::make<engine::Sprite>();
    // The focus adds no colour and multiplies what is already there by one minus its alpha: over a
    // veil of alpha 77, a fully opaque pixel leaves 0 and a half opaque one about 38.
    sprite->setBlendFunc({engine::BlendFunc::kZero, engine::BlendFunc::kOneMinusSourceAlpha});
    // The focus pictures are drawn by hand in _redraw and not added as children here, so no parent
    // keeps them alive.
    sprite->retain();
    return sprite;
}

// The skip box keeps a frame of its own, since the overlay outlives every screen.
std::unique_ptr<D_Frame>& SkipFrame() {
    static std::unique_ptr<D_Frame> frame;
    return frame;
}

}  // namespace

PlayerGuide* PlayerGuide::m_pThis = nullptr;

PlayerGuide* PlayerGuide::Instance() {
    if (!m_pThis) m_pThis = new PlayerGuide;
    return m_pThis;
}

PlayerGuide::PlayerGuide() {
    m_circleFocus = FocusSprite(kCircleFocus);
    m_squareFocus = FocusSprite(kSquareFocus);
    setAnchorPoint({0, 0});
}

bool PlayerGuide::Init(engine::Scene* scene) {
    if (!scene) return false;
    m_scene = scene;
    m_overlayLayer = engine::make<engine::Layer>();
    m_overlayLayer->retain();
    scene->addChild(m_overlayLayer, kOverlayZOrder);
    m_topLayer = engine::make<engine::Layer>();
    m_topLayer->retain();
    m_topLayer->addChild(GuideTouchNode::Instance());
    scene->addChild(m_topLayer, kTopZOrder);
    return true;
}

// May be called with no effect running: the handle is reset to kNotPlayed after each stop, so an
// effect is not stopped twice.
void PlayerGuide::_stopEffect() {
    if (m_focusEffect != UIEffectPlayer::kNotPlayed) UIEffectPlayer::GetInstance()->StopEffect(m_focusEffect);
    m_focusEffect = UIEffectPlayer::kNotPlayed;
}

// A call that does not change the visibility still stops the focus effect but ignores `showSkip`,
// so the skip button of an overlay already up is not altered here.
void PlayerGuide::SetVisible(bool visible, bool showSkip) {
    _stopEffect();
    if (visible == m_visible || !m_overlayLayer) return;
    // Set before the branches, which depend on it: KeepInPlace, reached through _showSkip, needs
    // it true, and _setFocus must find it false while hiding, or it could start a new effect.
    m_visible = visible;
    if (visible) {
        if (!m_darkening) {
            m_darkening = engine::make<engine::Sprite>();
            m_darkening->setAnchorPoint({0, 0});
            m_darkening->retain();
        }
        addChild(m_darkening);
        m_overlayLayer->addChild(this);
        _showSkip(showSkip);
        _redraw();
    } else {
        m_veiledWhole = false;
        m_openings.clear();
        // Zero size clears the focus, so the next showing does not open with the hole of the last
        // one.
        onSetSpriteAndPosition(0, 0, {0, 0}, false);
        if (SkipFrame()) SkipFrame()->SetVisible(false);
        // The darkening is only detached; the reference retained when it was made keeps it for the
        // next showing.
        removeChild(m_darkening, false);
        m_overlayLayer->removeChild(this, false);
    }
    _stopEffect();
    _veilChanged();
}

// Makes the skip frame on first use and places it again on each call. A layout that cannot be made
// leaves the overlay without a skip button.
void PlayerGuide::_showSkip(bool shown) {
    std::unique_ptr<D_Frame>& skip = SkipFrame();
    if (!skip) skip = FrameManager::Instance()->CreateFrame(kSkipLayout);
    if (!skip) return;
    const float scale = D_UI::Instance()->GetScale();
    const engine::Size screen = D_UI::GetScreenSize();
    m_skipCanvas = skip->GetRoot();
    // On a 1024 x 768 screen at scale 1 the box starts at x = 1024 - (168 + 250) = 606, or at 250
    // in Arabic, and at y = 768 - (62 + 66) = 640, since heights count from the bottom.
    const float x = g_Lang == kLangArabic ? kSkipMargin * scale : screen.width - (kSkipWidth + kSkipMargin) * scale;
    skip->SetPosition(x, screen.height - (kSkipTop + kSkipHeight) * scale);
    skip->SetLayer(this);
    skip->SetVisible(true);
    skip->GetRoot()->reloadTexture();
    Controls(skip.get()).SetTextId("LabelSkip", kSkipText);
    m_skipCanvas->setScale(1);
    // Read before KeepInPlace, which passes it on as the button's home and may move the button.
    m_skipHome = m_skipCanvas->getPosition();
    m_skipWanted = shown;
    m_skipCanvas->setVisible(shown);
    KeepInPlace();
}

std::optional<engine::Rect> PlayerGuide::SkipBox() const {
    if (!m_visible || !m_skipCanvas || !m_skipCanvas->IsVisibleEx()) return std::nullopt;
    return m_skipCanvas->getWorldBoundingBox();
}

void PlayerGuide::KeepInPlace() {
    if (m_visible && m_skipCanvas) KeepSkipOffWindow(*m_skipCanvas, m_skipHome, m_skipWanted);
    if (IGuideFrame* guide = StepManager::Instance()->GetCurGuideFrame(); guide && guide->IsShow()) {
        guide->KeepSkipClear();
        guide->KeepOnTarget();
    }
}

void PlayerGuide::MoveFocusBy(engine::Point shift) {
    if (!m_focusSprite || m_focusWidth == 0 || m_focusHeight == 0) return;
    m_focusSprite->setPosition(m_focusSprite->getPosition() + shift);
    // The hole is part of the veil's picture, so moving the sprite alone would show nothing.
    _redraw();
}

// The skip box is made anew, in the language's layouts and font, and stands on the side where the language starts.
void PlayerGuide::Reword() {
    std::unique_ptr<D_Frame>& skip = SkipFrame();
    if (!skip) return;
    // Taken from the wish to show the button, not from its present visibility, and read before the
    // reset, which destroys the canvas that m_skipCanvas points to. While the overlay is hidden
    // nothing is rebuilt; the next SetVisible does it.
    const bool shown = m_visible && m_skipCanvas && m_skipWanted;
    skip.reset();
    m_skipCanvas = nullptr;
    if (m_visible) _showSkip(shown);
}

engine::Rect PlayerGuide::GetFocusRect() const {
    if (m_focusWidth == 0 || m_focusHeight == 0 || !m_focusSprite) return {};
    return m_focusSprite->getBoundingBox();
}

// An area that the hole touches even partly is not held back. Without a focus the answer depends
// on whether the whole window is veiled.
bool PlayerGuide::HoldsBack(const engine::Rect& area) const {
    if (!m_visible || m_aside) return false;
    const bool focused = m_focusWidth != 0 && m_focusHeight != 0;
    if (!focused) return m_veiledWhole;
    return !GetFocusRect().intersects(area);
}

void PlayerGuide::onSetSpriteAndPosition(float width, float height, engine::Point point, bool circle) {
    _setFocus(width, height, point, circle, true);
}

void PlayerGuide::onSetSpriteAndPositionEx(float width, float height, engine::Point point, bool circle) {
    _setFocus(width, height, point, circle, false);
}

void PlayerGuide::VeilWhole() {
    _setFocus(0, 0, {0, 0}, false, true);
    // _setFocus clears this flag and, having no focus, hides the veil, so the flag is set
    // afterwards and the veil drawn again.
    m_veiledWhole = true;
    _redraw();
}

void PlayerGuide::_setFocus(float width, float height, engine::Point point, bool circle, bool centred) {
    _stopEffect();
    m_veiledWhole = false;
    m_focusWidth = width;
    m_focusHeight = height;
    m_focusSprite = circle ? m_circleFocus : m_squareFocus;
    if (width != 0 && height != 0) {
        const engine::Size picture = m_focusSprite->getContentSize();
        const float sx = picture.width > 0 ? width / picture.width : 1;
        const float sy = picture.height > 0 ? height / picture.height : 1;
        const float share = centred ? kCentredShare : 1;
        // `point` is the middle of the hole when centred, and its lower-left corner otherwise.
        m_focusSprite->setAnchorPoint(centred ? engine::kCenterAnchor : engine::Point(0, 0));
        m_focusSprite->setPosition(point);
        // A circle takes the smaller scale on both axes to stay round. With a picture of 100 x 100
        // and 200 x 120 asked for, the scales are 2 and 1.2; a centred circle gets 1.2 * 0.9 =
        // 1.08 and is 108 across.
        m_focusSprite->setScaleX((circle ? std::min(sx, sy) : sx) * share);
        m_focusSprite->setScaleY((circle ? std::min(sx, sy) : sy) * share);
        if (m_visible) {
            m_focusEffect =
                UIEffectPlayer::GetInstance()->PlayEffect(circle ? kCircleEffect : kSquareEffect, m_focusSprite, this);
        }
    }
    _redraw();
}

void PlayerGuide::_redraw() {
    // Before the first showing there is nothing to draw on; the focus stays stored, and SetVisible
    // draws it.
    if (!m_darkening) return;
    _veilChanged();
    const bool focused = m_focusWidth != 0 && m_focusHeight != 0;
    m_darkening->setVisible(focused || m_veiledWhole);
    if (!focused && !m_veiledWhole) {
        // Without a focus there is no veil at all.
        m_veilLook = {};
        return;
    }
    const engine::Size screen = D_UI::GetScreenSize();
    const engine::Rect hole = GetFocusRect();
    const VeilLook look{screen, hole, m_focusSprite == m_circleFocus, !focused};
    // The look holds all that the picture depends on here, so an unchanged one spares a new
    // rendering.
    if (look == m_veilLook) return;
    m_veilLook = look;
    // The veil is drawn once for each focus and then shown as a picture of its own: a software renderer draws from a
    // texture that a framebuffer holds far more slowly, and the veil covers the whole window.
    const auto canvas = engine::makeRef<engine::RenderTexture>(screen);
    canvas->render(engine::Color4(engine::kBlack, kVeilAlpha), [&](engine::Renderer& into) {
        if (focused) m_focusSprite->visit(into);
    });
    const auto picture = engine::makeRef<engine::Texture>(canvas->toImage());
    m_darkening->setTexture(picture.get());
    const engine::Size drawn = m_darkening->getContentSize();
    // The picture's size may differ from the screen's units, so it is stretched to fit: 2048 wide
    // on a screen of 1024 gives 0.5.
    m_darkening->setScaleX(drawn.width > 0 ? screen.width / drawn.width : 1);
    m_darkening->setScaleY(drawn.height > 0 ? screen.height / drawn.height : 1);
    m_darkening->setPosition({0, 0});
}

// Hides the node without taking it off its layer. Focus, veil and m_visible are kept, so the
// step's look returns unchanged, while touches pass and HoldsBack answers false.
void PlayerGuide::StandAside(bool aside) {
    m_aside = aside;
    setVisible(!aside);
    _veilChanged();
}

void PlayerGuide::_veilChanged() {
    if (GameFrame::m_pThis) GameFrame::m_pThis->RefreshGlows();
}

bool PlayerGuide::onTouchBegan(const engine::Touch& touch) {
    if (m_aside) return false;
    // Tested first because the button normally lies outside the hole, where the focus test would
    // claim the touch without skipping.
    if (m_skipCanvas && m_skipCanvas->isVisible() && m_skipCanvas->getWorldBoundingBox().contains(touch.location)) {
        _btnSkipClick(m_skipCanvas);
        return true;
    }
    if (IsOpening(touch.location)) return false;
    // The hole as drawn decides, not the size asked for: a centred square focus 200 wide around x
    // = 300 lets touches through from 210 to 390, so one at 395 is claimed.
    if (m_focusWidth != 0 && m_focusHeight != 0) return !GetFocusRect().contains(touch.location);
    return false;
}

bool PlayerGuide::IsOpening(engine::Point at) const {
    return std::ranges::any_of(m_openings, [at](const engine::Rect& opening) { return opening.contains(at); });
}

void PlayerGuide::onEnter() {
    // Registered only while the node is on stage, so hiding the overlay also ends its hold on
    // touches; onExit must undo this.
    engine::TouchDispatcher::instance().addDelegate(this, kTouchPriority, true);
    engine::Sprite::onEnter();
}

void PlayerGuide::onExit() {
    engine::TouchDispatcher::instance().removeDelegate(this);
    engine::Sprite::onExit();
}

void PlayerGuide::_btnSkipClick(D_Control*) {
    if (SelfScene* scene = SceneManager::GetInstance()->GetSelfScene(); scene && scene->GetMapLayer()) {
        scene->GetMapLayer()->SetOffsetStatus(false);
    }
    SetVisible(false, true);
    // StepNext runs twice when the barracks step is current and once otherwise; the step is read
    // before the first call, which may change it.
    StepManager* steps = StepManager::Instance();
    // The barracks step is the last, and ending it takes the pending entry as well.
    if (steps->GetCurStep() && steps->GetCurStep()->GetId() == BarracksStep::kId) steps->StepNext();
    steps->StepNext();
}
