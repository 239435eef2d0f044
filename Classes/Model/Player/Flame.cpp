// The torch war: the record, the day's grabs and defences with their cool-downs, the torch's own cool-down, and
// the start of a defence battle.
#include "Model/Player/Flame.h"

#include <algorithm>
#include <cmath>

#include "App/GameLogic.h"
#include "App/TimeUtil.h"
#include "Model/Player.h"
#include "Model/Player/Battle.h"
#include "Net/NetCenter/Flame.h"
#include "UI/Guild/ConsortiaActivityFrame.h"
#include "UI/Guild/FlameBattleFrame.h"
#include "UI/Guild/FlameFrame.h"
#include "UI/Guild/FlameRewardFrame.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr int kTorchActivity = 2;
// The mark left in requestInFlight, a field shared with the other battle requests, while a defence
// awaits its answer.
constexpr int kFlameDefendRequest = 5;
// Cool-downs are floats, so a remainder below this many seconds counts as run out.
constexpr float kReady = 0.00001f;
constexpr TextId kNoDefencesLeft{44005};
constexpr TextId kNoGrabsLeft{44006};
constexpr TextId kTorchesFull{44018};
constexpr TextId kFlameFailed{44019};
constexpr TextId kRewardFailed{44023};

// Turns the server's count of used turns into turns left: 3 used leaves 7. The subtraction is done
// in int and held at 0, as 12 used would otherwise wrap to 254 in a uint8_t.
uint8_t LeftOf(uint8_t used) {
    return static_cast<uint8_t>(std::max(0, FlameState::kDailyCount - used));
}

void Reflash() {
    if (FlameFrame::m_pThis) FlameFrame::m_pThis->Reflash();
}

// Runs a cool-down down by `dt`; true on the tick on which it reaches 0.
// True on the tick that it runs out.
bool CoolDown(float& seconds, float dt) {
    return RunDown(seconds, dt) && seconds == 0;
}

}  // namespace

// All four conditions must hold. Only grabs are looked at, so with 0 grabs left the answer is
// false even while defences remain.
bool Player::IsFlameFightVaild() const {
    // Until the server has sent the player's record there is no fight to speak of.
    return m_flame->record.userId == GetUserId() && m_flame->torchCooldown < kReady && m_flame->grabsLeft > 0 &&
           m_flame->record.torchId != -1;
}

// The test against 0 is needed because a record not yet received has userId 0, which would match a
// player whose own id is still 0.
bool Player::IsFlameHaveReward() const {
    return m_flame->record.userId != 0 && m_flame->record.userId == GetUserId() && m_flame->record.rewardMark == 1;
}

// Does nothing, without a message, while a battle request is pending. Otherwise it sends the
// request and marks it, and Server_RespFlameDefend takes the mark away again.
void Player::DoFlameDefend(int torchId, int64_t userId, int slot) {
    if (m_battle->requestInFlight != BattleState::kNoRequest) return;
    if (m_flame->defencesLeft == 0) {
        Toast(kNoDefencesLeft);
        return;
    }
    RequestFlameDefend(torchId, userId, slot);
    // Set only once the request is sent. An early return above must leave the mark clear, or later
    // battle requests would be held back with no answer to release them.
    m_battle->requestInFlight = kFlameDefendRequest;
    m_battle->entrance = static_cast<int>(E_ChoosePlayerEntrance::TorchWar);
}

void Player::DoRequestFlameGrab(int torchId, int target) {
    if (m_battle->requestInFlight != BattleState::kNoRequest) return;
    if (m_flame->grabsLeft == 0) return Toast(kNoGrabsLeft);
    // Position 3 of 5 passes and 5 of 5 is refused. Both fields start at 0, so a grab is also
    // refused until a rank message has filled them in.
    if (m_flame->rankPosition >= m_flame->rankCount) return Toast(kTorchesFull);
    RequestFlameGrab(torchId, target);
}

void Player::ClearFlameFreeHeroes() {
    m_flame->heroes.clear();
}

void Player::DoRequestFlameDefendResult(int8_t won) {
    RequestFlameDefendResult(won);
}

