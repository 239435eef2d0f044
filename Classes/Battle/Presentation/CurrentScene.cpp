/*
 * Decides which scene and map the battle presentation draws on, and puts nodes on that map or
 * takes them off. A scene given to stageOn goes before the scene manager's current one until null
 * is passed, and the other functions follow that choice.
 */
#include "Battle/Presentation/CurrentScene.h"

#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/NodeManager.h"
#include "Scene/Scenes/IScene.h"
#include "Scene/Scenes/SceneManager.h"

namespace current_scene {
namespace {

IScene* g_staged = nullptr;

}  // namespace

IScene* scene() {
    return g_staged ? g_staged : SceneManager::GetInstance()->GetCurScene();
}

IMap* map() {
    IScene* current = scene();
    return current ? current->GetMapLayer() : nullptr;
}

bool fightExists() {
    const SceneManager* scenes = SceneManager::GetInstance();
    return g_staged || scenes->GetBattleScene() || !scenes->NotInArenaScene();
}

void stageOn(IScene* scene) {
    g_staged = scene;
}

void add(INode* node, int layerKind) {
    if (IMap* layer = map()) layer->AddNode(node, nullptr, layerKind);
}

void addAtDepth(INode* node, int depth) {
    // The depth is set before the node is added, as kKeepDepth tells the map to use it.
    node->depth = depth;
    add(node, MapLayer::kKeepDepth);
}

bool remove(INode* node) {
    IMap* layer = nullptr;
    // Climbs from the node to the nearest map above it, which need not be the current one.
    for (engine::Node* holder = node->getParent(); holder && !layer; holder = holder->getParent()) {
        layer = dynamic_cast<IMap*>(holder);
    }
    // A node added during the map's pass has no parent until the pass is over.
    if (!layer) layer = map();
    if (layer) layer->RemoveNode(node);
    // The result is for use as a node's handler and doesn't tell whether a map was found.
    return false;
}

}  // namespace current_scene

INode* MakeKnownNode(int nodeId, int level) {
    INode* node = NodeManager::GetInstance()->GetNode(nodeId, level);
    return node && node->GetNodeInfo() ? node : nullptr;
}

int NodeIdOf(INode* node) {
    return node && node->GetNodeInfo() ? node->GetNodeInfo()->id : -1;
}
