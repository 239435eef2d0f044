/*
 * Joins the features' rows into one table at start-up and looks handlers up in it by message id.
 */
#include "Net/HandlerTable.h"

#include <algorithm>

namespace {

std::vector<MsgHandlerEntry> joinFeatures() {
    std::vector<MsgHandlerEntry> table;
    for (const HandlerRows rows :
         {kLoginAnswers,   kRoleAnswers,        kShopAnswers,       kChatAnswers,      kFriendAnswers,
          kMailAnswers,    kTaskAnswers,        kBuildingAnswers,   kSoldierAnswers,   kMagicAnswers,
          kHeroAnswers,    kEquipmentAnswers,   kRacingAnswers,     kDungeonAnswers,   kInstanceAnswers,
          kBattleAnswers,  kTeamDungeonAnswers, kTeamDefendAnswers, kBest3Answers,     kGuildAnswers,
          kFlameAnswers,   kGuildBattleAnswers, kTerritoryAnswers,  kSandTableAnswers, kItemAnswers,
          kActivityAnswers}) {
        table.insert(table.end(), rows.begin(), rows.end());
    }
    return table;
}

}  // namespace

// Filled during static initialization: the order between sources is not fixed, so the spans must
// be constant-initialized to be read here.
const std::vector<MsgHandlerEntry> g_MsgHandlerTable = joinFeatures();

const MsgHandlerEntry* FindMsgHandler(uint16_t id) {
    // A linear scan: for an id listed twice, the feature earlier in joinFeatures wins.
    const auto row = std::ranges::find(g_MsgHandlerTable, id, &MsgHandlerEntry::id);
    return row == g_MsgHandlerTable.end() ? nullptr : &*row;
}
