// The own city in the layout editor: the editor's copy of the city on the home map, buildings dropped from the HUD's
// list, taken back into it, and lines of walls drawn from a wall by dragging one of its four arrows.
#pragma once

#include <list>
#include <map>
#include <vector>

#include "Scene/Scenes/SelfScene.h"

struct BuildingNode;

class EditScene : public SelfScene {
public:
    EditScene();
    ~EditScene() override;

    int Init() override;

    // Drops a listed building's node on a cell; false when the cell is taken.
    bool TestAddNode(INode* node, int x, int y);
    void RemoveNode(INode* node);
    void NodeMoveEnd(bool withEffects);
    WallNode* GetWallNode() const;
    void ReleaseWallNode();

    bool IsWallButtonShown() const;
    // As the map's touch events: the finger goes down, moves and is lifted, in map points.
    void OnTouchDown(int x, int y);
    void OnTouchMove(int x, int y);
    void OnTouchUp(int x, int y);

protected:
    void InitPlayer() override;
    void OnSelectAllWallEnd() override;
    void MapTouched(int area, int x, int y, INode* node) override;
    void OnMoveEnd(INode* node, bool deselect, bool* placed) override;

private:
    void ShowWallButton(int x, int y, int id, int level);
    void HideWallButton();
    void InitTestWallInfo(int id, int level, int reserved);
    void ShowTestWall(int x, int y);
    void HideTestWall(bool commit);
    void ShowArrowsAt(INode* wall);
    void SetModified();

    std::vector<engine::Ref<INode>> m_arrows;
    Cell m_anchor{-1, -1};
    engine::Point m_anchorPoint;
    bool m_drawing = false;
    int m_wallId = 0;
    int m_wallLevel = 0;
    std::list<BuildingNode*> m_wallPool;
    std::map<int, BuildingNode*> m_wallLookup;
    struct TestWall {
        engine::Ref<INode> node;
        int key = 0;
    };
    std::vector<TestWall> m_testWalls;
};
