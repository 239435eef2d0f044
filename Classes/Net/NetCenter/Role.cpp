/*
 * Sends the requests about the player's own role and applies the server's answers to the model and
 * the open windows. Requests do not touch the model: a new name or balance takes effect when its
 * answer arrives. The model is set before the windows are refreshed, since several refresh calls
 * carry no value. kRows connects the handlers, including RespRoleInfo from RoleInfo.cpp.
 */
#include "Net/NetCenter/Role.h"

#include "App/CmdMgr.h"
#include "App/Format.h"
#include "Data/Records/Reward.h"
#include "Model/Player.h"
#include "Model/UpdatePlayerType.h"
#include "Net/HandlerTable.h"
#include "Net/Messages/ItemRules.h"
#include "Net/Messages/Role.h"
#include "Net/NetCenter/Request.h"
#include "Net/NetCenter/RoleInfo.h"
#include "SandTable/PuzzlePlayer.h"
#include "UI/City/BagFrame.h"
#include "UI/City/BuyBuffFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Guild/MyConsortiaFrame.h"
#include "UI/Hero/HeroClipFrame.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UI/Social/NobilityFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/CreateRoleFrame.h"
#include "UIKit/MsgInfoFrame.h"

void RequestCreateRole(std::string_view name) {
    SendRequest(MSG_REQUEST_CREATEROLE{.userId = OwnUserId(), .name = name});
}

void RequesUpdateGuide(int stepBits) {
    SendRequest(MSG_REQUEST_UPDATEGUIDE{.stepBits = stepBits});
    // The notice goes out at once, without waiting for the server to confirm the save; stepBits 5
    // is reported as fb_content_id:5.
    NC::Notify(NC::Cmd::GuideProgress, Format("fb_content_id:%d", stepBits));
}

void RequesUpdateGuideSub(int guideBits) {
    SendRequest(MSG_REQUEST_UPDATEGUIDESUB{.guideBits = guideBits});
}

void RequestRefuseGiftFlag(int8_t refuse) {
    SendRequest(MSG_REQUEST_REFUSEGIFTFLAG{.refuse = refuse});
}

void RequestGainVipAward() {
    SendRequest(MSG_REQUEST_GAINVIPAWARD{});
}

void RequestGainNobilityAward() {
    SendRequest(MSG_REQUEST_GAINNOBILITYAWARD{});
}

void RequestUpdateNotifyConfig(uint64_t flags) {
    SendRequest(MSG_REQUEST_UPDATENOTIFYCONFIG{.flags = flags});
}

void RequestChangeName(std::string_view name) {
    SendRequest(MSG_REQUEST_CHANGENAME{.userId = OwnUserId(), .name = name, .itemId = kRenameItemId});
}

void RequestHalvexCash() {
    // Without a positive user id there is no account to ask about, so the call does nothing.
    if (OwnUserId() > 0) SendRequest(MSG_REQUEST_HALVEXCASH{.userId = OwnUserId()});
}

// ---- Answers

