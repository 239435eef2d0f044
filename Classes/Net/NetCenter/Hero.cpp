/*
 * Sends the hero requests (drawing, upgrading, lineups, talents, posies, hallows and the shrine)
 * and distributes the answers. Most requests copy their arguments into a message, but some first
 * consult local state: the owned heroes for star materials, the team manager for a lineup, the
 * grid limit for an extension. Answers usually go to the main player; those about another user go
 * to the chosen player, lineups to the team manager and multiple melting to an open frame. Both
 * directions are tied together only by that shared state, as no request waits for its answer.
 */
#include "Net/NetCenter/Hero.h"

#include "Data/Records/Hero.h"
#include "Data/StaticDB.h"
#include "Model/CHeroTeamMgr.h"
#include "Model/ChoosePlayer.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Net/HandlerTable.h"
#include "Net/Messages/Hero.h"
#include "Net/NetCenter/HeroMaterials.h"
#include "Net/NetCenter/Request.h"
#include "UI/Hero/ComposeHeroPosyFrame.h"

namespace {

// Stamps the time of the last free draw when the request is made, without waiting for the answer.
// It uses the server's time, not the device clock, so the value can be compared with other server
// times. Other kinds of draw leave the stamp alone.
void noteDraw(uint8_t drawKind) {
    if (drawKind == kFreeHeroDraw) GetMainPlayer()->SetLastFreeRecruitTime(GetMainPlayer()->GetServerTimeLong());
}

// Chooses which owned heroes to spend on a star upgrade. Returns an empty list when the hero is
// not owned or has no static record, because NeedHero could not be read then.
std::vector<uint32_t> starMaterialsFor(uint32_t heroId) {
    const Hero* upgraded = GetMainPlayer()->GetHeroById(heroId);
    if (!upgraded || !upgraded->GetHeroInfo()) return {};
    std::vector<MaterialCandidate> owned;
    // Lists all owned heroes unfiltered, so the hero being upgraded is among them, as are those
    // that may not be consumed. Each candidate carries its own id, its base id and the consumable
    // flag.
    for (const auto& [id, hero] : GetMainPlayer()->GetHeroes())
        owned.push_back({id, hero->GetBaseID(), hero->CanBeConsumed()});
    // The choice is made by PickStarMaterials, which gets the upgraded hero's id and its NeedHero
    // value along with the candidates.
    return PickStarMaterials(heroId, upgraded->GetHeroInfo()->NeedHero, owned);
}

}  // namespace

void RequestHeroInfo() {
    SendRequest(MSG_REQUEST_HEROINFO{});
}

// The draw is noted first, so a free draw already counts as used when the request goes out.
// RequestCreateHeroEx does the same for its own message type.
void RequestCreateHero(uint8_t drawKind, uint8_t count) {
    noteDraw(drawKind);
    SendRequest(MSG_REQUEST_CREATEHERO{.drawKind = drawKind, .count = count});
}

void RequestSetHeroBase(int buildingId, int heroId) {
    SendRequest(MSG_REQUEST_SETHEROBASE{.buildingId = buildingId, .heroId = heroId});
}

// The caller chooses the materials here, whereas RequestUpgradeHeroStar picks them itself.
void RequestUpgradeHero(uint32_t heroId, std::span<const uint32_t> materialIds) {
    MSG_REQUEST_UPGRADEHERO request{.heroId = heroId};
    // Too many materials cancel the whole request instead of being cut to fit: if the array holds
    // 5 ids, 5 are sent, but 6 send nothing. No error is returned, so a caller should keep to the
    // limit.
    if (materialIds.size() > std::size(request.materialIds)) return;
    request.count = FillEntries(request.materialIds, materialIds);
    SendRequest(request);
}

// Takes no materials from the caller; they are worked out from the heroes owned at this moment. If
// none are found the request is still sent, with an empty list, and the decision is left to the
// server.
void RequestUpgradeHeroStar(int heroId) {
    MSG_REQUEST_UPGRADEHEROSTAR request{.heroId = heroId};
    request.count = FillEntries(request.materialIds, starMaterialsFor(heroId));
    SendRequest(request);
}