// The record is stored whole, and its closeSeconds is then counted down in place by _flameUpdate.
// The wait until opening is copied out to torchCooldown, which runs as a float.
void Player::Server_RespFlameInfo(const MSG_RESP_FLAME_INFO& msg) {
    m_flame->record = msg;
    m_flame->torchCooldown = static_cast<float>(msg.openSeconds);
    Reflash();
    if (ConsortiaActivityFrame::m_pThis) ConsortiaActivityFrame::m_pThis->Reflash(kTorchActivity, false);
}

// The numbers are kept even when the window does not exist, since DoRequestFlameGrab compares
// them.
void Player::Server_RespFlameRank(const MSG_RESP_FLAME_RANK& msg) {
    m_flame->rankPosition = msg.rankPosition;
    m_flame->rankCount = msg.rankCount;
    if (FlameFrame::m_pThis) {
        FlameFrame::m_pThis->AppendRankInfo(&msg);
        FlameFrame::m_pThis->Reflash();
    }
}

// Only the position is renewed here; rankCount stays as the last Server_RespFlameRank left it.
void Player::Server_RespFlameDefendList(const MSG_RESP_FLAME_DEFEND_LIST& msg) {
    if (msg.result != MSG_RESP_FLAME_DEFEND_LIST::kListFollows) return;
    m_flame->rankPosition = msg.rankPosition;
    if (FlameFrame::m_pThis) {
        FlameFrame::m_pThis->AppendDefendInfo(&msg);
        FlameFrame::m_pThis->Reflash();
    }
}

void Player::Server_RespFlameGrab(const MSG_RESP_FLAME_GRAB& msg) {
    // Counter and cool-down are taken before the result is looked at, so a refused grab brings
    // them up to date too.
    m_flame->grabsLeft = LeftOf(msg.grabsUsed);
    m_flame->grabCooldown = static_cast<float>(msg.grabCooldown);
    switch (msg.result) {
        case MSG_RESP_FLAME_GRAB::kGrabbed: {
            auto& heroes = m_flame->heroes;
            // The hero used is overwritten by the last one and the last place dropped, so the
            // order is not kept: removing 4 from 4, 7, 9 leaves 9, 7. A hero that is not in the
            // list changes nothing.
            if (auto used = std::ranges::find(heroes, msg.heroId); used != heroes.end()) {
                *used = heroes.back();
                heroes.pop_back();
            }
            if (IsShown(FlameFrame::m_pThis)) {
                FlameFrame::m_pThis->ReflashSelGrabHero();
                FlameFrame::m_pThis->ReflashFlameFreeHero(true);
                FlameFrame::m_pThis->Reflash();
            }
            break;
        }
        case MSG_RESP_FLAME_GRAB::kClosed:
        case MSG_RESP_FLAME_GRAB::kNotOpen: Toast(kFlameFailed); break;
        case MSG_RESP_FLAME_GRAB::kTorchGone: Toast(TextId{44015}); break;
        case MSG_RESP_FLAME_GRAB::kTorchesFull: Toast(kTorchesFull); break;
        case MSG_RESP_FLAME_GRAB::kNoGrabsLeft: Toast(kNoGrabsLeft); break;
        case MSG_RESP_FLAME_GRAB::kHeroBusy: Toast(TextId{44017}); break;
        default: break;
    }
}

void Player::Server_RespFlameDefend(const MSG_RESP_FLAME_DEFEND& msg) {
    // Cleared whatever the result, because a refusal also ends the request and the next one must
    // be able to go out.
    m_battle->requestInFlight = BattleState::kNoRequest;
    switch (msg.result) {
        case MSG_RESP_FLAME_DEFEND::kFight:
            // Unlike the grab, a defence renews its counter and cool-down only when the fight
            // begins; a refusal leaves the old values.
            m_flame->defencesLeft = LeftOf(msg.defencesUsed);
            m_flame->defendCooldown = static_cast<float>(msg.defendCooldown);
            GameLogic::Instance()->SetGameState(E_Game_State::TorchDefence);
            FlameBattleFrame::Instance()->SetFlameDefendInfo(&msg);
            break;
        case MSG_RESP_FLAME_DEFEND::kCannotAttack: Toast(TextId{44009}); break;
        case MSG_RESP_FLAME_DEFEND::kUnderAttack: Toast(TextId{44013}); break;
        case MSG_RESP_FLAME_DEFEND::kNoDefencesLeft: Toast(kNoDefencesLeft); break;
        case MSG_RESP_FLAME_DEFEND::kClosed:
        case MSG_RESP_FLAME_DEFEND::kNotOpen:
        case MSG_RESP_FLAME_DEFEND::kOver: Toast(kFlameFailed); break;
        default: break;
    }
}

