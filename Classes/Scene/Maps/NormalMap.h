// The plain map layer. NormalMap.cpp holds its nodes and cells, NormalMapCamera.cpp its camera and touches.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/CachedLayer.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Maps/MapGround.h"

class AreaBase;
class IScrollView;
class ShadowBase;
struct NodeBaseInfo;

// Nodes are placed in one of two ways: AddNode sorts them by layer kind and position without
// taking cells, while AddNodeToCell claims a footprint in the occupancy table and refuses when a
// cell is taken. Records and nodes point at each other, and removing a node cuts both links. Nodes
// may be added or removed from within update; the node layer then changes at the end of the pass.
class NormalMap : public IMap {
public:
    NormalMap();
    ~NormalMap() override;

    // Answers false when the file cannot be loaded or yields a ground without a size; the view
    // then gets no sizes, limits or delegate.
    bool SetMap(const MapInfo& info, bool loadAll) override;
    int GetMapId() const override;
    int GetMapWidth() const override;
    int GetMapHeight() const override;
    int GetMapCount() const override;
    void LoadMap(int count) override;
    void ShowArea() override;
    void ShowMapNode() override;
    INode* GetMapNode(int index) const override;
    void RemoveMapNode() override;
    const AreaInfo& GetAreaInfo(int area) const override;
    Cell GetMapCellSize(int area) const override;
    // The grid is found from the point, so area may be null unless clamp is wanted: clamping needs
    // it to name the grid on entry.
    Cell GetCellPosition(int x, int y, int* area = nullptr, bool clamp = false) const override;
    engine::Point GetMapPositionByCell(int area, int x, int y, bool center) const override;
    engine::Point GetRandomPositionByCell(int area, int x, int y) const override;
    Cell GetRandomCellByNode(INode* node) const override;
    engine::Point GetRandomPositionByNode(INode* node) const override;
    bool IsOccupied(int area, int x, int y) const override;
    bool HoldsFootprint(int area, int left, int top, int width, int height) const override;
    INode* GetNodeByCell(int key) const override;
    INode* GetNodeByCell(int area, int x, int y) const override;
    Cell GetNodeCellPostion(INode* node) const override;
    bool NodesIsOverlapped(INode* a, INode* b) const override;
    void AddNode(INode* node, NodeData* data, int layerKind = MapLayer::kSorted, float speed = 0) override;
    // On false the node has been moved but is neither attached to the map nor given the data.
    bool AddNodeToCell(int area, int x, int y, INode* node, NodeData* data) override;
    bool ReplaceNode(INode* node, int x, int y) override;
    bool ReplaceNodeByData(NodeData* data, int x, int y) override;
    // Null, or a node that is not on this map, is ignored. During update the node is hidden at
    // once and detached after the pass.
    void RemoveNode(INode* node) override;
    void RemoveNodeByData(NodeData* data) override;
    void ClearNode(bool cleanUp) override;
    INode* GetNodeByData(const NodeData* data) const override;
    // Visits the still nodes and the node layer, but not nodes still waiting to be added nor those
    // added with kGround.
    void ForeachNode(const std::function<void(INode*)>& visit) const override;
    bool NodeTouched(INode* node, engine::Point point) const override;
    void ResetNodeLayer(INode* node, int layerKind) override;
    void ReorderNode(INode* node, int zOrder) override;
    void ShowNodeShadow(INode* node) override;
    void RemoveNodeShadow(INode* node) override;
    void RemoveNodeBase(INode* node) override;
    void AddAreaBase(engine::Node* node) override;
    void RemoveAreaBase() override;
    engine::Node* GetContentNode() const override;
    void SetZoomScale(float scale, float seconds) override;
    float GetZoomScale() const override;
    void CameraMoveTo(int x, int y, float seconds) override;
    void SetOffsetStatus(bool locked) override;
    bool IsOffsetLocked() const override { return m_locked; }
    void SetContinueTouch(bool held) override;
    void ScenePointToMapPoint(engine::Point& point) const override;
    engine::Point GetScenePoint(int x, int y) const override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    void onAccelerate(const engine::Acceleration& reading) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;

