#include "Support/GuildSteps.h"

#include <gtest/gtest.h>

#include "Data/Records/Building.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "UI/Guild/MyConsortiaFrame.h"

void TapTheGuildHouse(Driver& game, const std::string& button) {
    TapBuildingButton(game, kGuildHouse, "ButtomCanvas." + button);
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
