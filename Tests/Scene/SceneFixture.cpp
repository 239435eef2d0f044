/*
 * Runs a scene frame by frame for the tests and serves them node and effect files from memory.
 * What a test adds is collected in a file table and two growing lists, and after each addition the
 * whole pack is written again to a scratch folder that becomes the search path. Placed nodes share
 * one end counter, which secondsToEnd() watches while step() moves the clock. Names that could not
 * be found are gathered along the way and fail the test when it is torn down.
 */
#include "SceneFixture.h"

#include "App/Format.h"
#include "Engine/Director.h"
#include "Engine/FileUtils.h"
#include "Engine/TextureCache.h"
#include "Scene/Nodes/ActionManager.h"
#include "Support/Paths.h"

using namespace engine;

namespace {

// A 32-bit number, low half first: 0x12345 becomes the bytes 45 23 01 00.
std::string word(size_t value) {
    return Shorts({static_cast<int>(value & 0xFFFF), static_cast<int>(value >> 16)});
}

}  // namespace

SceneTest::SceneTest() : scene(makeRef<Scene>()) {
    FileUtils::instance().setResourceRoot(ResourcesDir().string());
    FileUtils::instance().setWritablePath((ScratchDir() / "saved").string());
    // The observer holds this fixture, so the destructor has to take it away again.
    observeMissing(
        [this](std::string_view kind, std::string_view name) { missing.push_back(Format("%s %s", kind, name)); });
    Director::instance().runScene(scene);
}

SceneTest::~SceneTest() {
    Director::instance().runScene(nullptr);
    scene.reset();
    // Objects waiting for release are freed while the observer is still set, so a name missed
    // during this clean-up is reported too.
    drainAutoreleased();
    observeMissing({});
    EXPECT_THAT(missing, testing::IsEmpty());
}

void SceneTest::addFile(const std::string& path, const std::string& bytes) {
    // Adding a path again replaces its bytes, and the pack is rebuilt from the full table.
    m_files[path] = bytes;
    writePack();
}

void SceneTest::addNodeFile(int id, int type, const std::string& bytes, const std::string& attributes, int level) {
    // Node 12 of level 1 is kept as 12_1, so levels of one id do not overwrite one another.
    const std::string name = Format("%d_%d", id, level);
    m_registry += Format("<n Id='%d'><l Id='%d' Type='%d' FileName='%s' %s/></n>", id, level, type, name, attributes);
    addFile("xml/node/" + name, bytes);
}

void SceneTest::addNode(int id, int type, const std::string& statuses, const std::string& others) {
    addNodeFile(id, type, "<r><l>" + statuses + "</l>" + others + "</r>");
}

void SceneTest::addEffects(int group, const std::string& effects) {
    m_effectList += Format("<g Id='%d' fn='%d'/>", group, group);
    addFile(Format("xml/effect/%d", group), "<r><l>" + effects + "</l></r>");
}

void SceneTest::setNodeScaleBase(float scale) {
    m_nodeScaleBase = scale;
    writePack();
}

void SceneTest::writePack() {
    // Both lists are written even when empty, and with the same scale base.
    m_files["xml/node/NodeList.xml"] = Format("<r NodeScaleBase='%f'>%s</r>", m_nodeScaleBase, m_registry);
    m_files["xml/effect/EffectList.xml"] = Format("<r NodeScaleBase='%f'>%s</r>", m_nodeScaleBase, m_effectList);
    std::string index;
    std::string data;
    for (const auto& [name, bytes] : m_files) {
        // An index entry is a length byte, the name, the offset within the data, the size and a
        // zero byte. The offset is the data's size so far, so it must be taken before the bytes
        // are appended. The single length byte limits names to 255 characters.
        index += static_cast<char>(name.size()) + name + word(data.size()) + word(bytes.size()) + '\0';
        data += bytes;
    }
    // The index size comes first, which tells a reader where the data begins.
    WriteFile(ScratchDir() / "own/xml/sb.data", word(index.size()) + index + data);
    FileUtils::instance().setSearchPaths({(ScratchDir() / "own/").string()});
}

void SceneTest::addPictures(const std::string& pattern, int count, int width, int height) {
    // The pictures exist only in the texture cache. A placeholder in the pattern counts from 0;
    // without one, a count above 1 would repeat the same name.
    for (int i = 0; i < count; ++i)
        TextureCache::instance().add(Format(pattern, i) + ".pvr.ccz", Image(width, height, kWhite));
}

INode* SceneTest::place(int id, int level) {
    INode* node = NodeManager::GetInstance()->GetNode(id, level);
    // Both handlers add to the same counter, so a node that stops playing and finishes a move
    // counts twice.
    const auto count = [this](INode*) { return ++ends > 0; };
    node->SetTarget(this);
    node->SetMoveEndEvent(count);
    node->SetPlayStopEvent(count);
    scene->addChild(node);
    return node;
}

void SceneTest::step(float dt) {
    // Walks over a copy, since a node's update may add or remove children of the scene.
    for (Node* child : std::vector(scene->getChildren())) {
        if (auto* node = dynamic_cast<INode*>(child))
            SAME_NAME::ActionManager::GetInstance()->UpdateNodeFrame(node, dt);
    }
    Director::instance().step(dt);
}

void SceneTest::run(float seconds) {
    // Part of a frame counts as a whole one: 0.1 seconds take 4 frames, or 0.125 seconds.
    for (float time = 0; time < seconds; time += kFrame) step();
}

float SceneTest::secondsToEnd(float limit) {
    // Ends are counted from here on, so earlier ones do not matter. An end in the first frame
    // gives one frame's length and not 0.
    const int before = ends;
    for (float time = kFrame; time <= limit; time += kFrame) {
        step();
        if (ends != before) return time;
    }
    return -1;
}

std::string StepXml(const std::vector<float>& values) {
    std::string xml = "<s";
    // Attribute names may not repeat within an element, so they are numbered, and downwards: three
    // values are z3, z2 and z1. Readers have to go by order.
    for (size_t i = 0; i < values.size(); ++i) xml += Format(" z%d='%f'", values.size() - i, values[i]);
    return xml + "/>";
}

std::string Shorts(const std::vector<int>& values) {
    std::string bytes;
    // The low byte goes first: 258 becomes 02 01, and -1 becomes FF FF.
    for (const int value : values) bytes += {static_cast<char>(value), static_cast<char>(value >> 8)};
    return bytes;
}
