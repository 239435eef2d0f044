// A map layer: the scrollable ground of a scene, its cell grids, and every node that stands on it.
#pragma once

#include <functional>

#include "Engine/Layer.h"
#include "Engine/ScrollView.h"
#include "Scene/Maps/MapInfo.h"

class AdditionalBase;
class INode;
struct NodeData;

// How a node that stands on no cell is ordered.
namespace MapLayer {
constexpr int kGround = -3;  // painted on the ground, under everything
constexpr int kSorted = 1;   // by its place: lower on the screen covers higher
constexpr int kFlying = 2;
constexpr int kAboveAll = 3;
constexpr int kKeepDepth = -99;
constexpr int kStill = -4;  // painted on the ground for good, such as rubble: kept in the ground's picture
}  // namespace MapLayer

class IMap : public engine::Layer, public engine::ScrollViewDelegate {
public:
    // For TestAddNodeToCell: wherever the middle of the screen is.
    static constexpr int kAtScreenCenter = -1;

    using PointHandler = std::function<void(int x, int y)>;
    using TapHandler = std::function<void(int area, int x, int y, INode* node)>;
    using PlaceHandler = std::function<void(INode* node, bool valid)>;
    // While the pick goes on, clearing `result` refuses the new place; at its end `result` says whether it was
    // reverted.
    using MoveEndHandler = std::function<void(INode* node, bool ended, bool* result)>;

    // ---- What the scene hears. Points are the map's; only the touch-up point is the screen's.

    void SetTouchDownEvent(PointHandler handler) { m_onTouchDown = std::move(handler); }
    void SetTouchEvent(TapHandler handler) { m_onTap = std::move(handler); }
    void SetEnterEvent(std::function<void(IMap*)> handler) { m_onEnter = std::move(handler); }
    void SetExitEvent(std::function<void(IMap*)> handler) { m_onExit = std::move(handler); }
    void SetEnterFrameEvent(std::function<void(float)> handler) { m_onFrame = std::move(handler); }
    void SetAccelerateEvent(std::function<void(float x, float y)> handler) { m_onTilt = std::move(handler); }
    // Only an editable map reports these.
    void SetTouchUpEvent(PointHandler handler) { m_onTouchUp = std::move(handler); }
    void SetTouchMoveEvent(PointHandler handler) { m_onTouchMove = std::move(handler); }
    void SetMoveNodeBeginEvent(std::function<void(INode*)> handler) { m_onMoveBegin = std::move(handler); }
    void SetMoveNodeEndEvent(MoveEndHandler handler) { m_onMoveEnd = std::move(handler); }
    void SetTestAddNodeEvent(PlaceHandler handler) { m_onTestAdd = std::move(handler); }
    void SetNodeMovingEvent(PlaceHandler handler) { m_onMoving = std::move(handler); }

    // ---- The map file

    // Once; false when the file is missing or damaged.
    virtual bool SetMap(const MapInfo& info, bool loadAll) = 0;
    virtual int GetMapId() const = 0;
    virtual int GetMapWidth() const = 0;
    virtual int GetMapHeight() const = 0;
    // The number of ground pieces, and placing the next few of them.
    virtual int GetMapCount() const = 0;
    virtual void LoadMap(int count) = 0;
    virtual void ShowArea() = 0;
    // The decorations, in the file's order.
    virtual void ShowMapNode() = 0;
    virtual INode* GetMapNode(int index) const = 0;
    virtual void RemoveMapNode() = 0;

    // ---- Cells

    // An empty record for an unknown area.
    virtual const AreaInfo& GetAreaInfo(int area) const = 0;
    virtual Cell GetMapCellSize(int area) const = 0;
    // Off every grid: (-1, -1) and area -1. With `clamp`, a point outside `*area` gives its nearest cell, negated.
    virtual Cell GetCellPosition(int x, int y, int* area = nullptr, bool clamp = false) const = 0;
    // The cell's top vertex, or its middle. A negated cell gives a negated point.
    virtual engine::Point GetMapPositionByCell(int area, int x, int y, bool center) const = 0;
    virtual engine::Point GetRandomPositionByCell(int area, int x, int y) const = 0;
    // On the path that runs round the node.
    virtual Cell GetRandomCellByNode(INode* node) const = 0;
    virtual engine::Point GetRandomPositionByNode(INode* node) const = 0;
    virtual bool IsOccupied(int area, int x, int y) const = 0;
    // Whether an outer footprint (its road included) of `width` x `height` cells from the cell (`left`, `top`) lies on
    // the ground that buildings may take: two cells stay free at the grid's two upper edges and one at the lower, as
    // the server keeps them.
    virtual bool HoldsFootprint(int area, int left, int top, int width, int height) const = 0;
    virtual INode* GetNodeByCell(int key) const = 0;
    virtual INode* GetNodeByCell(int area, int x, int y) const = 0;
    virtual Cell GetNodeCellPostion(INode* node) const = 0;
    // Whether `a` stands on one of the cells of `b`.
    virtual bool NodesIsOverlapped(INode* a, INode* b) const = 0;

