/*
 * Tracks the stars won in each dungeon and how many dungeons of each chapter are passed, and
 * decides from them what is open. Battle results and the server's list both go through Note, which
 * keeps the two maps in step. The unlock checks compare the recorded stars with the needs in the
 * static data.
 */
#include <algorithm>

#include "App/Format.h"
#include "Data/Records/Dungeon.h"
#include "Data/StaticDB.h"
#include "Model/PlayerBase.h"
#include "Net/Messages/Dungeon.h"
#include "UI/Battle/DungenMainFrame.h"

namespace {

// A chapter counts a dungeon as passed from the first time it holds a star, whichever answer tells of it first: the
// battle's result, or the server's list of what was passed. A lost battle may have entered it with none.
void Note(std::map<uint16_t, int>& stars, std::map<uint16_t, int>& passed, const T_DungenInfo& dungeon, int now) {
    int& held = stars[dungeon.ID];
    // Going from 0 to 2 stars adds one to the chapter, while going from 2 to 3 adds nothing. The
    // old value has to be tested before it is overwritten.
    if (held <= 0 && now > 0) ++passed[dungeon.KindID];
    held = now;
}

}  // namespace

int PlayerBase::GetDungensStar(uint16_t dungeonId) const {
    // No record gives -1, which differs from 0 for a dungeon entered without a star. A need of 0
    // stars is therefore met only once a record exists.
    const auto found = m_dungeonStars.find(dungeonId);
    return found == m_dungeonStars.end() ? -1 : found->second;
}

void PlayerBase::SetDungensStar(uint16_t dungeonId, uint8_t stars) {
    const T_DungenInfo* dungeon = StaticDB::Instance()->GetDungenInfo(dungeonId);
    if (dungeonId == 0 || !dungeon) return;
    // Keeps the best result: 1 star after an earlier 3 leaves 3.
    Note(m_dungeonStars, m_dungeonsPassed, *dungeon, std::max<int>(m_dungeonStars[dungeonId], stars));
}

int PlayerBase::GetDungensStarSum() const {
    int sum = 0;
    for (const auto& [id, stars] : m_dungeonStars) sum += id != 0 ? stars : 0;
    return sum;
}

int PlayerBase::GetPassDungensNum(uint16_t chapter) const {
    const auto found = m_dungeonsPassed.find(chapter);
    return found == m_dungeonsPassed.end() ? 0 : found->second;
}

int PlayerBase::GetPassDungensNumAll(int difficulty) const {
    int sum = 0;
    for (const auto& [id, passed] : m_dungeonsPassed) {
        const T_DungenGroup* chapter = StaticDB::Instance()->GetDungenGroup(id);
        if (chapter && chapter->Group == difficulty) sum += passed;
    }
    return sum;
}

bool PlayerBase::IsCanAtkDungens(uint16_t dungeonId) const {
    const T_DungenInfo* dungeon = StaticDB::Instance()->GetDungenInfo(dungeonId);
    const auto isMet = [this](const auto& need) { return GetDungensStar(need.first) >= need.second; };
    // Either all needs in LimitID or a single one in LimitID1 will do. An empty LimitID counts as
    // met, so such a dungeon is open; an empty LimitID1 opens nothing.
    return dungeon && (std::ranges::all_of(dungeon->LimitID, isMet) || std::ranges::any_of(dungeon->LimitID1, isMet));
}

bool PlayerBase::IsUnLockDungens(uint16_t chapter) const {
    const T_DungenGroup* group = StaticDB::Instance()->GetDungenGroup(chapter);
    // A chapter opens with its first dungeon; an unknown or empty one stays closed.
    return group && !group->Dungens.empty() && IsCanAtkDungens(group->Dungens.front().ID);
}

void PlayerBase::_initDungens() {
    m_dungeonStars.clear();
    m_dungeonsPassed.clear();
}

std::string PlayerBase::GetDefensiveBattleName(int battleId) const {
    constexpr TextId kLevelAndWave{34174};
    const T_DefensiveBattleInfo* level =
        StaticDB::Instance()->GetDefensiveBattleInfoByBattleID(static_cast<uint16_t>(battleId));
    // The wave is counted from 1 within its level: battle 13 of a level that begins at 11 is wave
    // 3.
    return level ? Format(GetTextInfo(kLevelAndWave), level->LevelName, battleId - level->BeginID + 1) : "";
}

void PlayerBase::Server_RespPassDungens(const MSG_RESP_PASSECTYPE& msg) {
    for (const PassedDungeon& passed : Received(msg, msg.dungeons, msg.count)) {
        // The server's number is taken as it stands, without the comparison with the earlier best
        // that SetDungensStar makes.
        if (const T_DungenInfo* dungeon = StaticDB::Instance()->GetDungenInfo(passed.id))
            Note(m_dungeonStars, m_dungeonsPassed, *dungeon, passed.stars);
    }
}

void PlayerBase::Server_RespAddEctypeNum(const MSG_RESP_ADDECTYPENUM& msg) {
    SetEctypeRefreshTime(msg.refreshSeconds);
    SetEctypeNum(msg.attempts);
    DungenMainFrame::Instance()->Update(0);
}
