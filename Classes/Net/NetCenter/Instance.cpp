/*
 * Sends the requests for defensive battles and the hero trial, and passes their answers on to the
 * player, the battle manager and the screens. The request functions fill a message and send it
 * without waiting for a result. Answers come back through the handlers listed in kRows, which is
 * published as kInstanceAnswers. The two sides meet in the waiting flag of DefensiveBattleFrame,
 * which a request here sets and the start and clean answers clear. The handlers keep no state of
 * their own.
 */
#include "Net/NetCenter/Instance.h"

#include "Battle/GameInstanceManager.h"
#include "Model/Player.h"
#include "Net/HandlerTable.h"
#include "Net/Messages/Instance.h"
#include "Net/NetCenter/Request.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/Battle/DefendsiveBattleWatchFrame.h"
#include "UI/Battle/DefensiveBattleFrame.h"
#include "UI/Battle/HeroBattleFrame.h"
#include "UI/Battle/HeroBattleWatchFrame.h"

void ResquestInstanceInfo(uint16_t instanceId, int continuing) {
    SendRequest(MSG_REQUEST_INSTANCEINFO{.instanceId = instanceId, .continuing = static_cast<uint8_t>(continuing)});
}

void RequestInstanceReward(uint8_t choice) {
    SendRequest(MSG_REQUEST_INSTANCEREWARD{.choice = choice});
}

// Stamps and sends the message by hand, where the other requests use SendRequest, because this one
// carries its sequence number twice.
void RequestInstanceRank(int kind, int instanceId) {
    auto request = Stamped(MSG_REQUEST_INSTANCERANK{
        .userId = OwnUserId(), .instanceId = static_cast<uint16_t>(instanceId), .kind = static_cast<uint8_t>(kind)});
    request.head.sequence = NetMessage::Instance()->GetSeqId();
    // Copied from the header, not fetched by a second GetSeqId call, so both fields hold the same
    // number.
    request.sequenceCopy = request.head.sequence;
    NetMessage::Instance()->SendNetMessage(request);
}

void RequestHeroBattleInfo() {
    SendRequest(MSG_REQUEST_HEROBATTLEINFO{});
}

void RequestStartHeroBattle(int level) {
    SendRequest(MSG_REQUEST_STARTHEROBATTLE{.level = static_cast<uint16_t>(level)}, Delivery::Forced);
}

void RequestHeroBattleRank(int heroKind, int level) {
    SendRequest(MSG_REQUEST_HEROBATTLERANK{
        .userId = OwnUserId(), .level = static_cast<uint16_t>(level), .heroKind = static_cast<uint16_t>(heroKind)});
}

void RequestHeroBattleHero() {
    SendRequest(MSG_REQUEST_HEROBATTLEHERO{}, Delivery::Forced);
}

void RequestHeroBattleReward() {
    SendRequest(MSG_REQUEST_HEROBATTLEREWARD{});
}

void RequestInstanceStart(uint16_t instanceId, int mode) {
    SendRequest(MSG_REQUEST_INSTANCESTART{.instanceId = instanceId}, Delivery::Forced);
}

void RequestInstanceClean(uint16_t instanceId) {
    SendRequest(MSG_REQUEST_INSTANCECLEAN{.instanceId = instanceId});
}

// Unlike the overload without heroes, this one puts the screen into its waiting state, which
// RespInstanceClean ends.
void RequestInstanceClean(uint16_t instanceId, std::span<const uint32_t> heroIds) {
    MSG_REQUEST_INSTANCECLEAN request{.instanceId = instanceId};
    FillEntries(request.heroIds, heroIds);
    SendRequest(request);
    DefensiveBattleFrame::Instance()->SetWaiting(true);
}

// ---- Answers

