// A background that imitates depth: its layers of nodes drift with the device's tilt, each within its own reach.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Layer.h"

struct SimulatorNodeInfo {
    int id = 0;
    engine::Point position;
    int level = 1;
};

struct SimulatorLayerInfo {
    engine::Point speed;  // points a second
    engine::Point reach;  // at a tilt of 1
    std::vector<SimulatorNodeInfo> nodes;
};

struct SimulatorInfo {
    std::string background;
    std::vector<SimulatorLayerInfo> layers;
};

class X3DSimulator : public engine::Layer {
public:
    static constexpr int kFirstLayerTag = 100;

    static X3DSimulator* CreateWithData(const SimulatorInfo* info);

    // These scale the content, not the layer.
    void setScale(float scale) override { m_content->setScale(scale); }
    void setScaleX(float scale) override { m_content->setScaleX(scale); }
    void setScaleY(float scale) override { m_content->setScaleY(scale); }

    void onEnter() override;
    void onExit() override;
    void onAccelerate(const engine::Acceleration& reading) override;

private:
    void InitWithData(const SimulatorInfo* info);
    void OnFrame(float dt);

    engine::Ref<engine::Node> m_content = engine::makeRef<engine::Node>();
    engine::Point m_tilt;
    const SimulatorInfo* m_info = nullptr;
};

// Makes the backgrounds of "xml/node/3DSimulator.xml", and keeps one of each.
class X3DSimulatorCreater {
public:
    static X3DSimulatorCreater* GetInstance();

    // Null for an unknown id.
    X3DSimulator* CreateNode(int id);
    void RelaseNode(int id) { m_made.erase(id); }

private:
    X3DSimulatorCreater();

    std::map<int, SimulatorInfo> m_infos;
    std::map<int, engine::Ref<X3DSimulator>> m_made;
};
