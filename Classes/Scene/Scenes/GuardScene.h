// The layout editor of the player's team-defence base: a bordered building area that fades in while a building
// moves, a quarter turn of the whole layout, and the layout read out for saving.
#pragma once

#include <map>
#include <vector>

#include "Engine/Geometry.h"
#include "Scene/Scenes/SelfScene.h"

class NodeBase;

class GuardScene : public SelfScene {
public:
    GuardScene();
    ~GuardScene() override;

    int Init() override;
    using SelfScene::AddBuilding;
    // At (column, row) of the layout, or at a free place for a column below 0. False when it finds no room.
    bool AddBuilding(Building* building, bool animate, int column, int row);
    void RemoveBuilding(Building* building) override;
    void NodeMoveEnd();
    // Turns the whole layout a quarter; a building that no longer fits leaves the map.
    void RotateMap();
    // Every building by its layout cell.
    std::map<Building*, Cell> GetAllBuilding();

    void ShowAreaBase(float seconds);
    void HideAreaBase(float seconds);
    void UpdateAreaBase(float dt);
    int GetAreaBaseOpacity() const { return m_areaBaseOpacity; }

protected:
    void MapTouched(int area, int x, int y, INode* node) override;
    void OnMoveEnd(INode* node, bool deselect, bool* placed) override;

private:
    void OnGuardMoveBegin(INode* node);
    void OnGuardNodeMoving(INode* node, bool valid);
    void OnGuardEnterFrame(float dt);
    void ForeachNodeForBack(INode* node);
    void _startFade(float seconds, float step);

    int m_columns = 0;
    int m_fadeCounter = 0;
    float m_fadeStep = 0;
    float m_fadeTime = 0;
    engine::Point m_areaBasePosition;
    int m_areaBaseOpacity = 0;
    std::vector<engine::Ref<INode>> m_collectedNodes;
    std::vector<NodeData*> m_collectedData;
    engine::Ref<NodeBase> m_areaBase;
};
