// A running scene on a clock that the test drives, with the shipped node files or with files of the test's own.
#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "Engine/Scene.h"
#include "Engine/Sprite.h"
#include "Scene/Nodes/NodeManager.h"

class SceneTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 32;  // exact in binary, so that sums of frames are too

    SceneTest();
    ~SceneTest() override;

    // The first of these replaces the shipped pack. Call them before the first node is made.
    void addFile(const std::string& path, const std::string& bytes);
    void addNodeFile(int id, int type, const std::string& bytes, const std::string& attributes = "", int level = 1);
    void addNode(int id, int type, const std::string& statuses, const std::string& others = "");
    void addEffects(int group, const std::string& effects);
    void setNodeScaleBase(float scale);
    // Blank pictures named by a pattern, without the suffix that node files add.
    static void addPictures(const std::string& pattern, int count = 1, int width = 20, int height = 40);

    // A node on the stage whose ends are counted.
    INode* place(int id, int level = 1);
    // Advances the frames of the placed nodes as a map does, and then the engine.
    void step(float dt = kFrame);
    void run(float seconds);
    // The seconds until the next end of a play or a move; negative when none comes.
    float secondsToEnd(float limit = 6);

    engine::Ref<engine::Scene> scene;
    int ends = 0;
    std::vector<std::string> missing;  // a test that expects any takes them out

private:
    void writePack();

    std::map<std::string, std::string> m_files;
    std::string m_registry;
    std::string m_effectList;
    float m_nodeScaleBase = 1;
};

// An element whose attributes are these numbers in order, as scripts and effect steps are written.
std::string StepXml(const std::vector<float>& values);
// Little-endian 16-bit numbers.
std::string Shorts(const std::vector<int>& values);
