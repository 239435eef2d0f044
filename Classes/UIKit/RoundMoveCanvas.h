// A carousel: copies of a template on an ellipse, the lowest in front and at full size. It turns by hand only while its
// owner has switched touches on.
#pragma once

#include <vector>

#include "UIKit/D_Canvas.h"
#include "UIKit/RoundView.h"

class RoundMoveCanvasDelegate {
public:
    virtual ~RoundMoveCanvasDelegate() = default;

    virtual void RoundMoveCanvasStartRotate() = 0;
    virtual void RoundMoveCanvasRotating() = 0;
    virtual void RoundMoveCanvasEndRotate() = 0;
};

class RoundMoveCanvas : public D_Canvas, public RoundViewDelegate {
public:
    // The first item starts at this many degrees anticlockwise from the right.
    RoundMoveCanvas(int width, int height, float startAngle);
    ~RoundMoveCanvas() override;

    void SetDelegate(RoundMoveCanvasDelegate* owner) { m_owner = owner; }
    // Each is taken once, and never drawn. The ring fills the round canvas's rectangle.
    bool SetTemplate(D_Canvas* itemTemplate);
    bool SetRoundCanvas(D_Canvas* area);

    using D_Canvas::Append;
    // The new item, named "Item1" and so on; null without a template.
    D_Canvas* Append(bool layOutNow);
    D_Canvas* GetTopChild() const;

    void ClockwiseRotate();
    void AnticlockwiseRotate();
    void RelocateContainer(bool animated);

    void setVisible(bool visible) override;

    void relocateNode(const std::vector<engine::Point>& slots) override;
    void roundViewStartRotate() override;
    void roundViewRotating() override;
    void roundViewEndRotate() override;

private:
    engine::Ref<D_Canvas> m_template;
    engine::Ref<D_Canvas> m_area;
    engine::Ref<RoundView> m_ring;
    std::vector<engine::Ref<D_Canvas>> m_items;
    RoundMoveCanvasDelegate* m_owner = nullptr;
    float m_startAngle;
};
