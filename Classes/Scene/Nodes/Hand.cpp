#include "Scene/Nodes/Hand.h"

#include "Scene/Nodes/INode.h"
#include "Scene/Nodes/NodeManager.h"

INode* MakePointingHand() {
    INode* hand = NodeManager::GetInstance()->GetNode(kHandNodeId, 1);
    if (!hand) return nullptr;
    // The picture is drawn about the node's origin, so the anchor must not shift it by the node's size.
    hand->setAnchorPoint({0, 0});
    hand->Play(0);
    hand->PlayWithoutMap();
    return hand;
}
