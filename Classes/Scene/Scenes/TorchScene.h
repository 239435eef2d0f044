// The scene of the battles between heroes alone: the torch war, the sand table, best-of-three and the strongholds.
// Heroes enter at the fixed points of the map file; its decorations appear stage by stage.
#pragma once

#include <map>
#include <span>

#include "Engine/Geometry.h"
#include "Scene/Scenes/IScene.h"

class Hero;

class TorchScene : public IScene {
public:
    ~TorchScene() override;

    void Init(int mapId);
    void ResetAll() override;
    void SetNodePosiont(INode* node, int x, int y, int direction) override;
    void RemoveBase(INode* node) override {}

    // Shows the decoration groups up to `stage` and hides the later ones.
    void ShowMapNode(int stage);
    // Stands the hero at the entry point `number` of `side`; nothing for a point that the map does not have.
    INode* AddHero(Hero* hero, int side, int number);
    // The map position of a side's numbered entry point, counted round the side's points; false without any.
    bool GetEntryPosition(int side, int number, engine::Point& at) const;
    // Stands the hero at its own place; `facing` not 0 turns it to the attackers' side. Answers its node.
    INode* AddHeroEx(Hero* hero, int facing);
    // Brings the camera in until these cells, with room around them for the figures that stand and walk there, fill
    // the window; never further out than the whole map shows.
    void FrameCells(std::span<const engine::Point> cells);
    void PlaySendSoldierEffect(int x, int y);
    void MapTouched(int kind, int x, int y, INode* node) {}
    void OnEnterFrame(float dt);

    // Key: side x 1000 + number; the point is a cell.
    const std::map<int, engine::Point>& GetEntryPoints() const { return m_entries; }
    const std::multimap<int16_t, int16_t>& GetNodeGroups() const { return m_groups; }

private:
    void _readMapFile(int mapId);
    bool OnSendSoldierPlayEnd(INode* node);
    // The hero at a map point, walking on its own layer.
    void _place(INode* node, Hero* hero, engine::Point point);

    std::multimap<int16_t, int16_t> m_groups;  // decoration group to decoration index
    std::map<int, engine::Point> m_entries;
};