    // ---- Nodes. Adding and removing are safe from inside a node's callback.

    virtual void AddNode(INode* node, NodeData* data, int layerKind = MapLayer::kSorted, float speed = 0) = 0;
    // False, adding nothing, when the footprint overlaps another or leaves the grid's margins.
    virtual bool AddNodeToCell(int area, int x, int y, INode* node, NodeData* data) = 0;
    virtual bool ReplaceNode(INode* node, int x, int y) = 0;
    virtual bool ReplaceNodeByData(NodeData* data, int x, int y) = 0;
    virtual void RemoveNode(INode* node) = 0;
    virtual void RemoveNodeByData(NodeData* data) = 0;
    virtual void ClearNode(bool cleanUp) = 0;
    virtual INode* GetNodeByData(const NodeData* data) const = 0;
    virtual void ForeachNode(const std::function<void(INode*)>& visit) const = 0;
    virtual bool NodeTouched(INode* node, engine::Point point) const = 0;
    virtual void ResetNodeLayer(INode* node, int layerKind) = 0;
    virtual void ReorderNode(INode* node, int zOrder) = 0;
    virtual void ShowNodeShadow(INode* node) = 0;
    virtual void RemoveNodeShadow(INode* node) = 0;
    virtual void RemoveNodeBase(INode* node) = 0;
    // The scene's own picture over area 0, updated each frame.
    virtual void AddAreaBase(engine::Node* node) = 0;
    virtual void RemoveAreaBase() = 0;
    virtual engine::Node* GetContentNode() const = 0;

    // ---- The camera

    virtual void SetZoomScale(float scale, float seconds) = 0;
    virtual float GetZoomScale() const = 0;
    virtual void CameraMoveTo(int x, int y, float seconds) = 0;
    // A locked map neither scrolls nor zooms: every move of the camera is undone at once.
    virtual void SetOffsetStatus(bool locked) = 0;
    virtual bool IsOffsetLocked() const = 0;
    virtual void SetContinueTouch(bool held) = 0;
    virtual void ScenePointToMapPoint(engine::Point& point) const = 0;
    // The middle of a cell of area 0, on the screen.
    virtual engine::Point GetScenePoint(int x, int y) const = 0;

    // ---- Picking, moving and placing by hand. A plain map takes no part in these.

    virtual void MoveNodeBegin(INode* node) {}
    virtual bool ResetMoveNode() { return false; }
    virtual void MoveNodeEnd(bool revert) {}
    // False when an unsaved move had to be taken back.
    virtual bool MoveNodeCancel() { return false; }
    // Places a new node tentatively; returns whether the place is free.
    virtual bool TestAddNodeToCell(int area, int x, int y, INode* node, NodeData* data, bool occupyNow) {
        return false;
    }
    // The node, alive to the end of the frame at least; null when none was being placed.
    virtual INode* EndTestAddNode(bool commit) { return nullptr; }
    virtual void SetAdditionalBase(INode* node, AdditionalBase* base) {}
    virtual void HideArrowTip() {}
    // A finger holds a picked or placed node and drags it.
    virtual bool IsDraggingNode() const { return false; }

protected:
    PointHandler m_onTouchDown;
    PointHandler m_onTouchUp;
    PointHandler m_onTouchMove;
    TapHandler m_onTap;
    std::function<void(IMap*)> m_onEnter;
    std::function<void(IMap*)> m_onExit;
    std::function<void(float)> m_onFrame;
    std::function<void(float, float)> m_onTilt;
    std::function<void(INode*)> m_onMoveBegin;
    MoveEndHandler m_onMoveEnd;
    PlaceHandler m_onTestAdd;
    PlaceHandler m_onMoving;
};
