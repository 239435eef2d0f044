// The tutorial's overlay: it darkens the screen except a hole around the control that the player should touch, lets
// only touches inside that hole through, and shows a skip button during the first-time steps. It also owns the two
// layers in which the tutorial draws: the overlay's own, and the top one that holds the guides' screens.
#pragma once

#include <optional>
#include <vector>

#include "Engine/Geometry.h"
#include "Engine/Sprite.h"
#include "Engine/Touch.h"

namespace engine {
class Layer;
class Scene;
}  // namespace engine

class D_Canvas;
class D_Control;
class D_Image;
class D_Label;

class PlayerGuide : public engine::Sprite, public engine::TouchDelegate {
public:
    static constexpr int kOverlayZOrder = 998;
    static constexpr int kTopZOrder = 999;
    static constexpr int kTouchPriority = -201;

    static PlayerGuide* Instance();
    static PlayerGuide* m_pThis;

    // False for a null scene.
    bool Init(engine::Scene* scene);
    void SetVisible(bool visible, bool showSkip);
    bool IsShown() const { return m_visible; }
    // The window's box of the skip button while it is shown; none while it is not.
    std::optional<engine::Rect> SkipBox() const;
    // After a change of language: the skip button speaks the new one.
    void Reword();
    // While a window covers the running guide, the overlay is hidden and lets every touch through.
    void StandAside(bool aside);
    // Keeps this overlay's skip button and the running guide's off the window open under them, and the running guide's
    // hand and focus on what its step points at, which may still be moving into place; called every tick.
    void KeepInPlace();
    // Moves the focus, with the veil's hole, by so much.
    void MoveFocusBy(engine::Point shift);
    bool IsStandingAside() const { return m_aside; }

    // A card that waits for its Next with nothing lit: the veil darkens the whole screen, so that the controls that the
    // guide holds back for the while read as held back. A focus lights its hole again.
    void VeilWhole();
    // A focus centred on the point, at 90 % of the size; a size of 0 clears the veil.
    void onSetSpriteAndPosition(float width, float height, engine::Point point, bool circle);
    // A focus whose lower-left corner is the point, at the full size.
    void onSetSpriteAndPositionEx(float width, float height, engine::Point point, bool circle);

    // Parts of the screen that answer their touches through the veil: the fields of a form that a card waits beside,
    // which the player may fill while reading it. Cleared when the overlay hides.
    void SetOpenings(std::vector<engine::Rect> openings) { m_openings = std::move(openings); }
    bool IsOpening(engine::Point at) const;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onEnter() override;
    void onExit() override;

    engine::Layer* GetTopLayer() const { return m_topLayer; }
    // The hole in world coordinates; empty without a focus.
    engine::Rect GetFocusRect() const;
    // Whether the veil lies over this part of the screen and holds back what is there: shown, not standing aside, and
    // dark there, outside the hole.
    bool HoldsBack(const engine::Rect& area) const;
    // The dark veil over the window, hidden while there is no focus.
    const engine::Sprite* GetVeil() const { return m_darkening; }

private:
    PlayerGuide();

    void _btnSkipClick(D_Control* sender);
    void _showSkip(bool shown);
    void _setFocus(float width, float height, engine::Point point, bool circle, bool centred);
    void _redraw();
    // What the veil holds back shows no glow: the city's buttons are told when it changes.
    void _veilChanged();
    void _stopEffect();

    bool m_visible = false;
    bool m_aside = false;
    std::vector<engine::Rect> m_openings;
    D_Canvas* m_skipCanvas = nullptr;
    engine::Point m_skipHome;   // where the skip button stands while no window is open
    bool m_skipWanted = false;  // the step shows its skip button, where the open window leaves it room
    D_Image* m_skipImage = nullptr;
    D_Label* m_skipLabel = nullptr;
    engine::Scene* m_scene = nullptr;
    engine::Layer* m_overlayLayer = nullptr;
    engine::Layer* m_topLayer = nullptr;
    engine::Sprite* m_circleFocus = nullptr;
    engine::Sprite* m_squareFocus = nullptr;
    float m_focusWidth = 0;
    float m_focusHeight = 0;
    // The veil: the window darkened but for a soft-edged hole where the focus lies; hidden without a focus.
    engine::Sprite* m_darkening = nullptr;
    struct VeilLook {
        engine::Size screen;
        engine::Rect hole;
        bool circle = false;
        bool whole = false;
        bool operator==(const VeilLook&) const = default;
    };
    VeilLook m_veilLook;
    bool m_veiledWhole = false;
    int m_focusEffect = -1;
    engine::Sprite* m_focusSprite = nullptr;
};
