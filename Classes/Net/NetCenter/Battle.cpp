/*
 * Sends what the client asks or reports about battles, and distributes the answers among several
 * receivers. Results and opponents go to the main player, the base hero goes straight to the
 * battle scene, and replay messages go to the replay player. Battle operations choose between the
 * battle and arena scenes by a field in the message. Nothing is stored here, and kBattleAnswers
 * exposes the handler table.
 */
#include "Net/NetCenter/Battle.h"

#include "Battle/Replay/GameBattlePlayer.h"
#include "Battle/SceneArenaInterface.h"
#include "Battle/SceneBattleInterface.h"
#include "Model/Player.h"
#include "Net/HandlerTable.h"
#include "Net/Messages/Battle.h"
#include "Net/NetCenter/Request.h"

void RequestChoosePlayer(int64_t targetId) {
    SendRequest(MSG_REQUEST_CHOOSEPLAYER{.targetId = targetId});
}

// Asks for Delivery::Forced, as do the league and begin-battle requests; the other requests in
// this file use the default delivery.
void RequestBattlePlayer(int64_t targetId) {
    SendRequest(MSG_REQUEST_BATTLEPLAYER{.targetId = targetId}, Delivery::Forced);
}

void RequestFinishBattle(uint8_t result) {
    SendRequest(MSG_REQUEST_FINISHBATTLE{.result = result});
}

void RequestLeaguePlayer(int step) {
    SendRequest(MSG_REQUEST_LEAGUEPLAYER{.userId = OwnUserId(), .step = step}, Delivery::Forced);
}

void RequestCleanRobPlayer() {
    SendRequest(MSG_REQUEST_CLEANROBPLAYER{});
}

// Designated initializers must follow the order in which the message declares its fields, hence
// extra comes first although it is the last parameter. A call with (1, 20, 3) sends extra 3, kind
// 1 and unitId 20. All three are ints, so swapped arguments would compile unnoticed.
void RequesBattleLosing(int kind, int unitId, int extra) {
    SendRequest(MSG_REQUEST_BATTLELOSING{.extra = extra, .kind = kind, .unitId = unitId});
}

void RequesDefenderBattleLosing(int kind, int unitId, int extra) {
    SendRequest(MSG_REQUEST_DEFENDERBATTLELOSING{.extra = extra, .kind = kind, .unitId = unitId});
}

void RequesBattleDeathaWard() {
    SendRequest(MSG_REQUEST_BATTLEDEATHAWARD{});
}

void RequesBattleLayHero(int heroId) {
    SendRequest(MSG_REQUEST_BATTLELAYHERO{.heroId = heroId});
}

void RequesGetbattleResource(const MSG_REQUEST_GETBATTLERESOURCE& request) {
    SendRequest(request);
}

void RequesBeginbattle() {
    SendRequest(MSG_REQUEST_BEGINBATTLE{}, Delivery::Forced);
}

// ---- Answers

namespace {

void RespBattlePlayer(const MSG_RESP_BATTLEPLAYER& msg) {
    GetMainPlayer()->Server_RespBattlePlayer(msg);
}

void RespFinishBattle(const MSG_RESP_FINISHBATTLE& msg) {
    GetMainPlayer()->Server_RespFinishBattle(msg);
}

void RespBattleBaseHero(const MSG_RESP_BATTLEBASEHERO& msg) {
    SceneBattleInterface::Instance()->SetBattleBaseHero(msg);
}

void RespLeaguePlayer(const MSG_RESP_LEAGUEPLAYER& msg) {
    GetMainPlayer()->Server_RespLeaguePlayer(msg);
}

// The four replay handlers push each message as it arrives, without sorting or grouping, so the
// recording sees them in the order they were handled.
void RespReplay_Section(const MSG_BATTLE_SECTION& msg) {
    GameBattlePlayer::Instance()->PushVideoSection(msg);
}

void RespReplay_Spell(const MSG_BATTLE_SPELL& msg) {
    GameBattlePlayer::Instance()->PushVideoSpell(msg);
}

void RespReplay_Magic(const MSG_BATTLE_REPLAY_MAGIC& msg) {
    GameBattlePlayer::Instance()->PushVideoMagic(msg);
}

void RespReplay_Command(const MSG_BATTLE_REPLAY_COMMAND& msg) {
    GameBattlePlayer::Instance()->PushVideoCommand(msg);
}

// The receiver field decides which scene gets the message. There is no default case, so a value
// outside the two listed is dropped without effect.
void RespBattleKey(const MSG_RESP_BATTLE_OPERATION& msg) {
    switch (msg.receiver) {
        case BattleReceiver::Battle: SceneBattleInterface::Instance()->SetBattleMode(msg); break;
        case BattleReceiver::Arena: SceneArenaInterface::Instance()->SetBattleMode(msg); break;
    }
}

constexpr MsgHandlerEntry kRows[] = {
    Row<RespBattlePlayer>(), Row<RespFinishBattle>(),   Row<RespBattleBaseHero>(),
    Row<RespLeaguePlayer>(), Row<RespReplay_Section>(), Row<RespReplay_Spell>(),
    Row<RespReplay_Magic>(), Row<RespReplay_Command>(), Row<RespBattleKey>(),
};

}  // namespace

const HandlerRows kBattleAnswers = kRows;
