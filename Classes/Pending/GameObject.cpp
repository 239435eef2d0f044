/*
 * Position and ids read as 0: empty braces value-initialise the integers, and SetPos stores
 * neither coordinate.
 */
#include "Model/Objects/GameObject.h"

int GameObject::GetID() const {
    return {};
}
uint16_t GameObject::GetBaseID() const {
    return {};
}
void GameObject::SetPos(uint16_t, uint16_t) {}
uint16_t GameObject::GetPosX() const {
    return {};
}
uint16_t GameObject::GetPosY() const {
    return {};
}
