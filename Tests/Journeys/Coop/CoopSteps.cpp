#include "CoopSteps.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "App/Format.h"
#include "Model/CHeroTeamMgr.h"
#include "Model/Player.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Power.h"
#include "Server/World.h"
#include "Support/Driver.h"
#include "Support/Peers.h"
#include "UI/Battle/TeamDungeonFrame.h"
#include "UI/Hero/HeroTeamFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Control.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr int kRoomPower = 30'000;  // past what the team site and the first dungeons ask
constexpr int kSeasoned = 5'000'000;  // experience enough for a high level
constexpr float kButtonOffset = 400;  // the site's two buttons, either side of it; the team dungeon's on the left
constexpr const char* kTeamCell = "HeroTeamListCanvas.HeroTeamListSubCanvas.HeroTeam1.CellCanvas.Cell%d.TouchArea";

D_Control* EditorListCell(int heroId) {
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(HeroTeamFrame::Instance(), "ListBoxHero"));
    for (int row = 0; list && row < list->Count(); ++row) {
        D_Control* cell = Controls(static_cast<D_Control*>(list->Data(row))).Find("ItemCanvas");
        if (cell && cell->getTag() == heroId) return cell;
    }
    return nullptr;
}

}  // namespace

void ComeOfAge(Driver& game, Peer& peer) {
    game.enterCity();
    peer.signal(peer.name() + " in", std::to_string(GetMainPlayer()->GetUserId()));
    game.waitUntil([] { return GetMainPlayer()->GetBattlePower() >= static_cast<uint32_t>(kRoomPower); }, 60);
    // So strong a player is asked for a name first.
    game.giveName(peer.name());
    game.run(1);
}

void Strengthen(Peers& peers, const std::string& peer) {
    peers.onSignal(peer + " in", [peer](server::World& world, const std::string& text) {
        server::Account* account = world.find(std::stoll(text));
        ASSERT_TRUE(account);
        server::setPower(*account, server::PowerSource::Buildings, kRoomPower);
        // A seasoned starter, whom the room's battle takes at the server's word.
        if (server::Hero* starter = server::changeHero(*account, kStarterHero)) starter->exp = kSeasoned;
    });
}

void OpenTheTeamDungeons(Driver& game) {
    IMap& map = *HomeScene()->GetMapLayer();
    const INode* site = map.GetMapNode(static_cast<int>(HomeLandmark::TeamSite));
    ASSERT_TRUE(site);
    map.CameraMoveTo(static_cast<int>(site->getPositionX()), static_cast<int>(site->getPositionY()), 0);
    game.run(0.2);
    const engine::Point place = site->convertToWorldSpace({});
    game.tapAt(place);
    game.run(0.5);
    game.tapAt(place + engine::Point(-kButtonOffset * map.GetZoomScale(), 0));
    game.waitUntil([] { return IsShown(TeamDungeonFrame::m_pThis); });
    game.run(0.5);
}

void SetTheTeamDungeonTeam(Driver& game) {
    game.tap(TeamDungeonFrame::m_pThis, "DungeonSelectCanvas.BottomCanvs.HeroTeamCanvs");
    game.waitUntil([] { return IsShown(HeroTeamFrame::m_pThis); });
    game.run(0.5);
    ASSERT_TRUE(EditorListCell(kStarterHero));
    game.tap(EditorListCell(kStarterHero));
    game.run(0.2);
    game.tap(HeroTeamFrame::Instance(), Format(kTeamCell, 4));
    game.run(0.3);
    game.tap(HeroTeamFrame::Instance(), "BtnCanvas.BtnSave");
    game.waitUntil([] { return CHeroTeamMgr::Instance()->GetEnableTeamId(EType_Team::TeamDungeon) != 0; });
    game.tap(HeroTeamFrame::Instance(), "BtnClose");
    game.run(1);
    if (!IsShown(TeamDungeonFrame::m_pThis)) OpenTheTeamDungeons(game);
}

void ExpectCentredRow(const D_Control* row) {
    ASSERT_TRUE(row);
    const engine::Rect box = row->getWorldBoundingBox();
    float left = box.maxX(), right = box.minX();
    int shown = 0;
    for (const engine::Node* child : row->getChildren()) {
        if (!child->isVisible()) continue;
        ++shown;
        const engine::Rect button = child->getWorldBoundingBox();
        left = std::min(left, button.minX());
        right = std::max(right, button.maxX());
    }
    ASSERT_GT(shown, 0);
    EXPECT_NEAR(left - box.minX(), box.maxX() - right, 2.0f) << shown << " parts shown";
}
