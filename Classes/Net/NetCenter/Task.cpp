/*
 * Sends the requests for tasks and awards and routes the answers to two places. Achievements,
 * active tasks, awards and soldier donations go to the main player, while the battle-task list,
 * its updates and its remaining time go straight to RewardTaskFrame. Requests return nothing;
 * results arrive as messages that kRows ties to handlers. RequestDonatesoldiertask alone checks
 * its arguments before sending.
 */
#include "Net/NetCenter/Task.h"

#include "Model/Player.h"
#include "Net/HandlerTable.h"
#include "Net/Messages/Task.h"
#include "Net/NetCenter/Request.h"
#include "UI/Shop/RewardTaskFrame.h"

void RequestGainAchieveAward(int achievementId) {
    SendRequest(MSG_REQUEST_GAINACHIEVEAWARD{.achievementId = achievementId});
}

void RequesGainCashAward(uint8_t kind, int8_t claim) {
    // Uses Delivery::Now, as RequesCompleteActiveTask does; the other requests here keep the
    // default delivery. One message type serves both values of claim.
    SendRequest(MSG_REQUEST_GAINCASHAWARD{.claim = claim, .kind = kind}, Delivery::Now);
}

void RequestGainActiveTaskAward(int taskId) {
    SendRequest(MSG_REQUEST_GAINACTIVETASKAWARD{.taskId = taskId});
}

void RequesCompleteActiveTask(int taskId) {
    SendRequest(MSG_REQUEST_COMPLETEACTIVETASK{.taskId = taskId}, Delivery::Now);
}

void RequestGainDailyAward() {
    SendRequest(MSG_REQUEST_GAINDAILYAWARD{});
}

// Battle-task ids are 16 bits wide where active-task ids are int. An int passed in is reduced at
// the call, so 65537 would be sent as task 1.
void RequestGainbattletaskaward(uint16_t taskId) {
    SendRequest(MSG_REQUEST_GAINBATTLETASKAWARD{.taskId = taskId});
}

void RequestGainOnlineAward() {
    SendRequest(MSG_REQUEST_GAINONLINEAWARD{});
}

void RequestSpeedbattletask(uint16_t taskId) {
    SendRequest(MSG_REQUEST_SPEEDBATTLETASK{.taskId = taskId});
}

void RequestRefreshbattletask() {
    SendRequest(MSG_REQUEST_REFRESHBATTLETASK{});
}

void RequestDonateresourcetask(uint16_t taskId) {
    SendRequest(MSG_REQUEST_DONATERESOURCETASK{.taskId = taskId});
}

void RequestDonatesoldiertask(uint16_t taskId, std::span<const DonateSoldier> soldiers) {
    // Returns without sending or telling the caller when there is no task or nothing to give.
    // Three soldiers for task 0 are dropped just like an empty span for task 12.
    if (taskId == 0 || soldiers.empty()) return;
    MSG_REQUEST_DONATESOLDIERTASK request{.taskId = taskId};
    // The count comes from FillEntries, not from soldiers.size(), so one call settles both the
    // entries and their number. It has to run before SendRequest.
    request.count = FillEntries(request.soldiers, soldiers);
    SendRequest(request);
}

void RequestBattletaskguide() {
    SendRequest(MSG_REQUEST_BATTLETASKGUIDE{});
}

void RequestGoSendGetTask(int16_t tableVersion) {
    SendRequest(MSG_REQUEST_GOSENDGETTASK{.tableVersion = tableVersion});
}

// ---- Answers

namespace {

void RespAchievementInfo(const MSG_RESP_ACHIEVEMENTINFO& msg) {
    GetMainPlayer()->Server_RespAchievementInfo(msg);
}

void RespUpdateAchievementInfo(const MSG_RESP_UPDATEACHIEVEMENT& msg) {
    GetMainPlayer()->Server_RespUpdateAchievementInfo(msg);
}

void RespGainCashAward(const MSG_RESP_GAINCASHAWARD& msg) {
    // Hands over just the rewardBits field, not the message.
    GetMainPlayer()->SetCashReward(msg.rewardBits);
}

void RespActiveTaskInfo(const MSG_RESP_ACTIVETASKINFO& msg) {
    GetMainPlayer()->Server_RespActiveTaskInfo(msg);
}

void RespUpdateActiveTask(const MSG_RESP_UPDATEACTIVETASK& msg) {
    GetMainPlayer()->Server_RespUpdateActiveTask(msg);
}

void RespActiveTaskComment(const MSG_RESP_ACTIVETASKCOMMENT& msg) {
    GetMainPlayer()->Server_RespActiveTaskComment(msg);
}

void RespGainDailyAward(const MSG_RESP_GAINDAILYAWARD& msg) {
    GetMainPlayer()->Server_RespGainDailyAward(msg);
}

void RespExtBattletaskInfo(const MSG_RESP_EXTBATTLETASKINFO& msg) {
    // Reaches the frame directly; this handler passes nothing to the player object.
    RewardTaskFrame::Instance()->SetExtBattletaskInfo(msg);
}

void RespUpdateBattleTaskInfo(const MSG_RESP_UPDATEBATTLETASK& msg) {
    RewardTaskFrame::Instance()->UpdateBattleTaskInfo(msg);
}

void RespGainOnlineAward(const MSG_RESP_GAINONLINEAWARD& msg) {
    GetMainPlayer()->Server_RespGainOnlineAward(msg);
}

void RespRemainTimeTaskAward(const MSG_RESP_REMAINTIMETASKAWARD& msg) {
    RewardTaskFrame::Instance()->RemainTimeTaskAward(msg);
}

void RespDonateSoldierTask(const MSG_RESP_DONATESOLDIERTASK& msg) {
    GetMainPlayer()->DonateSoldierTask(msg);
}

constexpr MsgHandlerEntry kRows[] = {
    Row<RespAchievementInfo>(), Row<RespUpdateAchievementInfo>(), Row<RespGainCashAward>(),
    Row<RespActiveTaskInfo>(),  Row<RespUpdateActiveTask>(),      Row<RespActiveTaskComment>(),
    Row<RespGainDailyAward>(),  Row<RespExtBattletaskInfo>(),     Row<RespUpdateBattleTaskInfo>(),
    Row<RespGainOnlineAward>(), Row<RespRemainTimeTaskAward>(),   Row<RespDonateSoldierTask>(),
};

}  // namespace

const HandlerRows kTaskAnswers = kRows;
