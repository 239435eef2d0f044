// The home map with the shipped figures and buildings, on which a test stages fights without a simulation.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Battle/Presentation/ActionPlayer.h"
#include "Engine/Scene.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/IScene.h"

class Showground : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 32;
    static constexpr int kFootman = 1, kArcher = 2;
    static constexpr int kNone = -1;

    Showground();
    ~Showground() override;

    // `files` take the place of the shipped ones of the scene pack.
    void open(const std::map<std::string, std::string>& files = {});

    // Places are from the middle of the view. Each unit is registered with 1000 hit points.
    engine::Point at(float x, float y) const { return m_center + engine::Point(x, y); }
    INode* soldier(int id, float x, float y, bool ownSide = true);
    INode* hero(int id, float x, float y, bool ownSide = true);
    INode* building(int id, float x, float y);
    void strike(INode* attacker, INode* target, int damage, HitKind kind = HitKind::Normal, uint8_t flags = 0);

    void run(float seconds);
    // The seconds that it took; negative when it did not happen.
    float runUntil(const std::function<bool()>& done, float limit = 6);
    void shoot(const std::string& name);

    std::vector<INode*> nodesOnMap(int nodeId) const;
    int nodeCount() const;
    // kNone without a bar.
    static int shownHp(INode* node);
    static std::vector<std::string> numbersOver(INode* node);

    ActionPlayer* player = nullptr;
    IMap* map = nullptr;
    std::vector<std::string> missing;  // a test that expects any takes them out

private:
    INode* enter(INode* figure, NodeData* shown, engine::Point place);

    engine::Ref<IScene> m_scene;
    engine::Point m_center;
};