namespace {

constexpr TextId kNameRefused = 71;
constexpr TextId kNameTaken = 552;
constexpr TextId kNameTooLong = 553;
constexpr TextId kRenamed = 34442;
constexpr int kSessionExpired = -1;
constexpr int kBuffOfferOnly = 1;  // the buff shop's offer, where the wealth is

// Takes the new name, or tells the player why the server did not.
bool acceptName(NameResult result, const std::string& name) {
    // Only Accepted touches the model and the name shown in the main window. A result without a
    // case of its own gets the general refusal text, and every refusal returns false so that the
    // caller stops there.
    switch (result) {
        case NameResult::Accepted:
            GetMainPlayer()->SetName(name);
            GameFrame::Instance()->SetPlayerName(name);
            return true;
        case NameResult::Taken: Toast(kNameTaken); break;
        case NameResult::TooLong: Toast(kNameTooLong); break;
        default: Toast(kNameRefused);
    }
    return false;
}

void updateHeroClips(int amount) {
    GetMainPlayer()->SetHeroClip(amount);
    // The hero clip window is refreshed only while shown, the guild window whenever it exists.
    if (IsShown(g_pHeroClipFrame)) g_pHeroClipFrame->UpdateHeroClip();
    if (g_pMyConsortiaFrame) g_pMyConsortiaFrame->UpdateHeroClip();
}

// The player's own guild wealth: the model tells the caravan; the donation page and the buff shop show it too.
void updateGuildMoney(int amount) {
    GetMainPlayer()->SetGuildMoney(amount);
    if (g_pMyConsortiaFrame) g_pMyConsortiaFrame->UpdateHeroClip();
    if (IsShown(g_pBuyBuffFrame)) g_pBuyBuffFrame->Refresh(kBuffOfferOnly);
}

// The message carries the new total, and the gain is worked out from the old one: 100 held and 120
// received gives 20, while 80 received gives -20.
void updateGuildPoints(int points) {
    Player* player = GetMainPlayer();
    // Must be computed before SetConsortiaPoint, or the gain would come out as zero. The
    // subtraction is done in 64 bits so that it cannot overflow.
    const auto gained = static_cast<int>(int64_t{points} - player->GetConsortiaPoint());
    player->SetConsortiaPoint(points);
    player->ModifyCurrConsortiaPoint(gained);
}

void RespCreateRole(const MSG_RESP_CREATEROLE& msg) {
    if (!acceptName(msg.result, msg.name.str())) return;
    CreateRoleFrame::Instance()->Named();
}

// Sorts a balance by currency kind. There is no default case, so an unknown kind changes nothing.
void RespUpdateMoney(const MSG_RESP_UPDATEMONEY& msg) {
    Player* player = GetMainPlayer();
    const int value = msg.value;
    switch (msg.kind) {
        case Currency::Money: return player->UpdateMoney(value);
        case Currency::Honor: return player->SetHonorPoint(value);
        case Currency::Crystal: return player->UpdateCrystal(value);
        case Currency::Credit: return player->SetCredit(value);
        case Currency::BattlePower: return player->SetBattlePower(value);
        case Currency::HeroClip: return updateHeroClips(value);
        case Currency::GuildMoney: return updateGuildMoney(value);
        case Currency::MeritWealth: return player->SetMeritWealth(value);
        // The puzzle player is told which value changed but not the amount, so the main player has
        // to be set first. Red essence follows the same order.
        case Currency::BlueEssence:
            player->SetBlueEssence(value);
            return GetPuzzlePlayer()->UpdatePlayerData(E_UpdatePlayerType::BlueEssence);
        case Currency::ConsumptionScore: return player->SetConsumptiveScore(value);
        case Currency::RedEssence:
            player->SetRedEssence(value);
            return GetPuzzlePlayer()->UpdatePlayerData(E_UpdatePlayerType::RedEssence);
        case Currency::GuildPoints: return updateGuildPoints(value);
        case Currency::SteelClip: return player->SetSteelClip(value);
        case Currency::EquipClip: return player->SetEquipClip(value);
        case Currency::CurrentBattlePower: return player->SetCurrentBattlePower(value);
        case Currency::RainbowStone: return player->SetRainbowStone(value);
    }
}

// What it brings arrives in messages of its own.
void RespGainVipAward(const MSG_RESP_GAINVIPAWARD&) {}

// A title's award, once taken, shows what it gave: its gems, honour and hero shards.
void RevealNobilityAward(const T_NobilityInfo& title) {
    constexpr uint16_t kGemsItem = 3001;
    std::vector<ItemInfo> items;
    // The item count is 16 bits wide, so gems are listed only from 1 to 65535; a larger amount is
    // left out instead of being cut to a wrong number.
    if (title.Cash > 0 && title.Cash <= UINT16_MAX) items.push_back({kGemsItem, static_cast<uint16_t>(title.Cash)});
    std::vector<ResInfo> resources;
    // Amounts of zero are skipped, so a title with honour 50 and no shards lists one resource.
    for (const auto& [kind, amount] :
         {std::pair{GiftContent::Honor, title.Honor}, {GiftContent::HeroClips, title.Shard}})
        if (amount > 0) resources.push_back({.kind = static_cast<int16_t>(kind), .reserved = 0, .amount = amount});
    // The window opens even when both lists are empty.
    GetRewardFrame::Instance()->GoShowGiven(items, resources,
                                            IsShown(NobilityFrame::m_pThis) ? NobilityFrame::m_pThis : nullptr);
}

void RespGainNobilityAward(const MSG_RESP_GAINNOBILITYAWARD& msg) {
    Player& player = *GetMainPlayer();
    // Compared before the setter below overwrites the old state. The award is shown only on the
    // change to 1; a player whose role record already said 1 at login is not shown it again.
    const bool newlyTaken = player.GetNobilityGainAward() != 1 && msg.taken == 1;
    player.SetNobilityGainAward(msg.taken);
    if (const T_NobilityInfo* title = player.GetNobilibyInfo(); newlyTaken && title) RevealNobilityAward(*title);
}

void RespPresentationNotify(const MSG_RESP_PRESENTATIONNOTIFY& msg) {
    GetMainPlayer()->Server_RespPresentationNotify(msg);
}

void RespInitdailyData(const MSG_RESP_INITDAILYDATA& msg) {
    GetMainPlayer()->Server_RespInitdailyData(msg);
}

void RespUpdateNotifyConfig(const MSG_RESP_UPDATENOTIFYCONFIG& msg) {
    GetMainPlayer()->SetNotifyConfig(msg.flags);
}

void RespChangeName(const MSG_RESP_CHANGENAME& msg) {
    if (!acceptName(msg.result, msg.name.str())) return;
    BagFrame::Instance()->updateShow();
    Toast(kRenamed);
}

void RespHalvexCash(const MSG_RESP_HALVEXCASH& msg) {
    // An answer for another user id must not overwrite this player's balance.
    if (msg.userId != OwnUserId()) return;
    // An expired session says nothing of the gems, which stay as they were.
    if (msg.credit == kSessionExpired) return AlertFrame::Instance()->Show(E_AlertType::SessionExpired);
    // In the regional edition this replaces the -2 that applyCity stores at login.
    GetMainPlayer()->SetCredit(msg.credit);
}

void RespBanRole(const MSG_RESP_BANROLE& msg) {
    GetMainPlayer()->SetBanRecord(msg);
}

// RespGainVipAward has an empty body and still holds a row.
constexpr MsgHandlerEntry kRows[] = {
    Row<RespRoleInfo>(),          Row<RespCreateRole>(),
    Row<RespUpdateMoney>(),       Row<RespGainVipAward>(),
    Row<RespGainNobilityAward>(), Row<RespPresentationNotify>(),
    Row<RespInitdailyData>(),     Row<RespUpdateNotifyConfig>(),
    Row<RespChangeName>(),        Row<RespHalvexCash>(),
    Row<RespBanRole>(),
};

}  // namespace

const HandlerRows kRoleAnswers = kRows;
