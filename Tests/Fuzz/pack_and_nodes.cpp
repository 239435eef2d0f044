// The scene pack, and the binary node files inside it. The first byte of the input chooses: 0 takes the rest as a
// whole pack, and reads each of its entries; 1 and 2 take it as the file of a figure or of a data node, which is
// made, played in each of its statuses and run for a few frames.
#include <algorithm>

#include <tinyxml.h>

#include "App/Tinyxml_loader.h"
#include "Engine/Director.h"
#include "Engine/FileUtils.h"
#include "Engine/Log.h"
#include "Engine/Scene.h"
#include "Input.h"
#include "Scene/Nodes/ActionManager.h"
#include "Scene/Nodes/NodeManager.h"
#include "Support/Paths.h"

namespace {

constexpr int kFigure = 1, kDataNode = 2;

std::string Word(size_t value) {
    const auto number = static_cast<uint32_t>(value);
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

std::string PackOf(const std::vector<std::pair<std::string, std::string>>& files) {
    std::string index, data;
    for (const auto& [name, bytes] : files) {
        index += static_cast<char>(name.size()) + name + Word(data.size()) + Word(bytes.size()) + '\0';
        data += bytes;
    }
    return Word(index.size()) + index + data;
}

void UsePack(const std::string& pack) {
    WriteFile(ScratchDir() / "own/xml/sb.data", pack);
    Tinyxml_loader::resetDataLoadedFlag();
}

std::string NodeFile(int id) {
    return "xml/node/" + std::to_string(id) + "_1";
}

void Setup() {
    auto& files = engine::FileUtils::instance();
    files.setResourceRoot(ResourcesDir().string());
    files.setWritablePath((ScratchDir() / "saved").string());
    files.setSearchPaths({(ScratchDir() / "own/").string()});
    engine::observeMissing([](std::string_view, std::string_view) {});
    engine::Director::instance().runScene(engine::makeRef<engine::Scene>());
}

void PlayNode(int id, NodeType type, const std::string& bytes) {
    const std::string list = "<r NodeScaleBase='1'><n Id='1'><l Id='1' Type='3' FileName='1_1'/></n>"
                             "<n Id='2'><l Id='1' Type='5' FileName='2_1'/></n></r>";
    UsePack(PackOf({{"xml/node/NodeList.xml", list}, {NodeFile(id), bytes}}));
    int levelIndex = 0;
    NodeManager* manager = NodeManager::GetInstance();
    if (NodeInfo* info = manager->GetNodeInfo(id, &levelIndex)) {
        // The manager keeps descriptions for good; this one is read again from the new file.
        info->loaded = false;
        info->type = type;
        info->statuses.clear();
        info->frameHolds.clear();
        info->attackPoints.clear();
        info->blendSrc = info->blendDest = -1;
        info->base = {};
        info->roleValue = info->turnAroundPause = 0;
        info->vanishAtEnd = false;
    }
    INode* node = manager->GetNode(id);
    if (!node) return;
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    scene->addChild(node);
    std::vector<int> statuses;
    if (node->GetNodeInfo())
        for (const auto& [status, ignored] : node->GetNodeInfo()->statuses) statuses.push_back(status);
    for (const int status : statuses) {
        node->Play(status);
        for (int frame = 0; frame < 4; ++frame) {
            SAME_NAME::ActionManager::GetInstance()->UpdateNodeFrame(node, 1.0f / 8);
            engine::Director::instance().step(1.0f / 8);
        }
    }
    node->removeFromParent();
    engine::drainAutoreleased();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (Setup(), true);
    (void)ready;
    FuzzInput input(data, size);
    const auto mode = input.take<uint8_t>() % 3;
    const std::string rest = TextOf(input.rest());
    if (mode == 0) {
        UsePack(rest);
        for (const char* name : {"xml/node/NodeList.xml", "xml/effect/EffectList.xml", "a"}) {
            Tinyxml_loader::LoadDataFromSBData(name);
            Tinyxml_loader::LoadTiXmlCodumentFromData(name);
        }
    } else {
        PlayNode(mode == 1 ? kFigure : kDataNode, mode == 1 ? NodeType::Role : NodeType::Data, rest);
    }
    return 0;
}