void Player::Server_RespFlameReward(const MSG_RESP_FLAME_REWARD& msg) {
    if (msg.result != MSG_RESP_FLAME_REWARD::kGiven) {
        Toast(kRewardFailed);
        return;
    }
    // The mark is cleared in the stored record at once, so IsFlameHaveReward turns false without
    // waiting for a new record, and the redraw below already sees it.
    m_flame->record.rewardMark = 0;
    Reflash();
    FlameRewardFrame::Instance()->Show(&msg);
}

void Player::Server_RespFlameGrabHero(const MSG_RESP_FLAME_GRAB_HERO& msg) {
    m_flame->grabsLeft = LeftOf(msg.grabsUsed);
    m_flame->grabCooldown = static_cast<float>(msg.grabCooldown);
    const auto ids = Received(msg, msg.heroIds, msg.heroCount);
    // Replaces the whole list. Grabbing and defending share this one list, so it holds the heroes
    // of whichever answer came last.
    m_flame->heroes.assign(ids.begin(), ids.end());
    if (FlameFrame::m_pThis) {
        FlameFrame::m_pThis->Reflash();
        FlameFrame::m_pThis->RespFlameGrabHero(&msg);
    }
}

void Player::Server_RespFlameDefendHero(const MSG_RESP_FLAME_DEFEND_HERO& msg) {
    m_flame->defencesLeft = LeftOf(msg.defencesUsed);
    m_flame->defendCooldown = static_cast<float>(msg.defendCooldown);
    const auto ids = Received(msg, msg.heroIds, msg.heroCount);
    m_flame->heroes.assign(ids.begin(), ids.end());
    Reflash();
}

void Player::Server_ResqFlameCount(const MSG_RESP_FLAME_COUNT& msg) {
    if (msg.userId != GetUserId()) return;
    m_flame->grabsLeft = LeftOf(msg.grabsUsed);
    m_flame->grabCooldown = static_cast<float>(msg.grabCooldown);
}

// Without a consortium nothing here runs, so the cool-downs stand still and the windows get no
// update.
void Player::_flameUpdate(float dt) {
    if (!HasConsortia()) return;
    auto& flame = *m_flame;
    // The answer to this request sets the defences left, the cool-down and the heroes anew.
    if (CoolDown(flame.defendCooldown, dt)) RequestFlameDefendHero();
    // The cool-down must stand on the left of the &&, or it would stop running whenever the window
    // does not exist.
    if (CoolDown(flame.grabCooldown, dt) && FlameFrame::m_pThis) FlameFrame::m_pThis->ReflashSelGrabHero();
    if (flame.torchCooldown > 0) {
        if (CoolDown(flame.torchCooldown, dt)) RequestFlameInfo();
    } else {
        // The war's end: counted in whole seconds, and it stops at 0, where the record is asked again.
        int32_t left = flame.record.closeSeconds;
        // The step is dt rounded to whole seconds: 1.2 takes off 1, while 0.3 takes off nothing,
        // so the count relies on ticks of about a second. The new value also goes into left, so
        // the test below sees a 0 on the tick that reaches it.
        if (left != 0) flame.record.closeSeconds = left = std::max(0, left - static_cast<int>(std::lround(dt)));
        // Once the count is 0, this asks on each tick while either window is shown, until an
        // answer brings a new time.
        if (left == 0 && (IsShown(FlameFrame::m_pThis) || IsShown(ConsortiaActivityFrame::m_pThis))) RequestFlameInfo();
    }
    if (FlameFrame::m_pThis) FlameFrame::m_pThis->Update(dt);
    if (FlameBattleFrame::m_pThis) FlameBattleFrame::m_pThis->Update(dt);
    if (ConsortiaActivityFrame::m_pThis) ConsortiaActivityFrame::m_pThis->Update(dt);
}