void RequestExchangeHeroChip(int kind) {
    SendRequest(MSG_REQUEST_EXCHANGEHEROCHIP{.kind = kind});
}

void RequestAddHeroGrid(int count) {
    // Once the unlocked grids reach the limit from the static settings, nothing is sent and no
    // answer comes. With a limit of 100, a player with 99 may still ask, while one with 100 may
    // not.
    if (GetMainPlayer()->GetUnlockedHeroGridNum() >= StaticDB::Instance()->GetHeroSettings().MaxChargeHeroNum) return;
    SendRequest(MSG_REQUEST_ADDHEROGRID{.count = static_cast<uint8_t>(count)});
}

void RequestReviveHero(uint32_t heroId) {
    SendRequest(MSG_REQUEST_REVIVEHERO{.heroId = heroId});
}

// Shares its message type with RequestReplaceHeroTalent. Here replace and slot are left at their
// initial values, and only the hero is given.
void RequestRefreshHeroTalent(uint32_t heroId) {
    SendRequest(MSG_REQUEST_REFRESHHEROTALENT{.heroId = heroId});
}

// Sets replace to 1 to turn the refresh message into a replacement for the given slot. It is also
// the only request in this file that passes its own delivery mode, NowForced, instead of relying
// on SendRequest's default. Slot is sent as one byte.
void RequestReplaceHeroTalent(uint32_t heroId, int slot) {
    SendRequest(MSG_REQUEST_REFRESHHEROTALENT{.replace = 1, .heroId = heroId, .slot = static_cast<uint8_t>(slot)},
                Delivery::NowForced);
}

// Sends a lineup that the caller has already filled in, exactly as given; the overload below
// builds one from the stored team.
void RequestSetHeroLineup(const MSG_REQUEST_SETHEROLINEUP& request) {
    SendRequest(request);
}

// Turns the team manager's stored cells into a list of occupied places. Cells {0, 7, 0, 12} become
// the entries hero 7 in cell 1 and hero 12 in cell 3, with count 2.
void RequestSetHeroLineup(uint32_t team) {
    const std::vector<int>* cells = CHeroTeamMgr::Instance()->GetHeroTeamInfo(static_cast<int>(team));
    // An unknown team sends nothing at all, whereas a known team with only empty cells still sends
    // a lineup with no entries.
    if (!cells) return;
    std::vector<HeroLineupEntry> entries;
    for (size_t cell = 0; cell < cells->size(); ++cell) {
        const int heroId = (*cells)[cell];
        // Hero id 0 marks an empty cell and is skipped. The cell index is stored with each hero
        // because the list has no gaps, so an entry's position no longer tells its place. Both
        // values travel as one byte and must not exceed 255.
        if (heroId != 0)
            entries.push_back({.heroId = static_cast<uint8_t>(heroId), .cell = static_cast<uint8_t>(cell)});
    }
    MSG_REQUEST_SETHEROLINEUP request{.team = static_cast<uint8_t>(team)};
    request.count = FillEntries(request.entries, entries);
    SendRequest(request);
}

void RequestInlayHeroPosy(int mode, int heroId, int posyId, int slot) {
    SendRequest(MSG_REQUEST_INLAYHEROPOSY{.mode = mode, .heroId = heroId, .posyId = posyId, .slot = slot});
}

void RequestComposeHeroPosy(int posyId) {
    SendRequest(MSG_REQUEST_COMPOSEHEROPOSY{.posyId = static_cast<uint16_t>(posyId)});
}

void RequestUpgradePosy(int heroId, uint8_t useGems) {
    SendRequest(MSG_REQUEST_UPGRADEPOSY{.heroId = heroId, .useGems = useGems});
}

// Both posy ids are cut to 16 bits, so they must lie in 0 to 65535.
void RequestMeltingHeroPosy(int firstPosyId, int secondPosyId) {
    SendRequest(MSG_REQUEST_MELTINGHEROPOSY{.firstPosyId = static_cast<uint16_t>(firstPosyId),
                                            .secondPosyId = static_cast<uint16_t>(secondPosyId)});
}

void RequestCreateHeroEx(uint8_t drawKind, uint8_t count) {
    noteDraw(drawKind);
    SendRequest(MSG_REQUEST_CREATEHEROEX{.drawKind = drawKind, .count = count});
}

