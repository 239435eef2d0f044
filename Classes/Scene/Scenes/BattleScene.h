// A city or dungeon under attack, or on a visit. Its defence grid tells the HUD where troops may land, taps lay them,
// and the battle presentation runs on its frames.
#pragma once

#include <vector>

#include "Engine/Geometry.h"
#include "Scene/Scenes/BaseScene.h"

class BattleScene : public BaseScene {
public:
    static constexpr uint8_t kOutsideEveryArea = 255;

    void Init(int mapId);

    void ResetAll() override;
    void Reshow() override;
    // Also drawn, without a share of the grid, where its cell is taken.
    void AddBuilding(Building* building, bool playEffect) override;
    // Whether the building stays out of sight until it goes off.
    static bool IsHiddenTrap(const Building& building);

    // The defence byte under a point of the map, 255 outside every area and 0 at its edges. A point off the grid's
    // corner is moved to the middle of its cell.
    uint8_t GetCellValueByPosion(int* x, int* y, bool clamp) const;
    // Above 0 where the player may lay nothing; `byPosition` takes map units rather than a cell.
    int GetCellValueByPosion(int x, int y, bool byPosition) const;
    void PlaySendSoldierEffect(int x, int y);
    void AddMagic(int magicId, int level, int x, int y);
    void AddMagicForReplay(int magicId, int level, int x, int y);
    INode* AddMagicNodeForReplay(int magicId, int level, int x, int y);
    // The window's boxes of what the HUD shows over the map: the camp is framed clear of them where the window allows.
    void SetPanels(std::vector<engine::Rect> panels);
    // Turns the view towards a point of the map, such as where a siege's wave arrives, over so many seconds: as far as
    // the camp stays framed, clear of the HUD and of the window's edge.
    void FrameCampToward(engine::Point mapPoint, float seconds);

private:
    void MapTouched(int area, int x, int y, INode* node);
    void MapTouchDown(int x, int y);
    void OnMapEnter();
    void OnEnterFrame(float dt);
    // Adds what a building's node draws to the camp, in map points.
    void AddToCamp(const INode& node);
    // Adds the ground round a hero post that its hero strolls, in map points.
    void AddPostGround(const Building& post, const INode& node);
    // Points the view at the middle of the buildings laid so far, so that a camp off the map's middle starts in sight,
    // and moves it the least way that leaves the least of them under the HUD or past the window's edge, and then the
    // least of the ground its posts' heroes stroll.
    void FrameCamp();
    // The same, choosing among the framings that hide least of the camp the one whose middle lies nearest `toward`.
    void FrameCamp(const engine::Point* toward, float seconds);

    int m_mapId = 0;
    std::vector<engine::Rect> m_camp;        // what each building laid since the last reset draws, in map points
    std::vector<engine::Rect> m_postGround;  // where the heroes of its hero posts may stroll, in map points
    std::vector<engine::Rect> m_panels;      // none until the HUD tells them
    bool m_framingDue = false;               // buildings were laid since the camp was last framed
    bool m_skipNextReshow = false;
};
