// The sand-table map: the board drawn as puzzle pieces, one or more a cell, with the fields' nodes and the hero team
// on the cells. It converts between cell ids and map positions, lets pieces and nodes appear one after another with an
// effect, greys the cells out of reach, draws the markers of a walk, and turns taps into cells for the controller.
#pragma once

#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "Engine/Geometry.h"
#include "Engine/Object.h"
#include "Scene/Scenes/IScene.h"

namespace engine {
class Node;
class SpriteBatch;
}  // namespace engine
class INode;
class SandTableField;
struct NodeData;

class PuzzleScene : public IScene {
public:
    // A piece of the sheet: its rectangle, and its offset from the cell's position.
    struct PuzzleInfo {
        int16_t x{}, y{}, w{}, h{};
        int16_t ox{}, oy{};
    };
    struct AddPuzzleInfo {
        int cellId{};
        int code{};
        bool grey{};
    };
    struct AddBuildingInfo {
        int cellId{};
        int nodeId{};
        int status{};
        int layer{};
        NodeData* data{};
        int level{};
        int action{-1};
    };
    using Callback = std::function<void()>;

    static constexpr int kMarkerNode = 2014;
    static constexpr int kUpgradeNode = 20157;
    static constexpr int kEffectHolderTag = -99;
    static constexpr int kMarkerKeyBase = 10000;
    static constexpr int kBatchCapacity = 29;

    PuzzleScene();
    ~PuzzleScene() override;

    void Init(int mapId);
    // Lays the board's ground a few pictures a frame, from the first frame it is shown until the loading waits for
    // the last, and sends its pictures to the graphics card in what is left of the frame. True once it is whole.
    bool PlaceGround();
    void ResetAll() override;
    void SetNodePosiont(INode* node, int x, int y, int direction) override;
    void RemoveBase(INode* node) override {}

    // ---- Cells
    engine::Point GetCellPosition(int cellId) const;
    // -1 when the point lies on no cell or the map has no such area.
    int GetCellIdByMapPosition(float x, float y, int area = 0) const;
    void MapTouched(int area, int x, int y, INode* node);

    // ---- Pieces. A picture code packs piece ids in groups of three digits.
    static std::vector<int> PiecesOf(int code);
    void AddPuzzle(int cellId, int code, bool grey);
    void AddPuzzle_Batch(const std::vector<AddPuzzleInfo>& pieces, int unused, Callback onEnd);
    void RemovePuzzle(int cellId);
    void SetPuzzleStatus(int cellId, bool grey);
    // A node of its own for screens: the pieces and, on top, the node.
    engine::Node* GetPuzzle(int code, int nodeId, int status, int level);
    int PieceCount(int cellId, bool grey) const;

    // ---- Nodes on cells
    INode* AddBuilding(int cellId, INode* node, int status, int layer, NodeData* data, int level, bool appear, int action);
    INode* AddBuilding(int cellId, int nodeId, int status, int layer, NodeData* data, int level, bool appear, int action);
    void AddBuilding_Batch(const std::vector<AddBuildingInfo>& nodes, int unused, Callback onEnd);
    void SetBuildingStatus(int cellId, int status);
    void SetBuildingStatus(NodeData* data, int status);
    void SetBuildingLevel(int cellId, int level);
    void SetBuildingLevel(NodeData* data, int level);
    void RemoveBuilding(int cellId);
    void RemoveBuilding(NodeData* data);
    void PlayUpdateAction(const SandTableField* field);
    INode* GetBuilding(int cellId) const;

    // ---- The markers of a walk
    void SetDrawPathStartCellId(int cellId);
    void DrawPath(int cellId);
    void ClearPath(int mapCellX, int mapCellY);
    void ClearAllPath();
    size_t MarkerCount() const { return m_markers.size(); }

    // ---- Appearances
    void AddPuzzleAction(engine::Node* node, int effectId, float delay, Callback onEnd = {});
    void ClearPuzzleAction();
    void OnEnterFrame(float dt);
    size_t PendingAppearances() const { return m_pending.size(); }
    bool AppearancesEnabled() const { return m_actEnabled; }

private:
    struct Appearance {
        engine::Ref<engine::Node> node;
        float seconds;
        int effectId;
        Callback onEnd;
    };
    struct Placed {
        int nodeId;
        int status;
        int layer;
        int level;
    };

    void _readLayout(int mapId);
    void _AddPuzzle(int cellId, int pieceId, engine::Point at, bool grey, bool first);
    void _DrawPath(int mapCellX, int mapCellY);
    void _dropAppearance(const engine::Node* node);
    void _removeNode(INode* node);
    std::vector<INode*> _nodesOfCell(int cellId) const;
    INode* _nodeOfData(NodeData* data) const;
    engine::Point _mapCellOf(int cellId) const;

    int m_w = 0;
    int m_halfW = 0;
    float m_stepX = 0, m_stepY = 0, m_halfStepX = 0, m_halfStepY = 0;
    float m_cx = 0, m_cy = 0;
    int m_mapCentreX = 0, m_mapCentreY = 0;
    int m_groundPlaced = 0;
    bool m_groundWaits = false;  // through the frame that first shows the table
    std::string m_sheet;
    engine::Ref<engine::SpriteBatch> m_batch;
    float m_scale = 1;
    std::map<int, PuzzleInfo> m_pieces;
    uint8_t m_disable[3] = {127, 127, 127};
    bool m_actEnabled = false;
    float m_actDelay = 0;
    int m_act1 = 0, m_act2 = 0, m_buildingAct = 0, m_buildingAct1 = 0;
    float m_actClock = 0;
    std::list<Appearance> m_pending;
    std::map<const engine::Node*, Placed> m_placed;  // what each node on a cell was made from
    int m_pathStart = -1;
    std::list<int> m_markerKeys;  // -1 separates the segments
    std::map<int, engine::Ref<INode>> m_markers;
};
