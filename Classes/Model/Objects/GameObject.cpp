/*
 * Links map records to their nodes; a dying record clears its node's pointer only if that still
 * points to it.
 */
#include "Model/Objects/GameObject.h"

#include "Scene/Nodes/INode.h"

GameObject::~GameObject() {
    if (node && node->GetData() == this) node->SetData(nullptr);
}

void GameObject::SetPos(uint16_t x, uint16_t y) {
    m_x = x;
    m_y = y;
}

GameObject* ObjectOf(INode* node) {
    return node ? static_cast<GameObject*>(node->GetData()) : nullptr;
}
