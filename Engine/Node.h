// An element of the scene graph: a place, a size, children, and the actions that run on it.
#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Action.h"
#include "Engine/Color.h"
#include "Engine/Geometry.h"
#include "Engine/Object.h"

namespace engine {

class Renderer;

constexpr Point kCenterAnchor{0.5f, 0.5f};

// Children are placed relative to their parent's lower-left corner. Rotation is clockwise, in degrees; a negative
// scale mirrors. Where a setter has a virtual and a plain form, the plain one calls the virtual one: override that,
// and bring the other back with `using Node::setPosition;`.
class Node : public Object {
public:
    Node();
    ~Node() override;

    // Where the anchor point lies in the parent.
    virtual void setPosition(const Point& position);
    void setPosition(float x, float y) { setPosition(Point(x, y)); }
    void setPositionX(float x) { setPosition(Point(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Point(m_position.x, y)); }
    const Point& getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }

    // In fractions of the content size: (0, 0) for plain nodes, (0.5, 0.5) for sprites and labels.
    virtual void setAnchorPoint(const Point& anchor);
    const Point& getAnchorPoint() const { return m_anchor; }
    Point getAnchorPointInPoints() const;
    // The position then places the lower-left corner; scaling and rotation still turn about the anchor.
    void setIgnoreAnchorForPosition(bool ignore);

    virtual void setContentSize(const Size& size);
    virtual Size getContentSize() const { return m_size; }

    virtual void setScale(float scale);
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);
    float getScale() const { return m_scale.x; }
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }

    virtual void setRotation(float degrees);
    // Turn the node's vertical (X) or horizontal (Y) edges alone.
    void setRotationX(float degrees);
    void setRotationY(float degrees);
    float getRotation() const { return m_rotation.x; }
    float getRotationX() const { return m_rotation.x; }
    float getRotationY() const { return m_rotation.y; }

    void setSkewX(float degrees);
    void setSkewY(float degrees);

    virtual void setVisible(bool visible) { m_visible = visible; }
    virtual bool isVisible() const { return m_visible; }
    // This node and all its ancestors are visible.
    bool isVisibleInTree() const;

    // Tint, opacity and blending apply to what this node itself draws. Children keep their own opacity unless the
    // node passes its opacity on (OpacityCascade.h), as a label does to its words.
    virtual void setColor(const Color3& color) { m_color = color; }
    virtual Color3 getColor() const { return m_color; }
    virtual void setOpacity(uint8_t opacity) { m_opacity = opacity; }
    virtual uint8_t getOpacity() const { return m_opacity; }
    // On by default, as premultiplied textures need it.
    virtual void setOpacityModifiesColor(bool modifies) { m_opacityModifiesColor = modifies; }
    virtual bool doesOpacityModifyColor() const { return m_opacityModifiesColor; }
    virtual void setBlendFunc(const BlendFunc& blend) { m_blend = blend; }
    const BlendFunc& getBlendFunc() const { return m_blend; }

    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }

    // A parent holds a reference to each child. Null is ignored; a child that has a parent is moved, without clean-up.
    // Lower z draws first, equal z in attach order, negative z behind the parent.
    virtual void addChild(Node* child, int zOrder, int tag);
    void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child);
    // Clean-up ends the actions and timers of the child and its descendants; without it they only pause.
    virtual void removeChild(Node* child, bool cleanUp = true);
    void removeChildByTag(int tag, bool cleanUp = true);
    virtual void removeAllChildren(bool cleanUp = true);
    void removeFromParent(bool cleanUp = true);
    virtual void reorderChild(Node* child, int zOrder);
    void setZOrder(int zOrder);
    int getZOrder() const { return m_zOrder; }

    Node* getParent() const { return m_parent; }
    Node* getChildByTag(int tag) const;
    // In drawing order as of the last visit or `sortChildren`. Copy it before adding or removing in a loop.
    const std::vector<Node*>& getChildren() const { return m_children; }
    int getChildCount() const { return static_cast<int>(m_children.size()); }
    void sortChildren();

    // Entering and leaving the running scene. Overrides call these; a repeated call is harmless.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return m_running; }
    // Ends the actions and timers of this node and its descendants.
    virtual void cleanup();

    // Draws the subtree, if visible. Called every frame, even in one that draws no pixels.
    virtual void visit(Renderer& renderer);
    // Draws this node alone, in its own coordinates.
    virtual void draw(Renderer& /*renderer*/) {}

    // The node holds the action until it ends; it waits while the node is off the stage. Returns its argument.
    // One action object runs on one node at a time.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int getRunningActionCount() const;
    void pauseActions() { m_actionsPaused = true; }
    void resumeActions() { m_actionsPaused = false; }
    // Actions and timers together, of this node alone.
    void pause();
    void resume();

    const Transform& nodeToParent() const;
    Transform nodeToWorld() const;
    Point convertToNodeSpace(const Point& worldPoint) const;
    Point convertToWorldSpace(const Point& nodePoint) const;
    // The same with node coordinates counted from the anchor point.
    Point convertToAnchorSpace(const Point& worldPoint) const;
    // The content rectangle in the parent's coordinates, and on the screen.
    Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;
    bool containsWorldPoint(const Point& worldPoint) const;

protected:
    // The children behind, this node, the children in front; the node's transform is already in force.
    virtual void visitContent(Renderer& renderer);
    // Tint and opacity as the renderer wants them.
    Color4 vertexColor() const;

private:
    friend class Scheduler;
    static constexpr size_t kNotActing = SIZE_MAX;

    template <class T>
    void reshape(T& field, const T& value) {
        field = value;
        m_transformStale = true;
    }
    void sweepActions();
    void detach(Node* child, bool cleanUp);
    void stepActions(float dt);
    void updateTransform() const;

    Point m_position;
    Point m_anchor;
    Size m_size;
    Point m_scale{1, 1};
    Point m_rotation;
    Point m_skew;
    mutable Transform m_transform;
    mutable bool m_transformStale = false;
    bool m_ignoreAnchor = false;
    bool m_visible = true;
    bool m_running = false;
    bool m_leaving = false;  // inside the `onExit` of its removal
    bool m_childrenUnsorted = false;
    bool m_actionsPaused = true;
    bool m_steppingActions = false;
    bool m_opacityModifiesColor = true;
    Color3 m_color = kWhite;
    uint8_t m_opacity = kOpaque;
    BlendFunc m_blend;
    int m_zOrder = 0;
    int m_tag = kNoTag;
    uint64_t m_attachOrder = 0;
    Node* m_parent = nullptr;
    std::vector<Node*> m_children;       // each holds a reference
    std::vector<Ref<Action>> m_actions;  // null where one was stopped during a step
    size_t m_actorSlot = kNotActing;     // place in the scheduler's list
};

}  // namespace engine
