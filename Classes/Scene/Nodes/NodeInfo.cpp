/*
 * Works out a node's footprint and looks up its statuses and attack points, with null for an
 * unknown key.
 */
#include "Scene/Nodes/NodeInfo.h"

void NodeBaseInfo::setFootprint(int innerWidth, int innerHeight, int road) {
    width = static_cast<uint8_t>(innerWidth);
    height = static_cast<uint8_t>(innerHeight);
    roadX = roadY = static_cast<uint8_t>(road);
    // The road runs along both sides: width 3 with road 1 gives 5.
    outerWidth = static_cast<uint8_t>(width + 2 * roadX);
    outerHeight = static_cast<uint8_t>(height + 2 * roadY);
}

NodeStatus* NodeInfo::findStatus(int statusId) {
    const auto found = statuses.find(statusId);
    return found == statuses.end() ? nullptr : &found->second;
}

const AttackInfo* NodeInfo::findAttackPoint(int key) const {
    const auto found = attackPoints.find(key);
    return found == attackPoints.end() ? nullptr : &found->second;
}
