// Requests. The sand table.
#pragma once

#include <cstdint>

// Declares the senders for sand-table requests. They take plain ids, flags and counts and return
// nothing, so a caller learns no outcome from the call itself.
void RequestCleanSandMonster();
void RequestSandTablePvpField(int8_t afterLevelUp);
void RequestCollectPvpField(int64_t holderId);
void RequestSandTablePlayer(int64_t opponentId);
void RequestAddSpNum();
void RequestBackToStartPoint();
void RequestGainSandTableBuildRes(int cellId);
void RequestSandTableBattle(int monster);
void RequestSandTableBattleSnatch();
void RequestGetSandTableEvent();
// steps is unsigned, so a negative int passed here wraps: -1 arrives as 4294967295.
void RequestMovePlotPoint(int cellId, uint32_t steps);
void RequestUpgradeSandTableBuilding(int cellId);
void RequestSandTableOwnerInfo(int cellId);
void RequestAdvancedEventTrigger(uint8_t kind, int cellId);
void RequestChestOpen(int box);
void RequestRandomShopBuyItem(int slot);
void RequestSandTableBossHp(int hp);
void RequestBossInviteFriend();
void RequestSTBossAttack(uint8_t mode, int64_t friendId);
void RequestBossFriendLineUp(int64_t friendId);
void RequestSandTableInfo(uint16_t bossDataVersion);
void RequestSandShopInfo();
