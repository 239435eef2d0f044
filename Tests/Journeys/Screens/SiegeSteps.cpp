#include "SiegeSteps.h"

#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SelfScene.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "UI/Battle/DefensiveBattleFrame.h"
#include "UIKit/D_Control.h"

void TapTheCamp(Driver& game, int side) {
    IMap& map = *HomeScene()->GetMapLayer();
    const INode* camp = map.GetMapNode(static_cast<int>(HomeLandmark::MonsterCamp));
    map.CameraMoveTo(static_cast<int>(camp->getPositionX()), static_cast<int>(camp->getPositionY()), 0);
    game.run(0.2);
    const engine::Point place = camp->convertToWorldSpace({});
    game.tapAt(place);
    TapSiteButton(game, side);
}

void OpenTheSiege(Driver& game) {
    TapTheCamp(game, 1);
    game.waitUntil([] { return IsShown(DefensiveBattleFrame::s_pThis); });
    game.waitUntil([] {
        return !Driver::find(DefensiveBattleFrame::s_pThis, "CanvsMain.CanvasPage_1.LabelLoading")->isVisible();
    });
}
