// A window onto a larger container that can be dragged, flung and pinched.
#pragma once

#include <vector>

#include "Engine/Layer.h"

namespace engine {

class ScrollView;

// Either callback may set the offset or the zoom; it is then called again, so it must let a value that suits it stand.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView* /*view*/) {}
    virtual void scrollViewDidZoom(ScrollView* /*view*/) {}
    // Where the content comes to rest once a drag or a glide ends, given where it would rest: a list of cards rests
    // on a card. The answer is held within the limits.
    virtual Point scrollViewRestingOffset(ScrollView* /*view*/, Point offset) { return offset; }
};

// The offset is the container's position in the view; at rest it lies in [view - scaled content, 0].
// Touch is on from the start, at priority 0 and without swallowing. An owner may also forward touches to the four
// touch methods: getting the same touch both ways does no harm.
class ScrollView : public Layer {
public:
    enum class Direction { Horizontal = 0, Vertical = 1, Both = 2 };

    // Without a container it makes an empty one.
    explicit ScrollView(Size viewSize = {}, Node* container = nullptr);

    void setViewSize(const Size& size);
    Size getViewSize() const { return Node::getContentSize(); }
    // The view's rectangle on the screen.
    Rect getViewRect() const;
    void setContainer(Node* container);
    Node* getContainer() const { return m_container; }
    // The content size is the container's, and added children go into the container.
    void setContentSize(const Size& size) override;
    Size getContentSize() const override { return m_container->getContentSize(); }
    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;
    void removeChild(Node* child, bool cleanUp = true) override;
    void removeAllChildren(bool cleanUp = true) override;

    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }
    void setDirection(Direction direction) { m_direction = direction; }
    Direction getDirection() const { return m_direction; }
    // Both on by default. Without bouncing, every offset is held within the limits.
    void setBounceable(bool bounces) { m_bounces = bounces; }
    void setClippingToBounds(bool clips) { m_clips = clips; }
    // Narrows what the view shows of its content to this part of the view, with nothing else changed: the content keeps
    // its place and its offsets. An empty part shows the whole view.
    void setShownPart(const Rect& part) { m_shownPart = part; }
    bool isClippingToBounds() const { return m_clips; }

    // The delegate hears of every call, and of each frame of an animation.
    void setContentOffset(Point offset, bool animated = false);
    void setContentOffsetInDuration(Point offset, float seconds);
    Point getContentOffset() const { return m_container->getPosition(); }
    // Content smaller than the view makes the minimum exceed the maximum; it then rests at the top left.
    virtual Point minContainerOffset() const;
    virtual Point maxContainerOffset() const;
    // Ends gliding and offset animations where they are.
    void stopScrolling();
    // Ends a glide where it is, and lets an offset animation run on.
    void stopGliding();

    // Both limits are 1 at first. Zooming keeps the pinch's middle, or else the view's, in place.
    void setMinZoom(float scale) { m_minZoom = scale; }
    void setMaxZoom(float scale) { m_maxZoom = scale; }
    void setZoomScale(float scale);
    void setZoomScaleInDuration(float scale, float seconds);
    float getZoomScale() const { return m_container->getScale(); }
    // A step of the zoom animation; sets the zoom.
    virtual void updateTweenAction(float value, const char* key);

    // One finger is down; and it has gone far enough to scroll.
    bool isDragging() const { return m_dragging; }
    bool isTouchMoved() const { return m_touchMoved; }
    int getTouchCount() const { return static_cast<int>(m_touches.size()); }

    void setTouchEnabled(bool enabled) override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    // Pinches through the touch methods above when the view can zoom, and scrolls otherwise.
    bool onWheel(Point location, float notches) override;

protected:
    void registerWithTouchDispatcher() override;
    void visitContent(Renderer& renderer) override;
    // Called after the offset was set; tells the delegate.
    virtual void didScroll();

    // For subclasses with touch rules of their own. `holdTouch` starts a drag with the first finger and a pinch with
    // the second; `dropTouch` lets a finger go with no gliding or bouncing.
    void holdTouch(const Touch& touch);
    void dropTouch(const Touch& touch);
    void dropAllTouches();
    bool isHolding(const Touch& touch) const;
    // How far a finger goes along the scroll direction before the content follows.
    void setDragThreshold(float points) { m_dragThreshold = points; }

private:
    void moveContainer(Point offset);
    Point withinLimits(Point offset) const;
    Point alongDirection(Point movement) const;
    Point dampedPastLimits(Point movement, float share) const;
    void didZoom();
    void notify(void (ScrollView::*change)());
    void restartGesture();
    void drag(Point point);
    void pinch();
    void pinchByWheel(Point location, float notches);
    void measureVelocity(float dt);
    void glide(float dt);
    void settle();

    Ref<Node> m_container;
    ScrollViewDelegate* m_delegate = nullptr;
    Direction m_direction = Direction::Both;
    std::vector<Touch> m_touches;
    Point m_touchPoint;       // the finger, or the middle of the pinch, in the view
    Point m_frameMovement;    // dragged since the last frame
    Point m_velocity;         // points a second
    float m_pinchLength = 0;  // between the fingers, in the container
    float m_dragThreshold = 6;
    float m_minZoom = 1;
    float m_maxZoom = 1;
    int m_notifying = 0;  // depth of delegate calls
    bool m_dragging = false;
    bool m_touchMoved = false;
    bool m_bounces = true;
    bool m_clips = true;
    Rect m_shownPart;
};

}  // namespace engine
