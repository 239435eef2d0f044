/*
 * Answers map queries with fixed results: a level of -1 and no neighbours.
 */
#include "UI/Guild/JvdianMapDB.h"

JvdianMapDB* JvdianMapDB::Instance() {
    static JvdianMapDB instance;
    return &instance;
}

int JvdianMapDB::GetJvdianLevel(int) const {
    return -1;
}

bool JvdianMapDB::GetNeighbours(std::list<int>& neighbours, int) const {
    // Clearing first keeps entries left from an earlier call from being taken for neighbours.
    neighbours.clear();
    return false;
}
