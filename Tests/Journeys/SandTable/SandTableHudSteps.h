// Steps of the sand-table journeys that play its display: the way in with keys in the bag, a field picked on the
// map, a walk from the field's buttons, and treasures opened until the table rises; and the veterans' team that the
// battles of the table are fought with.
#pragma once

#include <gmock/gmock.h>

#include <list>
#include <string>

#include "App/GameLogic.h"
#include "Model/CHeroTeamMgr.h"
#include "Net/Messages/Hero.h"
#include "Net/NetCenter/Hero.h"
#include "SandTable/PuzzlePlayer.h"
#include "SandTable/SandTableField.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/PuzzleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/Bag.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Power.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "UI/SandTable/STAlertFrame.h"
#include "UI/SandTable/STL_EventInfoFrame.h"
#include "UI/SandTable/STMainFrame.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Frame.h"
#include "UIKit/D_UI.h"

namespace sandtable {

constexpr int kPower = 20000;
constexpr int kKeys[] = {71, 72, 73};
constexpr int kStarterHero = 1;
constexpr int kSeasoned = 1'647'570;  // level 90
constexpr int kVeteranKind = 449;

inline PuzzlePlayer& Table() {
    return *GetPuzzlePlayer();
}
inline bool OnTheMap() {
    return GameLogic::Instance()->GetState() == E_Game_State::SandTableMap && PuzzlePlayer::Existing() &&
           Table().GetState() == PuzzlePlayer::kRunning;
}

// The starter hero seasoned and a veteran of its level beside it, who beat the first monsters and a holder's team,
// stand in the hero team as the team editor saves it.
inline void FieldVeterans(Driver& game) {
    int veteran = 0;
    game.withAccount([&veteran](server::Account& account) {
        server::changeHero(account, kStarterHero)->exp = kSeasoned;
        server::Hero& joined = server::addHero(account, kVeteranKind);
        joined.exp = kSeasoned;
        veteran = joined.id;
    });
    game.run(1);
    MSG_REQUEST_SETHEROLINEUP team{.team = 1, .count = 2};
    team.entries[0] = {.heroId = kStarterHero, .cell = 4};
    team.entries[1] = {.heroId = static_cast<uint8_t>(veteran), .cell = 1};
    RequestSetHeroLineup(team);
    game.waitUntil([] { return CHeroTeamMgr::Instance()->GetEnableHeroTeamId() != 0; });
}

class Steps {
public:
    explicit Steps(Driver& game, std::string suffix) : m_game(game), m_suffix(std::move(suffix)) {}
    Steps(const Steps&) = delete;
    Steps& operator=(const Steps&) = delete;

    std::string shot(const std::string& name) const { return name + "_" + m_suffix; }

    // A screen's own shade, shown, lies over exactly the whole window, whatever the window's shape and the layout's.
    static void expectShadeCoversWindow(const BaseFrame* screen) {
        const D_Control* shade = Driver::find(screen, "ShadeBg");
        ASSERT_TRUE(shade->isVisible());
        const engine::Size size = shade->getContentSize();
        const engine::Point low = shade->convertToWorldSpace({0, 0});
        const engine::Point high = shade->convertToWorldSpace({size.width, size.height});
        const engine::Size window = D_UI::GetScreenSize();
        EXPECT_NEAR(low.x, 0, 1);
        EXPECT_NEAR(low.y, 0, 1);
        EXPECT_NEAR(high.x, window.width, 1);
        EXPECT_NEAR(high.y, window.height, 1);
    }

    // Into the city and through its gate, with three of each key and some blue essence.
    void enterWithKeys() {
        m_game.enterCity();
        m_game.withAccount([](server::Account& account) {
            server::setPower(account, server::PowerSource::Buildings, kPower);
            for (const int key : kKeys) (void)server::giveItems(account, {{key, 3}});
            server::earn(account, Currency::BlueEssence, 3000);
        });
        m_game.run(1);
        IMap& city = *HomeScene()->GetMapLayer();
        const INode* gate = city.GetMapNode(static_cast<int>(HomeLandmark::SandTableGate));
        city.CameraMoveTo(static_cast<int>(gate->getPositionX()), static_cast<int>(gate->getPositionY()), 0);
        m_game.run(0.2);
        m_game.tapAt(gate->convertToWorldSpace({}));
        m_game.giveName("Ada");
        m_game.tapAt(gate->convertToWorldSpace({}));
        m_game.waitUntil(OnTheMap, 60);
        m_game.run(2);
    }

    engine::Point onScreen(int cell) const {
        PuzzleScene& scene = *SceneManager::GetInstance()->GetPuzzleScene();
        return scene.GetMapLayer()->GetContentNode()->convertToWorldSpace(scene.GetCellPosition(cell));
    }

