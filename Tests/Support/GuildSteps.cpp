/*
 * Walks the guild's screens by taps and typed text, and waits wherever a frame has to show or the
 * player's data has to change before the next step can work. The steps build on each other:
 * DonateByTaps needs the guild screen already open, and CaravanCell needs the market that
 * OpenTheCaravan brings up. JoinTheWardens alone sends its request directly instead of tapping.
 */
#include "Support/GuildSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "App/Format.h"
#include "Data/Records/Building.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Net/Messages/Guild.h"
#include "Net/NetCenter/Request.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/Guild.h"
#include "Server/World.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "UI/Guild/GuildMarketFrame.h"
#include "UI/Guild/MyConsortiaFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"


void TapTheGuildHouse(Driver& game, const std::string& button) {
    TapBuildingButton(game, kGuildHouse, "ButtomCanvas." + button);
}

void FoundAGuildByTaps(Driver& game, const std::string& name) {
    TapTheGuildHouse(game, "ConsortiaBtn");
    MyConsortiaFrame* guild = g_pMyConsortiaFrame;
    game.waitUntil([&] { return IsShown(guild); });
    game.tap(guild, "CanvasTab_2");
    // The form offers a banner before the founder picks one, which the guild flies unless he does.
    const D_Control* banner = Driver::find(guild, "CanvsCreate.MarkImg");
    EXPECT_TRUE(banner->isVisible());
    // The banner's tag is its id. It is noted before the form is sent, to be compared with the
    // banner of the founded guild.
    const int offered = banner->getTag();
    game.tap(guild, "CanvsCreate.NameEdit");
    game.type(name);
    game.tap(guild, "CanvsCreate.CanvasOk");
    game.waitUntil([] { return GetMainPlayer()->HasConsortia() && IsShown(g_pMyConsortiaFrame); });
    EXPECT_EQ(GetMainPlayer()->GetConsortia().bannerId, offered);
    // Without this check, a form that offered no banner and a guild that flies none would agree at
    // 0 and pass.
    EXPECT_NE(offered, 0);
}

void DonateByTaps(Driver& game, int clips) {
    MyConsortiaFrame* guild = g_pMyConsortiaFrame;
    game.tap(guild, "CanvasTab_2");
    // The donation page is filled in only once its loading label is gone.
    game.waitUntil([&] { return !Driver::find(guild, "CanvsPresent.LabelLoading")->isVisible(); });
    game.tap(guild, "CanvsPresent.InfoCanvs.HeroClipEdit");
    game.type(std::to_string(clips));
    game.tap(guild, "CanvsPresent.InfoCanvs.BtnCanvs_1");
    // The button only asks for the spend; the alert has to be on screen before its own button can
    // confirm it.
    game.waitUntil([] { return IsShown(PayAlertFrame::m_pThis); });
    game.tap(PayAlertFrame::Instance(), "CanvasMain.SubMitCanvas");
}

int JoinTheWardens(Driver& game) {
    // Stays kNoGuild when the server's world has no guild of that name, which the check below
    // reports.
    int wardens = kNoGuild;
    EXPECT_TRUE(game.server().withWorld([&](server::World& world) {
        for (const int id : server::guildIds(world))
            if (server::guildView(world, id)->name == "Ember Wardens") wardens = id;
    }));
    EXPECT_NE(wardens, kNoGuild);
    SendRequest(MSG_REQUEST_JOINCONSORTIA{.guildId = wardens});
    // The request returns before the player has joined, so the step ends only when the client's
    // own player carries the guild's id.
    game.waitUntil([wardens] { return GetMainPlayer()->GetConsortiaId() == wardens; });
    return wardens;
}

void OpenTheCaravan(Driver& game) {
    TapTheLandmark(game, HomeLandmark::Caravan);
    // A member with a Guild Hall finds the caravan open: no line over it says what it waits for.
    const INode* caravan = HomeScene()->GetMapLayer()->GetMapNode(static_cast<int>(HomeLandmark::Caravan));
    // The line may hang at any depth under the caravan's node, so the search calls itself on the
    // children; that needs a named std::function. A line that is present but hidden does not
    // count.
    const std::function<bool(const engine::Node*)> saysShut = [&](const engine::Node* node) {
        if (node->getTag() == SelfScene::kSiteWayLine && node->isVisible()) return true;
        return std::ranges::any_of(node->getChildren(), saysShut);
    };
    EXPECT_FALSE(saysShut(caravan));
    game.waitUntil([] { return IsShown(GuildMarketFrame::m_pThis); });
    // A shown frame is not enough: an item id of 0 or a level below 1 means that the data has not
    // come in yet.
    game.waitUntil([] { return CaravanGoods(0, 0).itemId != 0 && GetMainPlayer()->GetCaravanLevel() >= 1; });
}

const WoodInfo& CaravanGoods(int tab, int index) {
    return GetMainPlayer()->GetConsortiaShopInfo().goods[tab][index];
}

D_Control* CaravanCell(int index) {
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(GuildMarketFrame::m_pThis, "ContentCanvas.Goods.GoodsListBox"));
    // A row of the list holds five cells, whose names count from 1: index 7 is CanvasItem_3 of row
    // 1.
    return Controls(list->Data(index / 5)).Find(Format("CanvasItem_%d", index % 5 + 1));
}
