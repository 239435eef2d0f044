#include "Support/GuildSteps.h"

#include <gtest/gtest.h>

#include "App/Format.h"
#include "Data/Records/Building.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/SelfScene.h"
#include "Support/Driver.h"
#include "UI/City/GameFrame.h"
#include "UI/Guild/MyConsortiaFrame.h"

void TapTheGuildHouse(Driver& game, const std::string& button) {
    const Building* house = GetMainPlayer()->GetBuildingByBaseId(kGuildHouse);
    ASSERT_TRUE(house);
    const int half = house->GetBuildInfo()->Lattice1 / 2;
    game.tapAt(HomeScene()->GetMapLayer()->GetScenePoint(house->GetPosX() + half, house->GetPosY() + half));
    game.run(0.5);
    game.tap(GameFrame::Instance(), Format("ButtomCanvas.%s", button));
}

void FoundAGuildByTaps(Driver& game, const std::string& name) {
    TapTheGuildHouse(game, "ConsortiaBtn");
    MyConsortiaFrame* guild = g_pMyConsortiaFrame;
    game.waitUntil([&] { return IsShown(guild); });
    game.tap(guild, "CanvasTab_2");
    game.tap(guild, "CanvsCreate.NameEdit");
    game.type(name);
    game.tap(guild, "CanvsCreate.CanvasOk");
    game.waitUntil([] { return GetMainPlayer()->HasConsortia() && IsShown(g_pMyConsortiaFrame); });
}