    // The camera over the field, and a tap on it: its buttons come up under the map.
    void pick(int cell) {
        PuzzleScene& scene = *SceneManager::GetInstance()->GetPuzzleScene();
        const engine::Point at = scene.GetCellPosition(cell);
        scene.GetMapLayer()->CameraMoveTo(static_cast<int>(at.x), static_cast<int>(at.y), 0);
        m_game.run(0.3);
        m_game.tapAt(onScreen(cell));
        m_game.run(0.6);
        ASSERT_EQ(Table().GetSelectedField(), Table().GetField(cell));
    }

    // Picked, then walked to with the move button.
    void walkTo(int cell) {
        pick(cell);
        if (Table().GetHeroCellId() == cell) return;
        m_game.tap(STMainFrame::m_pThis, "ButtomCanvas.MoveBtn");
        m_game.waitUntil([cell] { return !Table().IsMoving() && Table().GetHeroCellId() == cell; }, 60);
        m_game.run(1);
    }

    // A field of a kind that the team can walk to; -1 when none.
    template <class Wanted>
    int nearest(Wanted wanted) const {
        int best = -1;
        size_t steps = 1000;
        for (const auto& [cell, field] : Table().GetFields()) {
            if (!wanted(*field)) continue;
            std::list<_Pos> way;
            const int code = Table().MeasureMovePath(field, way);
            const size_t length = code == PuzzlePlayer::kMoveHere ? 0 : way.size();
            if ((code != PuzzlePlayer::kMoveOk && code != PuzzlePlayer::kMoveHere) || length >= steps) continue;
            steps = length;
            best = cell;
        }
        return best;
    }
    int nearestWell() const {
        return nearest([](const SandTableField& field) { return field.IsRes() && field.GetLvl() > 0; });
    }
    int nearestHeldField() const {
        return nearest([](const SandTableField& field) { return field.IsSRRes() && field.IsCompleted(); });
    }
    int nearestTreasure() const {
        return nearest([](const SandTableField& field) { return field.IsEvent() && field.IsActive(); });
    }

    // Walks to a standing treasure, opens it with its key and takes what it held.
    void openTreasure() {
        m_game.waitUntil([this] { return nearestTreasure() >= 0; }, 180);
        const int cell = nearestTreasure();
        walkTo(cell);
        m_game.waitUntil([] { return IsShown(STL_EventInfoFrame::m_pThis); }, 10);
        if (!m_treasureShown) m_game.screenshot(shot("sandtable_treasure"));
        m_treasureShown = true;
        m_game.tap(STL_EventInfoFrame::m_pThis, "CanvasMain.SubMitCanvas");
        // What it held, unless the table's new level comes over it.
        const auto exit = [] {
            const D_Control* button =
                GetRewardFrame::m_pThis ? Controls(GetRewardFrame::m_pThis->GetFrame()).FindOptional("ExitBtn") : nullptr;
            return IsShown(GetRewardFrame::m_pThis) && button && button->IsVisibleEx();
        };
        m_game.waitUntil([&exit] { return exit() || IsShown(STAlertFrame::m_pThis); }, 20);
        m_game.run(0.5);
        if (exit()) m_game.tap(GetRewardFrame::m_pThis, "ExitBtn");
        m_game.run(1);
    }

    // Treasures until the level, whose notice is read and whose play is watched to its end.
    void openTreasuresUntilLevel(int level) {
        for (int tries = 0; tries < 6 && Table().GetLevel() < level; ++tries) {
            openTreasure();
            m_game.run(1);
            if (IsShown(STAlertFrame::m_pThis) && STAlertFrame::m_pThis->GetTab() == E_STAlertFrameTab::LevelUp)
                watchLevelUp();
        }
        if (IsShown(STAlertFrame::m_pThis)) watchLevelUp();
    }

    void watchLevelUp() {
        m_game.waitUntil([] { return IsShown(STAlertFrame::m_pThis); }, 10);
        m_game.run(0.5);
        m_game.screenshot(shot("sandtable_level_up"));
        m_game.tap(STAlertFrame::m_pThis, "SubMitCanvas");
        m_game.run(0.6);
        EXPECT_TRUE(Table().IsPlayingLevelUp()) << "the play follows the notice";
        m_game.screenshot(shot("sandtable_level_up_play"));
        m_game.waitUntil([] { return !Table().IsPlayingLevelUp(); }, 60);
        m_game.run(1);
        m_game.screenshot(shot("sandtable_level_up_done"));
    }

private:
    Driver& m_game;
    std::string m_suffix;
    bool m_treasureShown = false;
};

}  // namespace sandtable
