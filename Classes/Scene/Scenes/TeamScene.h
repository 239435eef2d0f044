// The team-defence room: sixteen positions, four by four, each holding one player's buildings and heroes, turned by
// quarter turns. Neighbouring positions share two cells of border, and walls join across it.
#pragma once

#include <list>
#include <map>

#include "Engine/Geometry.h"
#include "Scene/Scenes/BaseScene.h"

class NodeBase;

class TeamScene : public BaseScene {
public:
    static constexpr int kPositions = 16;

    TeamScene();
    ~TeamScene() override;

    void Init(int mapId);
    void ResetAll() override;

    // Places the building at its layout cell inside the position; false when it does not fit.
    bool AddBuilding(int area, Building* building);
    // A hero bound to the position.
    void AddNode(int area, INode* node, NodeData* data, int layerKind, float speed);
    void RemoveBuilding(int area, Building* building);
    void RemoveNode(int area, INode* node);
    // Takes everything of the position off the map.
    void RemoveArea(int area);
    // Turns the position's nodes by that many quarter turns.
    void RotateArea(int area, int quarterTurns);
    void SetSelectedArea(int area);
    // A position of the room shows its mark while it is enabled.
    void SetAreaEnabled(int area, bool enabled);
    // Every building of the room, by its room-wide cell.
    std::map<Building*, Cell> GetAllBuildin() const;
    // The wall at a cell of a position, looked up across its borders; null for none.
    INode* IsWall(int area, int x, int y) const;
    void ResetWallStatus(INode* node, bool added);

    bool HasAreaMark(int area) const { return m_marks.contains(area); }
    const std::list<engine::Ref<INode>>* GetAreaNodes(int area) const;
    const NodeBase* GetSelectionFrame() const { return m_frame; }

private:
    using BaseScene::AddBuilding;
    using BaseScene::RemoveBuilding;

    void MapTouched(int area, int x, int y, INode* node);
    bool _AddBuilding(int area, Building* building, bool keep);
    void _RemoveArea(int area, bool drop);
    static bool _IsWall(const INode* node);
    Cell _size(int area) const;

    std::map<int, engine::Ref<INode>> m_marks;
    engine::Ref<NodeBase> m_frame;
    std::map<int, std::list<engine::Ref<INode>>> m_areaNodes;
};
