/*
 * Turns one role record into game state, either the player's own or that of a city being visited
 * or attacked. RespRoleInfo picks the branch by user id. The own record is spread over the models
 * and windows in a fixed order, with finishLogin in the middle marking the player as logged in.
 * Another player's record fills the ChoosePlayer city and then, as a rule, switches the game to a
 * visit or a battle. Both branches share applyProgress and applyStanding through PlayerBase.
 */
#include "Net/NetCenter/RoleInfo.h"

#include <algorithm>

#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/PlatformImpl.h"
#include "App/UserLocalData.h"
#include "Battle/Presentation/GameAIManager.h"
#include "Battle/SceneBattleInterface.h"
#include "Data/Records/Territory.h"
#include "Data/StaticDB.h"
#include "Guide/StepManager.h"
#include "Model/CItemMgr.h"
#include "Model/ChoosePlayer.h"
#include "Model/Player.h"
#include "Net/Messages/Role.h"
#include "Net/NetMessage.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/BattleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/Battle/TeamDefendFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UIKit/AlertFrame.h"

namespace {

using Role = MSG_DBSERVER_ROLEINFO;

constexpr int kCreditNotYetKnown = -2;  // the regional edition asks its platform for the balance
constexpr int kDailyRacingAttempts = 5;
constexpr float kPlunderScaleUnit = 10000.0f;

void applyProgress(PlayerBase& view, const Role& role) {
    view.SetMoney(role.money);
    view.SetHonorPoint(role.honor);
    view.SetCrystal(role.crystal);
    view.SetExp(role.exp);
    view.SetMutetime(role.muteTime);
    view.SetLogoutTime(role.logoutTime);
}

void applyStanding(PlayerBase& view, const Role& role) {
    // The record counts levels from zero, so levelIndex 0 is level 1.
    view.SetLevel(role.levelIndex + 1);
    view.SetBattlePower(role.battlePower);
    view.SetBuildingQueueMax(role.buildQueueMax);
    view.SetHalvexRefuseGift(role.refuseGift);
}

void applyCity(Player& player, const Role& role) {
    player.SetName(role.name.str());
    PlatformImpl::getInstance()->AdxChannelInfo(static_cast<int>(role.userId), g_GameID);
    // The -2 stored here is distinct from the -1 that RespHalvexCash in Role.cpp takes as an
    // expired session.
    player.SetCredit(IsHalvexVersion() ? kCreditNotYetKnown : role.credit);
    player.SetRainbowStone(role.rainbowStone);
    applyProgress(player, role);
    player.SetServerTimeLong(role.serverTimeLong);
    player.SetServerTimeShort(role.serverTimeShort);
    applyStanding(player, role);
    player.SetCurrentBattlePower(role.currentBattlePower);
    player.SetProtectEndTime(role.protectionSeconds);
    player.SetDeathSoldierCount(role.deadSoldiers);
    player.SetHeroClip(role.heroClips);
    player.SetEctypeRefreshTime(role.dungeonRefreshSeconds);
    player.SetEctypeNum(role.dungeonAttempts);
    player.SetConsortiaPoint(role.guildPoints);
    player.SetSteelClip(role.steelClips);
    player.SetEquipClip(role.equipClips);
}

void applyAllowances(Player& player, const Role& role) {
    player.SetUnlockedHeroGridNum(role.unlockedHeroSlots);
    player.SetSpareRoleValues(role.spareValue, role.spareValue2);
    player.SetOptionBits(role.optionBits);
    player.SetHeroRecruitHonorNum(role.recruitHonor);
    player.SetCashReward(role.cashReward);
    // The record counts attempts used, the model is given attempts left: 2 used gives 3.
    player.SetRacingNum(kDailyRacingAttempts - role.racingUsed);
    player.SetGuildMoney(role.guildMoney);
    player.SetShopStauts(role.shopStatus);
    player.SetGiftsAcceptedToday(role.giftsAcceptedToday);
    player.SetFreeRacingRefreshes(role.freeRacingRefreshes);
    player.SetGoodsMailCount(role.goodsMailCount);
    player.SetMonthCardOverTime(role.monthCardEnd);
    player.SetMonthLastClaimTime(role.monthCardLastClaim);
    player.SetNotifyConfig(role.notifyConfig);
    player.SetJewelryGridNum(role.jewelrySlots);
    player.SetServerTimeDiff(role.timeZoneHours);
    player.SetLastFreeRecruitTime(role.lastFreeRecruitTime);
    player.SetLeagueLevel(role.leagueLevel);
    player.SetLeagueAttempts(role.leagueAttempts);
    player.SetLeagueHonor(role.leagueHonor);
    player.SetNobilityGainAward(role.nobilityAwardTaken);
    player.SetDailyLogin(role.loginDays, role.dailyAwardState);
}

void applyEdition(Player& player, const Role& role) {
    // Assigned in both editions, so a flag left by an earlier login is cleared. The online award
    // below is for the regional edition only.
    g_bHalvexVip = IsHalvexVersion() && role.messengerVip != 0;
    if (!IsHalvexVersion()) return;
    player.SetOnlineAward(role.onlineAwardStage, role.onlineAwardState, role.onlineSeconds);
    player.ReflashOnlineAward();
}

void applyTeamwork(Player& player, const Role& role) {
    for (size_t i = 0; i < std::size(role.guildBuffIds); ++i) {
        // An id of 0 is an empty slot. It is skipped rather than ending the loop, so ids 4, 0, 7
        // still set the counts for 4 and 7, each from its own index.
        if (role.guildBuffIds[i] != 0) player.SetConsortiaBufNum(role.guildBuffIds[i], role.guildBuffCounts[i]);
    }
    TeamDefendFrame* teamDefend = TeamDefendFrame::Instance();
    teamDefend->SetTeamDefendLevelUp(role.teamDefendUpgrading, role.teamDefendUpgradeSeconds);
    for (const TeamDefendLevel& entry : role.teamDefendLevels)
        teamDefend->SetTeamDefendLevel(entry.baseId, entry.level);
}

// Runs after the basic values are in place but before the item, long-term and territory steps, so
// the window reset here comes ahead of them. Those steps refresh the world chat and regression
// displays themselves.
void finishLogin(Player& player, const Role& role) {
    GameLogic::Instance()->RegisterLoad(E_LoadSetup::End);
    player.SetLogined(true);
    GameFrame::Instance()->ResetAll();
    StepManager::Instance()->SetStep(role.guideStep);
    StepManager::Instance()->SetGuideSub(role.guideSub);
    // A value above zero is played as if the server had just sent the notice, through the same
    // method that RespPresentationNotify uses. Stamped gives the message its head.
    if (role.presentationValue > 0) {
        player.Server_RespPresentationNotify(
            Stamped(MSG_RESP_PRESENTATIONNOTIFY{.kind = role.presentationKind, .value = role.presentationValue}));
    }
    g_WeakNetSwitch = role.weakNetAllowed != 0;
    UserLocalData::Instance()->LoadUserLocalData(E_UserLocalDataType::HomeLayout);
}

void applyItemsAndChat(Player& player, const Role& role) {
    CItemMgr* items = CItemMgr::Instance();
    items->RespItemUseLimit(role.itemUseLimit);
    items->SetItemShopRefreshCreditNum(PROPS_SHOP_TYPE::Item, role.itemShopRefreshes);
    items->RespItemUseTimes(role.itemUseTimes);
    items->SetUnlockedItemGridNum(role.unlockedBagSlots);
    player.SetMeritWealth(role.meritWealth);
    player.SetHeroRefreshTalentId(role.rolledTalentIds);
    player.SetBlueEssence(role.blueEssence);
    player.SetRedEssence(role.redEssence);
    player.SetConsumptiveScore(role.consumptionScore);
    player.SetWorldChatFreeNum(role.freeWorldChats);
    player.SetWorldChatCashNum(role.paidWorldChats);
    ChatFrame::Instance()->updateWorldChat();
}

void applyLongTermProgress(Player& player, const Role& role) {
    player.SetDungenBuyCount(role.dungeonAttemptsBought);
    // Takes the ids up to the first 0: 5, 8, 0, 0 passes 5 and 8, a leading 0 passes none, and an
    // array without a 0 passes whole.
    player.SetHallow({role.hallowIds, std::ranges::find(role.hallowIds, 0)});
    player.SetHeroShrineLevel(role.shrineLevel);
    player.SetHeroShrinePower(role.shrinePower);
    player.SetLeavedDay(role.daysAway);
    GameFrame::Instance()->UpdateRegressionCanvasVisible();
    player.SetTotalChargeCredit(role.totalCharged);
    player.SetVipSandTimes(role.vipSandTimes);
    player.SetVipRobTimes(role.vipRobTimes);
}

void applyTerritory(Player& player, const Role& role) {
    const T_FortifiedConfig* config = StaticDB::Instance()->GetFortifiedConfig();
    player.SetTerrirotyRewardFlag(role.territoryRewardFlags);
    player.SetJvdianScore(role.territoryScore);
    player.SetJvdianKill(role.territoryKills);
    player.SetJvdianBattleSP(role.territoryStamina);
    // The offset is widened to 64 bits before sta_rec is added: 1000 and 600 give 1600. Without a
    // config the offset stands alone.
    player.SetJvdianSpRefreshEndTime(int64_t{role.staminaRefreshOffset} + (config ? config->sta_rec : 0));
    player.SetManualReliveTimes(role.manualRevives);
    player.SetJvdianSpSupplyTimes(role.staminaSupplies);
}

void applyOwnRole(Player& player, const Role& role) {
    // A blocked account goes back to the login state before anything is applied, so the player
    // takes no value from this record and is not marked as logged in.
    if (role.blocked != 0) {
        AlertFrame::Instance()->Show(E_AlertType::AccountBanned);
        GameLogic::Instance()->SetGameState(E_Game_State::Login);
        return;
    }
    applyCity(player, role);
    applyAllowances(player, role);
    applyEdition(player, role);
    applyTeamwork(player, role);
    finishLogin(player, role);
    applyItemsAndChat(player, role);
    applyLongTermProgress(player, role);
    applyTerritory(player, role);
}

void beginAttack(const Role& role) {
    GameLogic* game = GameLogic::Instance();
    // g_BattleType must be set before the record arrives, since it alone picks the state. Anything
    // but a league or guild battle counts as an attack on a player, and just that case checks the
    // own buildings first.
    if (g_BattleType == E_BattleType::League) {
        game->SetGameState(E_Game_State::League);
    } else if (g_BattleType == E_BattleType::GuildBattle) {
        game->SetGameState(E_Game_State::GuildBattle);
    } else {
        GetMainPlayer()->CheckBuildingInfo();
        game->SetGameState(E_Game_State::AttackPlayer);
    }
    // Takes the raw scale, not the fraction that applyOtherRole stores in the city.
    SceneBattleInterface::Instance()->SetDefenderBattlePower(role.battlePower, role.plunderScale);
}

void applyOtherRole(ChoosePlayer& city, const Role& role) {
    city.SetUserId(role.userId);
    city.SetName(role.name.str());
    city.SetCredit(role.credit);
    applyProgress(city, role);
    applyStanding(city, role);
    // The record holds the scale in ten-thousandths, so 2500 becomes 0.25. The float divisor keeps
    // the fraction.
    city.SetPlunderSacle(role.plunderScale / kPlunderScaleUnit);
    city.SetHalvexFriendFlag(role.friendFlag);

    // The city is already filled at this point; when CheckIsBack is true, the state change and the
    // redraw below are skipped.
    if (InterludeFrame::Instance()->CheckIsBack()) return;
    InterludeFrame::Instance()->PlayEnd();
    if (city.IsAttackTarget()) {
        beginAttack(role);
    } else {
        GameLogic::Instance()->SetGameState(E_Game_State::Visit);
    }
    GameAIManager::Instance()->setCurrHome(&city);
    city.UpdateConsortiaBuilding();
    // Scene and map layer may each be absent. The map node is shown before the scene is shown
    // again.
    if (BattleScene* scene = SceneManager::GetInstance()->GetBattleScene()) {
        if (IMap* map = scene->GetMapLayer()) map->ShowMapNode();
        scene->Reshow();
    }
}

}  // namespace

void RespRoleInfo(const MSG_DBSERVER_ROLEINFO& role) {
    // The own id must be known before the record comes, since applyOwnRole does not set it;
    // otherwise the player's record would be taken for someone else's.
    if (role.userId == GetMainPlayer()->GetUserId()) {
        applyOwnRole(*GetMainPlayer(), role);
    } else {
        applyOtherRole(*GetChoosePlayer(), role);
    }
}
