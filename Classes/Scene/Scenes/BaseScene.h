// A scene with buildings and walls. BaseSceneWalls.cpp holds the walls' joins and their gleam.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Geometry.h"
#include "Scene/Scenes/DefenseGrid.h"
#include "Scene/Scenes/IScene.h"

class Building;
class DefenseView;
struct NodeData;

class BaseScene : public IScene {
public:
    BaseScene();
    ~BaseScene() override;

    void ResetAll() override;
    void RemoveBase(INode* node) override;
    virtual void Reshow() {}

    // ---- Buildings

    virtual void AddBuilding(Building* building, bool playEffect);
    virtual void RemoveBuilding(Building* building);
    // How full a storage looks, the text on a sign, and the ornaments that bound heroes give a tower.
    static void UdataBuildingCapacity(const Building* building);
    static void UpdateBuildingText(const Building* building, const std::string& text);
    static void SetAdvancedStatus(INode* node, const std::array<int, 3>& statuses);

    // ---- The defence grid

    const DefenseGrid& GetGrid() const { return m_grid; }
    const uint8_t* GetDefenseInfo() const { return m_grid.data(); }
    uint8_t GetCellValue(int x, int y) const { return m_grid.at({x, y}); }
    void ClearDefenseInfo() { m_grid.Clear(); }
    void AddDefenseInfo(INode* node, const Building* building) { SetDefenseeInfo(node, building, true); }
    void RemoveDefenseInfo(INode* node, const Building* building) { SetDefenseeInfo(node, building, false); }
    // Fades in and out again; with 0 seconds it stays.
    void ShowDefenseView(float seconds, bool ownBase);
    void HideDefenseView(float seconds, bool ownBase);

    // ---- Marks

    // Switching off clears whichever node is selected.
    void SetSelectedStatus(INode* node, bool selected);
    INode* GetSelectedNode() const { return m_selected; }
    // A negative `x` means the middle of the city.
    void AddPointAction(int nodeId, int x, int y, float scale);
    void RemovePoint();
    // The marker that `AddPointAction` placed; null when there is none.
    INode* GetPointMarker() const { return m_pointMarker.get(); }
    void TargetTo(INode* node);

    // ---- Villagers

    INode* CreateNPC(int nodeId, engine::Point point);
    void DeleteNPC(INode* node);
    // The door of a building.
    engine::Point GetNodeEnterPoint(INode* node) const;
    engine::Point GetNodeEnterPointByData(const NodeData* data) const;

protected:
    void InitDefenseInfo();
    // A new node that shows the building, on no map yet.
    static INode* MakeBuildingNode(const Building* building);
    static void WriteShownLevel(INode* node, const Building* building);
    // The top corner of its footprint, moved towards the viewer by that many cells.
    engine::Point PointOnFootprint(INode* node, float cells) const;
    // A node that leaves the map when it has played.
    INode* PlayOnce(int nodeId, int status, engine::Point point, int layerKind, int depth = 0);
    void PlaySelectedAction(INode* node);
    // Ends the hop of the selected node.
    void SettleSelected();

    void PlayWallStatus(INode* wall, int status);
    void RemoveSpecialWall(INode* wall);
    void OnFrame(float dt);

    DefenseGrid m_grid;
    engine::Ref<INode> m_selected;
    std::optional<engine::Point> m_positionBeforeHop;
    bool m_wallsGleam = true;

private:
    void SetDefenseeInfo(INode* node, const Building* building, bool add);
    void DefendAreaFadeOutCallback();

    INode* WallAt(Cell cell);
    void ResetBuildStatus(INode* wall);
    void ResetNextWall(INode* wall);
    static bool IsSpecialWall(INode* wall);
    void AddSpecialWall(INode* wall);

    engine::Ref<INode> m_pointMarker;
    engine::Ref<DefenseView> m_defenseView;
    std::vector<const INode*> m_targets;
    std::vector<engine::Ref<INode>> m_specialWalls;  // from the top of the screen down
    size_t m_nextToGleam = 0;
    float m_untilNextGleam = 0;
};
