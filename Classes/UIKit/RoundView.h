// The turning ring of a carousel: it follows the finger, glides on, comes to rest on a slot, and reports where the
// slots are. Angles are in degrees.
#pragma once

#include <vector>

#include "Engine/Layer.h"

class RoundViewDelegate {
public:
    virtual ~RoundViewDelegate() = default;

    // A point of the unit circle for each slot.
    virtual void relocateNode(const std::vector<engine::Point>& slots) = 0;
    virtual void roundViewStartRotate() = 0;
    virtual void roundViewRotating() = 0;
    virtual void roundViewEndRotate() = 0;
};

class RoundView : public engine::Layer {
public:
    RoundView(float radiusX, float radiusY, float startAngle);
    static RoundView* create(float radiusX, float radiusY, float startAngle);

    void setDelegate(RoundViewDelegate* delegate) { m_delegate = delegate; }
    void AddNewNode(bool layOutNow);
    void formatChildrenPlace();

    // By one slot; ignored while the ring glides.
    void ClockwiseRotate() { turnBySlots(1); }
    void AnticlockwiseRotate() { turnBySlots(-1); }
    // To the nearest slot.
    void relocateContainer(bool animated);
    void setRotateOffset(float angle, bool animated);
    void setRotateOffsetInDuration(float angle, float seconds, bool bounce);
    void stopScrolling();

    void setTouchEnabled(bool enabled) override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    // The resting angles on either side of the rotation.
    struct Balance {
        int previous = 0;
        int next = 0;
        int nearer = 0;
    };

    void registerWithTouchDispatcher() override;
    int slotAngle() const;
    Balance getBalanceRotatle() const;
    void turnBySlots(int slots);
    void calculateSpeed();
    void performedAnimatedScroll(float angle);
    void stoppedAnimatedScroll(float angle);
    void notifyLocal();

    RoundViewDelegate* m_delegate = nullptr;
    std::vector<engine::Point> m_slots;  // before the rotation
    float m_perimeter;
    float m_startAngle;
    float m_angle = 0;  // clockwise
    float m_speed = 0;  // the last step of the drag
    float m_lastTouchX = 0;
    bool m_pressed = false;
    bool m_dragging = false;
    bool m_animating = false;
};