void RequestExchangeHeroChipEx(int kind) {
    SendRequest(MSG_REQUEST_EXCHANGEHEROCHIPEX{.kind = kind});
}

// The hero id goes out as a single byte here, unlike in the talent refresh, which carries the full
// 32 bits. An id of 256 would arrive as 0.
void RequestUpgradeHeroTalent(uint32_t heroId) {
    SendRequest(MSG_REQUEST_UPGRADEHEROTALENT{.heroId = static_cast<uint8_t>(heroId)});
}

void RequestHeroAwake(const MSG_REQUEST_HERO_AWAKE& request) {
    SendRequest(request);
}

void RequestBatchExchangeHeroChip(uint8_t asCards, int kind, int count) {
    SendRequest(MSG_REQUEST_BATCHEXCHANGEHEROCHIP{.asCards = asCards, .kind = kind, .count = count});
}

void RequestSetHeroTotemBase(int buildingId, int heroId, int mode) {
    SendRequest(
        MSG_REQUEST_SETHEROTOTEMBASE{.buildingId = buildingId, .heroId = heroId, .mode = static_cast<uint8_t>(mode)});
}

// No count is set in this message. The request starts from {}, so places that are not filled keep
// their initial values.
void RequestSellTalent(std::span<const int> slots) {
    MSG_REQUEST_SELLTALENT request{};
    FillEntries(request.slots, slots);
    SendRequest(request);
}

void RequestHeroHandBookInfo() {
    SendRequest(MSG_REQUEST_HEROHANDBOOKINFO{});
}

// Like RequestSellTalent, it sends a bare list with no count set here. The answer is handled by
// RespSmeltheroposymulti, which also reads a list without a count.
void RequestSmeltheroposymulti(std::span<const uint16_t> posyIds) {
    MSG_REQUEST_SMELTHEROPOSYMULTI request{};
    FillEntries(request.posyIds, posyIds);
    SendRequest(request);
}

void RequestClipExchangeHero(int baseId) {
    SendRequest(MSG_REQUEST_CLIPEXCHANGEHERO{.baseId = static_cast<uint16_t>(baseId)});
}

void RequestQueryHeroMemoryTalent(int heroId) {
    SendRequest(MSG_REQUEST_QUERYHEROMEMORYTALENT{.heroId = heroId});
}

void RequestAddMemoryLockNum(int heroId) {
    SendRequest(MSG_REQUEST_ADDMEMORYLOCKNUM{.heroId = heroId});
}

void RequestMemoryTalent(int heroId, uint8_t talentId) {
    SendRequest(MSG_REQUEST_MEMORYTALENT{.heroId = heroId, .talentId = talentId});
}

void RequestChangeMemoryTalent(int heroId, uint8_t talentId) {
    SendRequest(MSG_REQUEST_CHANGEMEMORYTALENT{.heroId = heroId, .talentId = talentId});
}

void RequestDeleteMemoryTalent(int heroId, uint8_t talentId) {
    SendRequest(MSG_REQUEST_DELETEMEMORYTALENT{.heroId = heroId, .talentId = talentId});
}

void RequestHallowInfo() {
    SendRequest(MSG_REQUEST_HALLOWINFO{});
}

// Unlike the two list requests above, this one records how many hero ids were filled in, and count
// must always come from the same FillEntries call as the array.
void RequestHallowEquip(uint8_t levelId, std::span<const uint8_t> heroIds) {
    MSG_REQUEST_HALLOWEQUIP request{.levelId = levelId};
    request.count = FillEntries(request.heroIds, heroIds);
    SendRequest(request);
}

void RequestHallowLevelUp(uint8_t levelId) {
    SendRequest(MSG_REQUEST_HALLOWLEVELUP{.levelId = levelId});
}

void RequestHallowUnlock(uint8_t hallowId) {
    SendRequest(MSG_REQUEST_HALLOWUNLOCK{.hallowId = hallowId});
}

void RequestHeroShrine() {
    SendRequest(MSG_REQUEST_HEROSHRINE{});
}

