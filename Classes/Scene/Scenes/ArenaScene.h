// The arena: both sides' keeps and the zones where heroes may be put, as the map file lays them out.
#pragma once

#include <map>
#include <vector>

#include "Engine/Geometry.h"
#include "Scene/Scenes/IScene.h"

class Building;

// A square zone of the arena in which one side may put heroes.
struct CellTypeInfo {
    int16_t Id = 0;  // the zone's number within its side
    int16_t x = 0;   // first cell
    int16_t y = 0;
    int16_t x2 = 0;  // first column and row behind the zone
    int16_t y2 = 0;
    int16_t Type = 0;  // the side
};

class ArenaScene : public IScene {
public:
    ~ArenaScene() override;

    void Init(int mapId);
    void ResetAll() override;
    void SetNodePosiont(INode* node, int x, int y, int direction) override;
    void RemoveBase(INode* node) override {}

    // The zone under a map point; null outside every zone.
    const CellTypeInfo* GetCellTypeInfo(int x, int y) const;
    // The first zone of that side with that number.
    const CellTypeInfo* GetCellTypeInfoByCamp(int side, int zone) const;
    // The screen point of the zone's centre; (0, 0) for a zone that the map does not have.
    engine::Point GetCellPosition(int side, int zone) const;
    // The keep of that side; null when it has none.
    Building* GetMainBuilding(int side);
    // Moves the camera to the other side's half.
    void CameraMoveToRight(float seconds);
    // Frames the fight: both keeps and the fighters' boxes on the window, as large as the room between the HUD's
    // panels lets them be, and never closer than the start's view. The zoom changes at once, only when they would no
    // longer fit, and the camera glides over `seconds` otherwise.
    void FrameFight(const std::vector<engine::Rect>& panels, const std::vector<engine::Rect>& fighters, float seconds);
    // Both keeps, the attacker's first.
    std::vector<const INode*> Keeps() const;
    void PlayMapNode() {}
    void MapTouched(int kind, int x, int y, INode* node);
    void OnEnterFrame(float dt);

    const std::vector<CellTypeInfo>& GetZones() const { return m_zones; }

private:
    void _readMapFile(int mapId);

    engine::Point m_cameraCentre;
    float m_startZoom = 0;  // the view's, which the fight never comes closer than
    std::map<int, std::vector<engine::Ref<INode>>> m_buildings;  // by side, in file order
    std::vector<CellTypeInfo> m_zones;
};