    // The frame's work: hold-to-repeat, the scene's turn, then every node's visibility, animation and movement.
    void update(float dt) override;

protected:
    // A node's z order is its depth plus this.
    static constexpr int kDepthToZ = 100;

    // Derives the footprint's corner and key from areaId, cellX and cellY, so those must be set
    // first.
    void SetNodeBaseInfo(INode* node) const;
    // Reads the corner and key that SetNodeBaseInfo leaves on the node.
    bool CheckNodeBase(INode* node) const;
    // Moves the node there even when it answers false.
    bool _AddNodeToCell2(int area, int x, int y, INode* node, bool testOnly);
    bool _AddNodeToCell(int area, int x, int y, INode* node) { return _AddNodeToCell2(area, x, y, node, false); }
    // The place is passed in rather than read from the node, so that a place other than its
    // current one can be freed too.
    void RemoveNodeCell(INode* node, int area, int cellKey);
    void AddNodeBase(INode* node);
    void ReplaceShadow(INode* node, engine::Point point);
    // Queues the node instead while update is walking the children.
    void attach(INode* node, int zOrder);

    engine::Point mapPointOf(const engine::Touch& touch) const;
    bool isTap(const engine::Touch& touch) const;
    void reportTap(const engine::Touch& touch);
    INode* GetNodeByPoint(engine::Point point, Cell* cell, int* area) const;
    INode* GetNodeByNodeSize(engine::Point point, Cell* cell, int* area) const;

    IScrollView* m_view;
    engine::CachedLayer* m_groundLayer;  // the ground and what is painted on it are its still children
    engine::Node* m_nodeLayer;
    engine::Point m_touchBegin;  // on the screen
    // Stays 0 until SetMap has read the ground.
    int m_topDepth = 0;

private:
    struct Hold {
        bool held = false;
        float delayLeft = 0;
        float repeatLeft = 0;
        float speedUpLeft = 0;
        engine::Point point;
    };

    engine::Point GetMapPositionByBase(int area, int x, int y, const NodeBaseInfo& base, int* depth) const;
    int depthAt(engine::Point point) const;
    ShadowBase* shadowsOf(const INode* node) const;
    void letGo(INode* node);
    void advance(INode& node, float dt);
    void move(INode& node, float dt);
    void applyPendingChanges();
    void addCovers(const TiXmlElement* images);
    void repeatHeldTap(float dt);
    void refreshView();

    MapInfo m_info;
    MapGround m_ground;
    // Filled once by ShowArea; RemoveAreaBase concerns m_sceneBase and leaves these alone.
    std::map<int, std::unique_ptr<AreaBase>> m_areaBases;
    engine::Ref<ShadowBase> m_lowerShadows;
    // Held by reference because ClearNode takes it off the node layer and puts it back.
    engine::Ref<ShadowBase> m_upperShadows;
    engine::Node* m_sceneBase = nullptr;

    // The pointers do not keep their nodes alive, so a node's cells must be freed before it goes;
    // letGo does this.
    std::unordered_map<int, INode*> m_occupancy;  // by cell key
    // A decoration of a still kind is listed in m_stillNodes as well.
    std::vector<engine::Ref<INode>> m_decorations;
    std::vector<engine::Ref<INode>> m_stillNodes;  // on the ground layer, under every node
    std::vector<engine::Ref<INode>> m_advancing;  // the nodes of this frame's pass
    // The references keep a removed node alive until the pass is over.
    std::vector<engine::Ref<INode>> m_pendingRemovals;
    std::vector<engine::Ref<INode>> m_pendingAdditions;
    // False only while update goes through the nodes; applyPendingChanges sets it back before
    // working off the queues.
    bool m_changesAllowed = true;

    engine::Size m_screen;
    // Nodes whose box does not meet this rectangle are hidden by advance.
    engine::Rect m_viewRect;  // the part of the map that is on the screen
    Hold m_hold;
    bool m_locked = false;
    engine::Point m_lockedOffset;
    float m_lockedZoom = 1;
};
