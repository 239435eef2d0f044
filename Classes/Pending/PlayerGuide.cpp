/*
 * Creates one guide on first use and ignores scene and visibility changes.
 */
#include "Guide/PlayerGuide.h"

PlayerGuide* PlayerGuide::Instance() {
    // Allocated once and held by a plain pointer, so the static itself triggers no destructor at
    // program exit.
    static auto* instance = new PlayerGuide;
    return instance;
}

void PlayerGuide::Init(engine::Scene* scene) {}

void PlayerGuide::SetVisible(bool visible, bool force) {}
