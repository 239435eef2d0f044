// The sand-table controller.
#pragma once

#include <cstdint>
#include <map>

#include "Model/UpdatePlayerType.h"
#include "Net/Messages/Fwd.h"
#include "Net/Messages/SandTable.h"

class PuzzlePlayer {
public:
    // Null when it has not been used yet.
    static PuzzlePlayer* Existing();
    static void Release();

    void Update(float dt);
    void ResetAll();
    // The hero team changed on the server.
    void SetHeroLineup();
    void OnEnterForeground();
    void OnEnterBackground();
    void OnExit();

    void UpdatePlayerData(E_UpdatePlayerType changed);
    void Server_RespSandTablePvpField(const MSG_RESP_SANDTABLEPVPFIELD& msg);
    void Server_RespCollectPvpField(const MSG_RESP_COLLECTPVPFIELD& msg);
    void Server_RespSandTableOwnerInfo(const MSG_RESP_SANDTABLEOWNERINFO& msg);
    void Server_RespFinishPvpField(const MSG_RESP_FINISHPVPFIELD& msg);
    void Server_RespUpdateSandTableeSsence(const MSG_RESP_UPDATESANDTABLEESSENCE& msg);
    void Server_RespSandTableInfo(const MSG_RESP_SP_INFO& msg);
    void Server_RespSandTableBuildInfo(const MSG_RESP_SANDTABLEBUILDINFO& msg);
    void Server_RespSandTableEvent(const MSG_RESP_SANDTABLEVENT& msg);
    void Server_RespSandTableEctype(const MSG_RESP_SANDTABLEECTYPE& msg);
    void Server_RespSandTableBattleResult(const MSG_RESP_SAND_TABLE_BATTLE_RESULT& msg);
    void Server_RespGainRes(const MSG_RESP_GAINSANDTABLEBUILDRES& msg);
    void Server_RespUpgradeResBuild(const MSG_RESP_UPGRADESANDTABLERESBUILD& msg);
    void Server_RespGetSandTableEvent(const MSG_RESP_GETCURRENTEVENT& msg);
    void Server_RespUpdateSandTableOwnerInfo(const MSG_RESP_UPDATESANDTABLEOWNERINFO& msg);
    void Server_RespInitAdvancedEvent(const MSG_RESP_SANDTABLEADVANCEDEVENT& msg);
    void Server_RespEventTrigger(const MSG_RESP_SANDTABLEADVANCEDEVENT_TRIGGER& msg);
    void Server_RespUpdateChestInfo(const MSG_RESP_UPDATECHESTINFO& msg);
    void Server_RespUpdateAdvancedEvent(const MSG_RESP_UPDATEADVANCEDEVENT& msg);
    void Server_RespUpdateShopInfo(const MSG_RESP_UPDATERANDOMSHOPINFO& msg);
    void Server_RespChestOpen(const MSG_RESP_CHESTOPEN& msg);
    void Server_RespAttackBossNum(const MSG_RESP_ADDATTACKBOSSNUM& msg);
    void Server_RespUpdateBossInfo(const MSG_RESP_UPDATESANDTABLEBOSSINFO& msg);
    void Server_RespBossInviteFirend(const MSG_RESP_SANDTABLEBOSSATTACKFRIENDINFO& msg);
    // Keeps the friend's line-up, replacing an older one, and shows it while the boss screen is up.
    void Server_RespBossFriendLineUp(const MSG_RESP_SANDTABLEINVITEFRIENDLINEUPINFO& msg);
    // The line-up last received for this friend, or null.
    const MSG_RESP_SANDTABLEINVITEFRIENDLINEUPINFO* GetFrdLine(int64_t friendId) const;
    void Server_RespSandShopInfo(const MSG_RESP_SANDSHOPINFO& msg);
    // One free attack on the world boss with this friend's line-up is used, and the friend rests.
    void ConfirmAttackBoss(int64_t friendId);
    void ReplaceOldChest(bool replace);
    void ResetDailyPurchases();
    // The last description of that owner of a held field; null when none has come.
    const MSG_RESP_SANDTABLEOWNERINFO* GetSandTableOwnerInfo(int64_t userId) const;
    bool WasEverOpened() const;
    uint8_t GetLevel() const;
    uint32_t GetExp() const;
    int GetSP() const;
    int GetSPBuyTimes() const;

private:
    // The held-field screen shows the owner anew, when it shows a field of theirs.
    void _refreshOwnerScreen(int64_t ownerId);

    std::map<int64_t, MSG_RESP_SANDTABLEOWNERINFO> m_mapOwnerInfo;
    std::map<int64_t, MSG_RESP_SANDTABLEINVITEFRIENDLINEUPINFO> m_friendLines;  // by user id
};

PuzzlePlayer* GetPuzzlePlayer();
