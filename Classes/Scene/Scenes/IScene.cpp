/*
 * Stands a figure at a map point, facing a direction, and sorts it by depth.
 */
#include "Scene/Scenes/IScene.h"

#include "Battle/Presentation/ActionPlayer.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"

IScene::IScene() = default;

IScene::~IScene() = default;

void IScene::SetNodePosiont(INode* node, int x, int y, int direction) {
    constexpr int kAboveTheGround = 100;
    ActionPlayer::GetInstance()->PlayAction(node, ActionType::Stand, direction, 0, true);
    // Lower figures cover higher ones: on a 1000 by 800 map, (50, 300) gives 50 + 500 * 1000 + 100
    // = 500150. Flying ones count an extra map height.
    const int rowsFromTop = (node->layerKind == MapLayer::kFlying ? 2 : 1) * m_map->GetMapHeight() - y;
    node->depth = x + rowsFromTop * m_map->GetMapWidth() + kAboveTheGround;
    node->setPosition(engine::Point(x, y));
    m_map->ReorderNode(node, node->depth);
    if (node->companion) node->companion->setPosition(node->getPosition());
}
