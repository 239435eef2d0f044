// The way into the sand table from the city, and back to it from a sand-table battle.
#include "App/GameLogic.h"
#include "Model/Gates.h"
#include "Model/Player.h"
#include "Net/NetCenter/Task.h"

namespace {

constexpr int kSandTableVisitTask = 29;  // the weekly task of walking into the sand table

}  // namespace

void Player::GoToPuzzle() {
    if (!PassOrRefuse(Way::LostRealm)) return;
    GameLogic::Instance()->SetGameState(E_Game_State::SandTableMap);
    RequesCompleteActiveTask(kSandTableVisitTask);
}