namespace {

void updateHomeTip() {
    SceneManager::GetInstance()->GetSelfScene()->UpdateDefensiveBattleTip();
}

void RespInstanceInfo(const MSG_RESP_INSTANCEINFO& msg) {
    // Any other result leaves the player's stored battle data, the count on the screen and the
    // home tip as they were.
    if (msg.result != MSG_RESP_INSTANCEINFO::kInfoFollows) return;
    // Progress is stored as at least 1: an answer with 0 is kept as 1, while 5 stays 5.
    GetMainPlayer()->SetDefensiveBattleInfo(static_cast<float>(msg.refreshSeconds), msg.attempts,
                                            msg.progress == 0 ? 1 : msg.progress);
    DefensiveBattleFrame::Instance()->UpdateBattleCount(msg.attempts, msg.refreshSeconds);
    updateHomeTip();
}

void RespInstanceSoldier(const MSG_RESP_INSTANCE_SOLDIER& msg) {
    GameInstanceManager::Instance()->PushGameSoldier(msg);
}

void RespInstanceHero(const MSG_RESP_INSTANCE_HERO& msg) {
    GameInstanceManager::Instance()->PushGameHero(msg);
}

// The global pointer is null when there is no watch screen; the status is then dropped and not
// kept for later.
void RespInstanceStatus(const MSG_RESP_INSTANCE_STATUS& msg) {
    if (g_pDefensiveBattleWatchFrame) g_pDefensiveBattleWatchFrame->RespInstanceStatus(msg);
}

void RespInstanceReward(const MSG_RESP_INSTANCE_REWARD& msg) {
    if (g_pDefensiveBattleWatchFrame) g_pDefensiveBattleWatchFrame->RespInstanceReward(msg);
}

void RespInstanceRank(const MSG_RESP_INSTANCE_RANK& msg) {
    DefensiveBattleFrame::Instance()->AppendRankItem(msg);
}

void RespHeroBattleInfo(const MSG_RESP_HERO_INVADE_INFO& msg) {
    HeroBattleFrame::Instance()->RespHeroBattleInfo(msg);
    updateHomeTip();
}

void RespHeroBattleStart(const MSG_RESP_HERO_INVADE_START& msg) {
    HeroBattleFrame::Instance()->RespHeroBattleStart(msg);
}

void RespHeroBattleRank(const MSG_RESP_HERO_INVADE_RANK& msg) {
    HeroBattleFrame::Instance()->RespHeroBattleRank(msg);
}

// Trial heroes go to the same manager as the heroes of a defensive battle, so a change to
// PushGameHero can affect both modes.
void RespHeroBattleHero(const MSG_RESP_HERO_INVADE_HERO& msg) {
    GameInstanceManager::Instance()->PushGameHero(msg);
}

void RespHeroBattleResult(const MSG_RESP_HERO_INVADE_RESULT& msg) {
    // Uses the trial's own watch screen, not the defensive one, and drops the result when that
    // screen does not exist.
    if (g_pHeroBattleWatchFrame) g_pHeroBattleWatchFrame->RespHeroBattleResult(msg);
}

void RespHeroBattleReward(const MSG_RESP_HERO_INVADE_REWARD& msg) {
    if (g_pHeroBattleWatchFrame) g_pHeroBattleWatchFrame->RespHeroBattleReward(msg);
}

void RespInstanceStart(const MSG_RESP_INSTANCESTART& msg) {
    DefensiveBattleFrame* screen = DefensiveBattleFrame::Instance();
    // Cleared before the result is checked, so a refused start also ends the waiting and leaves
    // the screen open.
    screen->SetWaiting(false);
    if (msg.result != MSG_RESP_INSTANCESTART::kStarted) return;
    screen->Close(true);
    GetMainPlayer()->CreateDefensiveBattle(0);
}

void RespInstanceClean(const MSG_RESP_INSTANCE_CLEAN& msg) {
    // Runs for both forms of the clean request, including the one that did not set the flag.
    DefensiveBattleFrame::Instance()->SetWaiting(false);
    GetMainPlayer()->Server_RespInstanceClean(msg);
}

// A handler is reached through its row here, so a new one must be added to this list as well as
// defined.
constexpr MsgHandlerEntry kRows[] = {
    Row<RespInstanceInfo>(),   Row<RespInstanceSoldier>(), Row<RespInstanceHero>(),     Row<RespInstanceStatus>(),
    Row<RespInstanceReward>(), Row<RespInstanceRank>(),    Row<RespHeroBattleInfo>(),   Row<RespHeroBattleStart>(),
    Row<RespHeroBattleRank>(), Row<RespHeroBattleHero>(),  Row<RespHeroBattleResult>(), Row<RespHeroBattleReward>(),
    Row<RespInstanceStart>(),  Row<RespInstanceClean>(),
};

}  // namespace

// The rows have internal linkage, which lets the other answer files use the name kRows too; this
// constant is the name for the outside.
const HandlerRows kInstanceAnswers = kRows;
