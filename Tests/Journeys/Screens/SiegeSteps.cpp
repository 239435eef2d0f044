/*
 * Taps from the city through the monster camp to a siege's start, each step building on the one
 * before.
 */
#include "SiegeSteps.h"

#include "Scene/Scenes/SelfScene.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "UI/Battle/DefensiveBattleFrame.h"
#include "UIKit/D_Control.h"

void TapTheCamp(Driver& game, int side) {
    TapTheLandmark(game, HomeLandmark::MonsterCamp);
    TapSiteButton(game, side);
}

void OpenTheSiege(Driver& game) {
    TapTheCamp(game, 1);
    game.waitUntil([] { return IsShown(DefensiveBattleFrame::s_pThis); });
    // The frame can be up while its levels still load, so a hidden loading label marks it ready.
    game.waitUntil([] {
        return !Driver::find(DefensiveBattleFrame::s_pThis, "CanvsMain.CanvasPage_1.LabelLoading")->isVisible();
    });
}

void StartTheSiege(Driver& game) {
    OpenTheSiege(game);
    // Does not wait for the battle; callers wait for the status they need.
    game.tap(DefensiveBattleFrame::s_pThis, "CanvsMain.CanvasPage_1.ButtonStart");
}