// Carries two independent lists, each with its own count. Heroes and items are both int spans, so
// swapped arguments would compile; the order is heroes first.
void RequestHeroActive(std::span<const int> heroIds, std::span<const int> itemIds) {
    MSG_REQUEST_HEROACTIVE request{};
    request.heroCount = FillEntries(request.heroIds, heroIds);
    request.itemCount = FillEntries(request.itemIds, itemIds);
    SendRequest(request);
}

// ---- Answers

namespace {

// The same message describes the player's own heroes or someone else's, and userId tells which.
// Without the comparison, looking at another player would put that player's heroes into the own
// player object.
void RespHeroInfo(const MSG_RESP_HEROINFO& msg) {
    if (msg.userId == OwnUserId()) {
        GetMainPlayer()->Server_RespHeroInfo(msg);
    } else {
        GetChoosePlayer()->Server_RespHeroInfo(msg);
    }
}

void RespCreateHero(const MSG_RESP_CREATEHERO& msg) {
    GetMainPlayer()->Server_RespCreateHero(msg);
}

void RespSetHeroBase(const MSG_RESP_SETHEROBASE& msg) {
    GetMainPlayer()->Server_RespSetHeroBase(msg);
}

void RespUpgradeHero(const MSG_RESP_UPGRADEHERO& msg) {
    GetMainPlayer()->Server_RespUpgradeHero(msg);
}

void RespUpgradeHeroStar(const MSG_RESP_UPGRADEHEROSTAR& msg) {
    GetMainPlayer()->Server_RespUpgradeHeroStar(msg);
}

void RespHeroClipExchange(const MSG_RESP_EXCHANGEHEROCHIP& msg) {
    GetMainPlayer()->Server_RespHeroClipExchange(msg);
}

void RespHeroAddHeroGrid(const MSG_RESP_ADDHEROGRID& msg) {
    GetMainPlayer()->Server_RespAddHeroGrid(msg);
}

void RespTakeHero(const MSG_RESP_TAKEHERO& msg) {
    GetMainPlayer()->Server_RespTakeHero(msg);
}

void RespReviveHero(const MSG_RESP_RELIVEHERO& msg) {
    GetMainPlayer()->Server_RespReviveHero(msg);
}

void RespHeroRefreshHeroTalent(const MSG_RESP_REFRESHHEROTALENT2& msg) {
    GetMainPlayer()->Server_RestFreshTalent(msg);
}

void RespMosterAwardHeroExp(const MSG_RESP_MOSTERAWARDHEROEXP& msg) {
    GetMainPlayer()->Server_RespMosterAwardHeroExp(msg);
}

// Accepts only the player's own data; a message for another user is ignored here. Another user's
// data comes under a separate id and goes to RespExtendHeroinfoEnemy.
void RespExtendHeroinfo(const MSG_RESP_EXTENDHEROINFO& msg) {
    if (msg.userId == OwnUserId()) GetMainPlayer()->Server_RespExtendHeroinfo(msg);
}

// Goes to the team manager, the same object from which RequestSetHeroLineup reads the cells of a
// team.
void RespSetHeroLineup(const MSG_RESP_SETHEROLINEUP& msg) {
    CHeroTeamMgr::Instance()->Server_RespSetHeroLineup(msg);
}

void RespInlayHeroPosy(const MSG_RESP_INLAYHEROPOSY& msg) {
    GetMainPlayer()->Server_RespInlayHeroPosy(msg);
}

void RespComposeHeroPosy(const MSG_RESP_COMPOSEHEROPOSY& msg) {
    GetMainPlayer()->Server_RespComposeHeroPosy(msg);
}

void RespUpgradePosy(const MSG_RESP_UPGRADEPOSYLEVEL& msg) {
    GetMainPlayer()->Server_RespUpgradePosy(msg);
}

// Uses the same message layout as RespExtendHeroinfo but fills the chosen player, without checking
// userId. The message id alone decides that the data belongs there.
void RespExtendHeroinfoEnemy(const MSG_RESP_EXTENDHEROINFO& msg) {
    GetChoosePlayer()->Server_RespExtendHeroinfo(msg);
}

void RespMeltingHeroPosy(const MSG_RESP_SMELTHEROPOSY& msg) {
    GetMainPlayer()->Server_RespMeltingHeroPosy(msg);
}

void RespCreateHeroEx(const MSG_RESP_CREATEHEROEX& msg) {
    GetMainPlayer()->Server_RespCreateHeroEx(msg);
}

void RespHeroClipExchangeEx(const MSG_RESP_EXCHANGEHEROCHIPEX& msg) {
    GetMainPlayer()->Server_RespHeroClipExchangeEx(msg);
}

void RespUpgradeHeroTalent(const MSG_RESP_HERO_TALENT_LEVEL_UP& msg) {
    GetMainPlayer()->Server_RespUpgradeTalent(msg);
}

void RespHeroAwake(const MSG_RESP_HERO_AWAKE& msg) {
    GetMainPlayer()->Server_RespHeroAwake(msg);
}

void RespHeroExtendInfo2(const MSG_RESP_EXTEND_HERO_INFO2& msg) {
    if (msg.userId == OwnUserId()) GetMainPlayer()->Server_RespHeroExtendInfo2(msg);
}

// The counterpart of RespHeroExtendInfo2 for another user's heroes, again told apart by the
// message id and not by userId.
void RespHeroExtendInfoEnemy2(const MSG_RESP_EXTEND_HERO_INFO2& msg) {
    GetChoosePlayer()->Server_RespExtendHeroinfo2(msg);
}

void RespHeroClipBatchExchange(const MSG_RESP_EXCHANGEHEROCHIPEX2& msg) {
    GetMainPlayer()->Server_RespHeroClipBatchExchange(msg);
}

void RespSetHeroTotemBase(const MSG_RESP_SETHEROTOTEM& msg) {
    GetMainPlayer()->Server_RespSetHeroTotemBase(msg);
}

void RespSellTalent(const MSG_RESP_SELL_TALENT& msg) {
    GetMainPlayer()->Server_RespSellTalent(msg);
}

void RespHeroHandBookInfo(const MSG_RESP_HEROHANDBOOK_INFO& msg) {
    GetMainPlayer()->Server_RespHeroHandbookInfo(msg);
}

// Shows what multiple melting produced. This handler updates only the frame and leaves the player
// object alone.
void RespSmeltheroposymulti(const MSG_RESP_SMELTHEROPOSYMULTI& msg) {
    // The frame may be closed by the time the answer arrives, so its pointer is checked before
    // use. An unsuccessful melting is dropped without a message from here.
    if (msg.result != MSG_RESP_SMELTHEROPOSYMULTI::kMelted || !ComposeHeroPosyFrame::m_pThis) return;
    // The ids end at the first 0, or at the end of the array when it is full. For example {501,
    // 502, 0, 0} gives the list {501, 502}.
    const std::vector<uint16_t> itemIds(msg.itemIds, std::ranges::find(msg.itemIds, 0, [](uint16_t id) { return id; }));
    ComposeHeroPosyFrame::m_pThis->ShowMeltingResult(itemIds);
}

void RespClipExchangeHero(const MSG_RESP_CLIP_EXCHANGE_HERO& msg) {
    GetMainPlayer()->Server_RespClipExchangeHero(msg);
}

void RespQueryHeroMemoryTalent(const MSG_RESP_QUERY_HERO_MEMORY_TALENT& msg) {
    GetMainPlayer()->Server_RespQueryHeroMemoryTalent(msg);
}

void RespAddMemoryLockNum(const MSG_RESP_ADD_MEMORY_LOCK_NUM& msg) {
    GetMainPlayer()->Server_RespAddMemoryLockNum(msg);
}

void RespMemoryTalent(const MSG_RESP_MEMORY_TALENT& msg) {
    GetMainPlayer()->Server_RespMemoryTalent(msg);
}

void RespChangeMemoryTalent(const MSG_RESP_CHANGE_MEMORY_TALENT& msg) {
    GetMainPlayer()->Server_RespChangeMemoryTalent(msg);
}

void RespDeleteMemoryTalent(const MSG_RESP_DELETE_MEMORY_TALENT& msg) {
    GetMainPlayer()->Server_RespDeleteMemoryTalent(msg);
}

void RespUpgradeHeroExp(const MSG_RESP_UPGRADE_HEROEXP& msg) {
    GetMainPlayer()->UpgradeHeroExp(msg);
}

void RespUpgradeHeroskillexp(const MSG_RESP_UPGRADE_HEROSKILLEXP& msg) {
    GetMainPlayer()->UpgradeHeroSkillExp(msg);
}

void RespHallowInfo(const MSG_RESP_HALLOW_INFO& msg) {
    GetMainPlayer()->Server_RespHallowInfo(msg);
}

void RespHallowEqip(const MSG_RESP_HALLOW_EQUIP& msg) {
    GetMainPlayer()->Server_RespHallowEquip(msg);
}

void RespHallowLevelUp(const MSG_RESP_HALLOW_LEVEL_UP& msg) {
    GetMainPlayer()->Server_RespHallowLevelUp(msg);
}

void RespHallowUnlock(const MSG_RESP_HALLOW_UNLOCK& msg) {
    GetMainPlayer()->Server_RespHallowUnlock(msg);
}

void RespHeroShrine(const MSG_RESP_HERO_SHRINE& msg) {
    GetMainPlayer()->Server_RespHeroShrine(msg);
}

void RespHeroActive(const MSG_RESP_HERO_ACTIVE& msg) {
    GetMainPlayer()->Server_RespHeroActive(msg);
}

void RespUpdateHeroShrine(const MSG_UPDATE_HERO_SHRINE& msg) {
    GetMainPlayer()->Server_RespUpdateHeroShrine(msg);
}

// Two rows name their id explicitly. Their handlers take the same message types as
// RespExtendHeroinfo and RespHeroExtendInfo2, so the type alone would give both handlers of a pair
// the same id, and the enemy data would not find its own handler.
constexpr MsgHandlerEntry kRows[] = {
    Row<RespHeroInfo>(),
    Row<RespCreateHero>(),
    Row<RespSetHeroBase>(),
    Row<RespUpgradeHero>(),
    Row<RespUpgradeHeroStar>(),
    Row<RespHeroClipExchange>(),
    Row<RespHeroAddHeroGrid>(),
    Row<RespTakeHero>(),
    Row<RespReviveHero>(),
    Row<RespHeroRefreshHeroTalent>(),
    Row<RespMosterAwardHeroExp>(),
    Row<RespExtendHeroinfo>(),
    Row<RespSetHeroLineup>(),
    Row<RespInlayHeroPosy>(),
    Row<RespComposeHeroPosy>(),
    Row<RespUpgradePosy>(),
    Row<RespExtendHeroinfoEnemy>(kEnemyExtendHeroInfoId),
    Row<RespMeltingHeroPosy>(),
    Row<RespCreateHeroEx>(),
    Row<RespHeroClipExchangeEx>(),
    Row<RespUpgradeHeroTalent>(),
    Row<RespHeroAwake>(),
    Row<RespHeroExtendInfo2>(),
    Row<RespHeroExtendInfoEnemy2>(kEnemyExtendHeroInfo2Id),
    Row<RespHeroClipBatchExchange>(),
    Row<RespSetHeroTotemBase>(),
    Row<RespSellTalent>(),
    Row<RespHeroHandBookInfo>(),
    Row<RespSmeltheroposymulti>(),
    Row<RespClipExchangeHero>(),
    Row<RespQueryHeroMemoryTalent>(),
    Row<RespAddMemoryLockNum>(),
    Row<RespMemoryTalent>(),
    Row<RespChangeMemoryTalent>(),
    Row<RespDeleteMemoryTalent>(),
    Row<RespUpgradeHeroExp>(),
    Row<RespUpgradeHeroskillexp>(),
    Row<RespHallowInfo>(),
    Row<RespHallowEqip>(),
    Row<RespHallowLevelUp>(),
    Row<RespHallowUnlock>(),
    Row<RespHeroShrine>(),
    Row<RespHeroActive>(),
    Row<RespUpdateHeroShrine>(),
};

}  // namespace

// Publishes the table under a name of its own. The name kRows can be used again in other files
// because it sits in an unnamed namespace.
const HandlerRows kHeroAnswers = kRows;
