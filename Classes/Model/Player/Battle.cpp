// How the player starts each kind of battle, what they bring into it, when it is over, and what its result changes.
#include "Model/Player/Battle.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <ranges>
#include <sstream>

#include "App/CmdMgr.h"
#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/GameState.h"
#include "App/Storage.h"
#include "App/TextUtil.h"
#include "Battle/Presentation/GameAIManager.h"
#include "Battle/Presentation/MagicPlayer.h"
#include "Battle/SceneBattleInterface.h"
#include "Battle/Simulation/CBaseSoldier.h"
#include "Battle/Simulation/SceneBattlePolicy.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Data/Records/Guild.h"
#include "Data/Records/Magic.h"
#include "Data/StaticDB.h"
#include "Guide/Step.h"
#include "Guide/StepManager.h"
#include "Model/ChoosePlayer.h"
#include "Model/DungePlayer.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/GuildBuffs.h"
#include "Model/Player/Heroes.h"
#include "Model/Player/Spells.h"
#include "Data/Records/Dungeon.h"
#include "Net/Messages/Dungeon.h"
#include "Net/Messages/Guild.h"
#include "Net/Messages/Instance.h"
#include "Net/Messages/SandTable.h"
#include "Net/NetCenter/Battle.h"
#include "Net/NetCenter/Dungeon.h"
#include "Net/NetCenter/Guild.h"
#include "Net/NetCenter/GuildBattle.h"
#include "Net/NetCenter/SandTable.h"
#include "Net/NetCenter/Task.h"
#include "Net/NetCenter/Territory.h"
#include "SandTable/PuzzlePlayer.h"
#include "UI/SandTable/STL_SrResBuildFrame.h"
#include "Scene/Scenes/SceneManager.h"
#include "UI/Battle/Best3BattleFrame.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/DefendsiveBattleWatchFrame.h"
#include "UI/Battle/DungenMainFrame.h"
#include "UI/Battle/HeroBattleWatchFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/Battle/LeagueFrame.h"
#include "UI/City/BuildUpgradeFrame.h"
#include "UI/Guild/ConsortiaBattleWatchFrame.h"
#include "UI/Guild/ConsortiaBossFrame.h"
#include "UI/Guild/JuDianBattleFrame.h"
#include "UI/SandTable/SandTableMonsterBattleFrame.h"
#include "UI/Social/EmailFrame.h"
#include "UI/Social/RankFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

using enum E_Game_State;

// Which kind of battle request waits for its answer.
enum Request : int {
    // A single slot holds the pending kind. Every attack entry returns at once unless it holds
    // kNoRequest, so a second tap cannot reset the opponent whose answer is still on its way.
    kNoRequest = BattleState::kNoRequest,
    // Shared by AttackPlayer and AttackSandTablePlayer, whose answers arrive in different handlers
    // that both clear the slot.
    kPlayerRequest = 1,
    kDungeonRequest = 2,
    kGuildBossRequest = 3,
    kLeagueRequest = 4,
    kSandTableMonsterRequest = 6,
    kSandTableBossRequest = 7,
    kGuildBattleRequest = 9,
};

// The first argument of BattleLosing; the id that follows is then a soldier kind or a hero ID.
enum LossKind { kSoldierLost = 0, kHeroLost = 1 };

constexpr int kBattleMap = 7;
constexpr uint32_t kSearchBackDelay = 6;  // seconds before the interlude offers a way back
constexpr uint32_t kNoBackDelay = 0;
constexpr int kHeroesOnly = 1;
constexpr int kSpellKind = static_cast<int>(E_GameObjectType::Magic);
constexpr int kKindBits = 0x0F;
constexpr size_t kScriptLineLength = 100;
constexpr int kBossIdBits = 0xFFFF;

constexpr int kSearchPriceBase = 50;
constexpr int kSearchPricePerPower = 100;
constexpr int kSearchPriceMost = 500;

// The refusals of an attack, by result.
constexpr TextId kNobodyToAttack{1511};
constexpr TextId kTargetShielded{1510};
constexpr TextId kTooPoorToAttack{1514};

// The shown test has to come first, as the HUD pointer may be null.
bool IsHudFighting(const BattleFrame* hud) {
    return IsShown(hud) && hud->GetStatus() == E_BattleStatus::Fighting;
}

// The status of the HUD of the running battle.
bool IsRunningBattleFighting() {
    // The two defence modes have HUDs of their own and are settled by the game state. A guild
    // battle asks its watch frame only when the ordinary battle frame is not shown.
    const E_Game_State state = GameLogic::Instance()->GetState();
    if (state == DefensiveBattle) return DefendsiveBattleWatchFrame::Instance()->GetStatus() == E_BattleStatus::Fighting;
    if (state == HeroTrial) return HeroBattleWatchFrame::Instance()->GetStatus() == E_BattleStatus::Fighting;
    if (IsShown(g_pBattleFrame)) return IsHudFighting(g_pBattleFrame);
    return state == GuildBattle && IsHudFighting(ConsortiaBattleWatchFrame::m_pThis);
}

bool IsTutorialBattle() {
    return StepManager::Instance()->IsStepRunning();
}

// A result's detail with its attacker's section, the second, made of `fallen`: "kind,count" joined by '#'.
std::string WithAttackersFallen(std::string_view detail, const std::map<int, int>& fallen) {
    // With 4 fallen of kind 3 and 1 of kind 5, "1,2;9,9;;" becomes "1,2;3,4#5,1;;". The other
    // sections are carried over as they are.
    constexpr size_t kAttackers = 1;
    constexpr size_t kSections = 4;  // the defender's units, the attacker's, spells and buffs
    std::vector<std::string> sections;
    // The test is <= so that an empty section after a final ';' is kept, and an empty detail still
    // yields one section.
    for (size_t start = 0; start <= detail.size();) {
        const size_t end = std::min(detail.find(';', start), detail.size());
        sections.emplace_back(detail.substr(start, end - start));
        start = end + 1;
    }
    // Short details are padded to four sections, so index 1 exists for the attacker; longer ones
    // keep their extra sections.
    sections.resize(std::max(sections.size(), kSections));
    std::string& attackers = sections[kAttackers];
    attackers.clear();
    for (const auto& [kind, count] : fallen) attackers += (attackers.empty() ? "" : "#") + Format("%d,%d", kind, count);
    std::string joined = sections.front();
    for (size_t index = 1; index < sections.size(); ++index) joined += ";" + sections[index];
    return joined;
}

void CloseIfShown(BaseFrame* screen, bool animate) {
    if (IsShown(screen)) screen->Close(animate);
}

// The boss's unit, when it is on the field.
CBaseSoldier* BossOnField(const Hero& boss) {
    return SceneBattleProcessor::Instance()->GetPolicy().GetBattleBossHero(boss.GetID());
}

}  // namespace

// ---- Entries

void Player::_prepareBattleEntry(PlayerBase& opponent, E_BattleType kind) {
    // Wipes what the last battle left behind, so call it after the check for a pending request and
    // before the new request is sent. The g_BattleType set here is read again in
    // Server_RespFinishBattle to choose which progress the result changes.
    opponent.ResetAll();
    SceneBattleInterface::Instance()->ClearOperationData();
    m_battle->laidHeroes.clear();
    g_BattleType = kind;
}

int Player::GetBattleRequestInFlight() const {
    return m_battle->requestInFlight;
}

void Player::SetBattleRequestInFlight(int kind) {
    m_battle->requestInFlight = kind;
}

// A userId of -1 asks for a search. The search shows the interlude and loads the scene at once,
// while an attack on a known player leaves both to Server_RespBattlePlayer, so a refusal there
// finds the old scene still in place.
void Player::AttackPlayer(int64_t userId, E_ChoosePlayerEntrance entrance) {
    if (m_battle->requestInFlight != kNoRequest) return;
    const bool search = userId == -1;
    if (!search && userId == GetUserId()) return;
    _prepareBattleEntry(*GetChoosePlayer(), search ? E_BattleType::FindOpponent : E_BattleType::AttackPlayer);
    if (search) {
        InterludeFrame::Instance()->PlayStart(kSearchBackDelay, nullptr);
        SceneManager::GetInstance()->InitBattleScene(kBattleMap);
    }
    RequestBattlePlayer(userId);
    m_battle->requestInFlight = kPlayerRequest;
    m_battle->entrance = static_cast<int>(entrance);
}

// A visit neither waits for nor takes the request slot, and it leaves g_BattleType alone. The
// attack target is set to false after ResetAll, so the reset cannot undo it;
// Server_RespBattlePlayer sets the same flag to true for a real attack.
void Player::VisitPlayer(int64_t userId, E_ChoosePlayerEntrance entrance) {
    if (userId == GetUserId()) return;
    GetChoosePlayer()->ResetAll();
    InterludeFrame::Instance()->PlayStart(kNoBackDelay, nullptr);
    SceneManager::GetInstance()->InitBattleScene(kBattleMap);
    GetChoosePlayer()->SetAttackTarget(false);
    RequestChoosePlayer(userId);
    m_battle->entrance = static_cast<int>(entrance);
}

// The opponent here is the DungePlayer, not the ChoosePlayer that attacks on players use. The
// dungeon's number is sent as 16 bits.
void Player::AttackDungen(int dungeonId) {
    if (m_battle->requestInFlight != kNoRequest) return;
    CloseIfShown(DungenMainFrame::m_pThis, true);
    _prepareBattleEntry(*GetDungePlayer(), E_BattleType::Dungeon);
    InterludeFrame::Instance()->PlayStart(kNoBackDelay, nullptr);
    RequestEctypeInfo(static_cast<uint16_t>(dungeonId));
    m_battle->requestInFlight = kDungeonRequest;
    m_battle->entrance = 0;
}

void Player::EnterConsortiaBoss(int flag) {
    if (m_battle->requestInFlight != kNoRequest) return;
    CloseIfShown(ConsortiaBossFrame::m_pThis, false);
    _prepareBattleEntry(*GetDungePlayer(), E_BattleType::GuildBoss);
    InterludeFrame::Instance()->PlayStart(kNoBackDelay, nullptr);
    RequestEnterConsortiaBoss(flag != 0);
    m_battle->requestInFlight = kGuildBossRequest;
    m_battle->entrance = 0;
}

void Player::AttackLeague(bool next) {
    if (m_battle->requestInFlight != kNoRequest) return;
    _prepareBattleEntry(*GetChoosePlayer(), E_BattleType::League);
    // Going on to the next opponent takes one attempt off the local count, which stops at zero. A
    // first attack closes the league screen instead and leaves the count to SetLeagueAttempts.
    if (next) {
        if (m_battle->leagueAttempts > 0) --m_battle->leagueAttempts;
    } else {
        CloseIfShown(LeagueFrame::m_pThis, false);
    }
    InterludeFrame::Instance()->PlayStart(kSearchBackDelay, nullptr);
    RequestLeaguePlayer(LeagueFrame::Instance()->GetSelectedStep());
    m_battle->requestInFlight = kLeagueRequest;
    m_battle->entrance = 0;
}

void Player::AttackSandTableMonster(int monsterId) {
    if (m_battle->requestInFlight != kNoRequest) return;
    _prepareBattleEntry(*GetChoosePlayer(), E_BattleType::SandTableMonster);
    RequestSandTableBattle(monsterId);
    m_battle->requestInFlight = kSandTableMonsterRequest;
    m_battle->entrance = 0;
}

// Asks for the result without a battle on the field. It sets the game state itself, does not take
// the request slot, and lowers the VIP count as soon as the request is sent, without waiting for
// the answer.
void Player::FastAttackSandTableMonster() {
    if (m_battle->requestInFlight != kNoRequest) return;
    _prepareBattleEntry(*GetChoosePlayer(), E_BattleType::SandTableMonster);
    GetDungePlayer()->ResetAll();
    GameLogic::Instance()->SetGameState(E_Game_State::SandTableMonster);
    RequestCleanSandMonster();
    ModifyVipSandTimes(-1);
}

void Player::AttackSandTablePlayer(int64_t userId) {
    if (m_battle->requestInFlight != kNoRequest) return;
    _prepareBattleEntry(*GetChoosePlayer(), E_BattleType::SandTablePlayer);
    // No interlude or scene is started here; Server_RespSandTablePlayer loads the scene once the
    // opponent is found.
    RequestSandTablePlayer(userId);
    m_battle->requestInFlight = kPlayerRequest;
    m_battle->entrance = 0;
}

void Player::AttackSandTableBoss(uint8_t bossKind, int64_t userId) {
    if (m_battle->requestInFlight != kNoRequest) return;
    _prepareBattleEntry(*GetChoosePlayer(), E_BattleType::SandTableBoss);
    GetPuzzlePlayer()->ConfirmAttackBoss(userId);
    RequestSTBossAttack(bossKind, userId);
    m_battle->requestInFlight = kSandTableBossRequest;
    m_battle->entrance = 0;
}

void Player::AttackConsortiaBattle(int64_t userId) {
    if (m_battle->requestInFlight != kNoRequest || userId == GetUserId()) return;
    _prepareBattleEntry(*GetChoosePlayer(), E_BattleType::GuildBattle);
    InterludeFrame::Instance()->PlayStart(kSearchBackDelay, nullptr);
    SceneManager::GetInstance()->InitBattleScene(kBattleMap);
    RequestConsortiaBattle(userId);
    m_battle->requestInFlight = kGuildBattleRequest;
    m_battle->entrance = static_cast<int>(E_ChoosePlayerEntrance::GuildBattle);
}

// Kept as a plain int in the battle state. The entries that have no entrance of their own store 0,
// so a value from an earlier attack does not linger.
E_ChoosePlayerEntrance Player::GetChoosePlayerEntrance() const {
    return static_cast<E_ChoosePlayerEntrance>(m_battle->entrance);
}

void Player::Beginbattle() {
    RequesBeginbattle();
}

void Player::BattleLayHero(int heroId) {
    // Heroes laid in the tutorial are neither sent to the server nor noted in laidHeroes.
    if (IsTutorialBattle()) return;
    RequesBattleLayHero(heroId);
    m_battle->laidHeroes.push_back(heroId);
}

void Player::Server_RespBattlePlayer(const MSG_RESP_BATTLEPLAYER& msg) {
    if (m_battle->requestInFlight == kNoRequest) return;  // the player went back from the interlude
    SetProtectEndTime(0);
    // Cleared before the result is looked at, so that a refusal also leaves the player free to
    // attack again.
    m_battle->requestInFlight = kNoRequest;
    if (msg.result != MSG_RESP_BATTLEPLAYER::kFound) {
        _showEntryRefusal(msg.result);
        InterludeFrame::Instance()->PlayEnd();
        return;
    }
    CloseIfShown(g_pRankFrame, false);
    CloseIfShown(g_pEmailFrame, false);
    InterludeFrame::Instance()->PlayStart(kNoBackDelay, nullptr);
    SceneManager::GetInstance()->InitBattleScene(kBattleMap);
    SceneBattleProcessor::Instance()->InitRegionInfo(kBattleMap);
    ChoosePlayer& opponent = *GetChoosePlayer();
    opponent.SetAttackTarget(true);
    opponent.SetGuildIdentity(msg.guildName.str(), msg.guildBanner);
    m_curReportId = static_cast<int>(msg.reportId);
}

// An unknown result shows no message, but the caller still ends the interlude.
void Player::_showEntryRefusal(int result) const {
    switch (result) {
        case MSG_RESP_BATTLEPLAYER::kNobody: Toast(kNobodyToAttack); break;
        case MSG_RESP_BATTLEPLAYER::kShielded: Toast(kTargetShielded); break;
        case MSG_RESP_BATTLEPLAYER::kTooPoor: Toast(kTooPoorToAttack); break;
        default: break;
    }
}

// ---- What the player brings

bool Player::CheckBattle() {
    // This is more than a question: it rebuilds the whole army from the garrisons and heroes, so
    // calling it during a battle would throw away the running counts. Spells alone do not make an
    // army; it takes a soldier or a hero.
    _initBattleSoldiers(0);
    const bool soldiers = std::ranges::any_of(std::views::values(m_battle->soldiers),
                                              [](const T_BattleSoldierInfo& kind) { return kind.count > 0; });
    return soldiers || !m_battle->heroes.empty();
}

// Outside the tutorial this leaves soldiers, spells and buffs empty. The tutorial's army is loaded
// whole, whatever the mode.
bool Player::CheckHeroBattle() {
    _initBattleSoldiers(kHeroesOnly);
    return !m_battle->heroes.empty();
}

// Spells are held twice, in m_battle and in m_spells->inBattle. Both must be emptied together,
// because _checkBattleEnd judges by inBattle and leftovers there would hold a battle open.
void Player::ClearBattleObj() {
    m_battle->soldiers.clear();
    m_battle->spells.clear();
    m_spells->inBattle.clear();
    m_battle->buffs.clear();
    m_battle->heroes.clear();
    m_battle->scriptedFallen.clear();
}

void Player::_initBattleSoldiers(int mode) {
    ClearBattleObj();
    // The cast yields null when there is no current step or it is of another type, and the
    // player's own army is gathered instead.
    if (const auto* tutorial = dynamic_cast<const DungenStep*>(StepManager::Instance()->GetCurStep())) {
        // The scripted first battle is fought with the tutorial's army, not the player's own.
        for (const auto& soldier : tutorial->GetSoldiers()) m_battle->soldiers[static_cast<uint16_t>(soldier->kind)] = *soldier;
        // The step names the spells, but their levels are the player's own.
        for (const auto& spell : tutorial->GetMagics()) {
            const int level = GetMagicLevel(spell->magicId);
            m_battle->spells[spell->magicId] = {spell->magicId, static_cast<uint16_t>(level)};
            m_spells->inBattle[spell->magicId] = level;
        }
        m_battle->heroes = tutorial->GetHeroes();
        return;
    }
    if (mode != kHeroesOnly) {
        for (const Garrison& garrison : std::views::values(m_garrisons)) {
            for (const auto& [soldierId, housed] : garrison.kinds) {
                if (housed.count <= 0) continue;
                // One entry per soldier kind gathers all garrisons: 20 in one and 15 in another
                // make a single entry of 35. The entry is filled in only when it is new, as doing
                // so again would reset the sum.
                auto [entry, added] = m_battle->soldiers.try_emplace(static_cast<uint16_t>(soldierId));
                if (added) entry->second = {.kind = soldierId, .level = GetSoldierLevel(soldierId)};
                entry->second.count += housed.count;
            }
        }
        for (const int spellId : m_spells->props) {
            const int level = GetMagicLevel(spellId);
            m_battle->spells[spellId] = {static_cast<uint16_t>(spellId), static_cast<uint16_t>(level)};
            m_spells->inBattle[spellId] = level;
        }
        for (const auto& [buffId, held] : m_guildBuffs->held) {
            // Buffs with no count left, or with no record in the static data, are left out, so
            // info is never null in the stored entries.
            const T_BuffInfo* info = held.count > 0 ? StaticDB::Instance()->GetBuffInfo(buffId) : nullptr;
            if (info) m_battle->buffs[info->ID] = {.id = info->ID, .info = info};
        }
    }
    for (Hero* hero : std::views::values(m_heroes)) {
        // A hero fights only if placed at a building and not waiting for revival.
        if (hero->GetSiteBuildingId() != 0 && hero->revivalSeconds <= 0) m_battle->heroes.push_back(hero);
    }
    // Gives the heroes a fixed order by ID, whatever m_heroes is sorted by.
    std::ranges::sort(m_battle->heroes, {}, &Hero::GetID);
}

const std::map<uint16_t, T_BattleSoldierInfo>& Player::GetBattleSoldiers() const {
    return m_battle->soldiers;
}

const std::vector<Hero*>& Player::GetBattleHeroes() const {
    return m_battle->heroes;
}

const std::map<int, BattleBuff>& Player::GetBattleBuffs() const {
    return m_battle->buffs;
}

// Kinds that are not in the army count as level 1. An entry stays in the map when its count falls
// to zero, so the level of a kind that has wholly fallen is still found.
int Player::GetBattleSoldierLevel(int soldierId) const {
    const auto found = m_battle->soldiers.find(static_cast<uint16_t>(soldierId));
    return found == m_battle->soldiers.end() ? 1 : found->second.level;
}

// ---- Losses and the end

void Player::BattleLosing(int kind, int id, int extra) {
    // Losses reported before the fight starts or after it ends are ignored. For a soldier, extra
    // is the building that housed it; it is passed on to _removeSoldierNode and to the upgrade
    // screen.
    if (!IsRunningBattleFighting()) return;
    PlayerBase::BattleLosing(kind, id, extra);
    const E_Game_State state = GameLogic::Instance()->GetState();
    if (kind == kSoldierLost) {
        // The zero check keeps the count from going negative if more losses are reported than
        // there were soldiers.
        if (auto found = m_battle->soldiers.find(static_cast<uint16_t>(id));
            found != m_battle->soldiers.end() && found->second.count > 0) {
            found->second.SetSoldierNum(found->second.count - 1);
        }
        // The loss is booked in one of three places. A guild battle records it separately, the
        // tutorial counts it in scriptedFallen for the final report, and any other battle takes
        // the soldier out of its garrison.
        if (state == GuildBattle) {
            _recordBattleLostSoldier(id, extra);
        } else if (IsTutorialBattle()) {
            ++m_battle->scriptedFallen[id];
        } else {
            _removeSoldierNode(extra, id, 1);
            if (g_pBuildUpgradeFrame) g_pBuildUpgradeFrame->Reflash(extra);
        }
    } else if (kind == kHeroLost) {
        // The hero leaves the battle list in every mode, even those that spare heroes below,
        // because _checkBattleEnd waits for this list to become empty.
        std::erase_if(m_battle->heroes, [id](const Hero* hero) { return static_cast<int>(hero->GetID()) == id; });
        // In these modes a fall counts for this battle alone and reaches neither _doDeadHero nor
        // the guild battle's record.
        const bool keepsHeroes = IsOneOf(state, GuildBoss, League, TorchDefence, TeamDungeon, E_Game_State::SandTableMonster,
                                         SandTablePlayer, SandTableBoss, TeamDefendBattle, Best3, TerritoryBoss,
                                         TerritoryBattle);
        if (!IsTutorialBattle() && FindBuilding(BuildingKind::HeroHall) && !keepsHeroes) {
            if (state == GuildBattle) {
                ConsortiaBattleWatchFrame::Instance()->HeroDead(id);
                _recordBattleLostHero(static_cast<uint16_t>(id));
            } else {
                _doDeadHero(id);
            }
        }
    }
    // A best-of-three round ends when the field says a side has fallen, not at the first loss.
    if (!IsOneOf(state, DefensiveBattle, HeroTrial, TeamDefendBattle, Best3)) CheckFinishAttack();
}

bool Player::_checkBattleEnd(bool withSpells) const {
    // Counts are tested rather than the map's size, since kinds with no soldiers left keep their
    // entry.
    const bool soldiersLeft = std::ranges::any_of(std::views::values(m_battle->soldiers),
                                                  [](const T_BattleSoldierInfo& kind) { return kind.count > 0; });
    return !soldiersLeft && m_battle->heroes.empty() && (!withSpells || m_spells->inBattle.empty());
}

// A guild battle can end with spells unused. Other battles wait until no spell is left and none is
// still playing, so the last spell cast can take effect before the end.
void Player::CheckFinishAttack() {
    const E_Game_State state = GameLogic::Instance()->GetState();
    // The same modes are skipped in BattleLosing; the test is repeated for callers that come here
    // directly.
    if (IsOneOf(state, DefensiveBattle, HeroTrial, TeamDefendBattle, Best3)) return;
    if (state == GuildBattle) {
        if (!_checkBattleEnd(false)) return;
    } else if (!_checkBattleEnd(true) || MagicPlayer::GetInstance()->IsPlaying()) {
        return;
    }
    // An attacking unit still on the field keeps the battle open, even when the player has nothing
    // more to bring.
    if (SceneBattleProcessor::Instance()->GameObjectNum(Camp::Attacker) != 0) return;
    SceneBattleInterface::Instance()->InitFinishFlag(1);
}

bool Player::FinishAttack(uint8_t result) {
    // Runs ahead of the switch, so it comes before the finish request of every mode. Cases that
    // return below have dealt with the finish themselves, while those that break share the request
    // after the switch.
    SceneBattleInterface::Instance()->SendRequestOperation(true);
    const E_Game_State state = GameLogic::Instance()->GetState();
    DungePlayer& dungeon = *GetDungePlayer();
    const auto& bosses = dungeon.GetBattleHeroMap();
    // The map's first hero is taken as the boss. With an empty map no damage is reported, but the
    // finish is still sent.
    const Hero* boss = bosses.empty() ? nullptr : bosses.begin()->second;
    switch (state) {
        case DefensiveBattle:
        case HeroTrial:
            // These modes end their waves themselves, and the server answers with their own result.
            RequestFinishBattle(result);
            m_battle->requestInFlight = kNoRequest;
            return true;
        case GuildBoss:
            if (boss) {
                const CBaseSoldier* unit = BossOnField(*boss);
                // A boss that is no longer on the field counts as killed. With 1000 HP at the
                // start, a unit with 300 left gives 700 damage, and no unit gives the full 1000.
                const int damage = unit ? dungeon.GetBossHP() - unit->GetCurrHP() : dungeon.GetBossHP();
                dungeon.SetBossAttackHP(damage);
                RequestAttackConsortiaBossHp(static_cast<int>(boss->GetID()), damage);
            }
            break;
        case TerritoryBoss:
            if (boss) {
                const CBaseSoldier* unit = BossOnField(*boss);
                // Three cases: a boss gone from the field is worth its HP plus
                // GetFortifiedBossDamage, so 1000 and 200 give 1200. With less than 1 shield HP
                // left, the HP it lost counts. While the shield holds, GetSheidCostHP is reported
                // instead.
                const int damage = !unit                      ? dungeon.GetBossHP() + GetFortifiedBossDamage()
                                   : unit->GetSheildHP() < 1 ? dungeon.GetBossHP() - unit->GetCurrHP()
                                                             : unit->GetSheidCostHP();
                dungeon.SetBossAttackHP(damage);
                RequestAttackFortifiedBoss(static_cast<int>(boss->GetID()), damage);
            }
            break;
        case SandTableBoss: {
            // Unlike the two bosses above, this one is reported by the HP it has left, not by
            // damage. If the field is not in this mode, the HP goes back unchanged.
            int hp = dungeon.GetBossHP();
            if (SceneBattleProcessor::Instance()->GetGameState() == SandTableBoss) {
                // The low 16 bits of the opponent's user ID give the boss's ID: 0x10005 gives 5.
                const auto bossId = static_cast<int>(GetChoosePlayer()->GetUserId() & kBossIdBits);
                const CBaseSoldier* unit = SceneBattleProcessor::Instance()->GetPolicy().GetBattleBossHero(bossId);
                // No unit on the field means 0 HP left, so the boss is reported as dead.
                hp = unit ? unit->GetCurrHP() : 0;
                NC::Notify(NC::Cmd::SandTableBossBattleFinished, hp, unit ? unit->GetMaxHP() : dungeon.GetBossMaxHP());
            }
            RequestSandTableBossHp(hp);
            break;
        }
        case Best3:
            // A round ends once, whether its time ran out, a side fell or the player ended it.
            if (!Best3BattleFrame::m_pThis || !Best3BattleFrame::m_pThis->TakeRoundEnd()) return true;
            RequestFinishBattle(result);
            return true;
        case GuildBattle:
            // The units laid since the last report go before the finish.
            if (ConsortiaBattleWatchFrame::m_pThis) ConsortiaBattleWatchFrame::m_pThis->CheckBattle(true);
            break;
        case TerritoryBattle:
            // No finish request is sent from here; the round's end is handed to the frame.
            m_battle->requestInFlight = kNoRequest;
            JuDianBattleFrame::Instance()->BattleRoundEnd();
            return true;
        default:
            if (g_pBattleFrame) {
                g_pBattleFrame->CheckBattle(true);
                g_pBattleFrame->UpdateRob();
            }
            break;
    }
    RequestFinishBattle(result);
    m_battle->requestInFlight = kNoRequest;
    return true;
}

void Player::Server_RespFinishBattle(const MSG_RESP_FINISHBATTLE& answer) {
    // A refusal that no battle waits for, the answer to a finish sent again after the battle had ended, leaves the
    // result and the screens of that battle as they are.
    if (answer.refused == MSG_RESP_FINISHBATTLE::kRefused && !IsShown(g_pBattleFrame)) return;
    // A copy, because the detail may be rewritten below. The rewritten form is what the report
    // shows and what GetFinishBattle returns later.
    MSG_RESP_FINISHBATTLE msg = answer;
    // Only the game knows what fell of the tutorial's army.
    if (IsTutorialBattle() && !m_battle->scriptedFallen.empty())
        msg.detail = WithAttackersFallen(answer.detail.view(), m_battle->scriptedFallen);
    const auto heroIds = Received(msg, msg.heroIds, msg.heroCount);
    // The experience is asked for with the number of hero IDs received, as the loop below pairs
    // the two lists by index.
    const auto experience = Received(msg, msg.heroExperience, static_cast<int64_t>(heroIds.size()));
    if (msg.experienceFlag > 0 && !heroIds.empty()) {
        for (size_t i = 0; i < experience.size(); ++i) {
            // Zero means nothing to set, so the hero keeps the present value. IDs the player does
            // not hold are passed over.
            if (experience[i] == 0) continue;
            if (Hero* hero = GetHeroById(heroIds[i])) hero->SetExp(experience[i]);
        }
        _reFlashCanPromotion();
        m_roster->statistics.Collect();
    }
    GameAIManager::Instance()->endBattle();
    m_battle->lastResult = msg;
    // Read before the status is set to Ended and the frame is closed. A battle left before it
    // began ends without a report.
    const bool begun = g_pBattleFrame && g_pBattleFrame->IsBattleBegun();
    if (msg.refused == MSG_RESP_FINISHBATTLE::kRefused) {
        GameAIManager::Instance()->endBattle();
        AlertFrame::Instance()->Show(E_AlertType::EndBattle);
    } else if (g_pBattleFrame) {
        g_pBattleFrame->SetStatus(E_BattleStatus::Ended);
        if (begun) BattleReportFrame::Instance()->Show(msg, false);
    }
    if (g_pBattleFrame) g_pBattleFrame->Close(true);

    const WinFlag outcome = GetWinFlag(msg.result);
    // Chosen by the g_BattleType set on entry, not by the present game state. For a dungeon, the
    // DungePlayer's user ID serves as the dungeon's number.
    switch (g_BattleType) {
        case E_BattleType::Dungeon:
            SetDungensStar(static_cast<uint16_t>(GetDungePlayer()->GetUserId()), static_cast<uint8_t>(outcome.stars));
            break;
        case E_BattleType::GuildBoss: ConsortiaBossFrame::Instance()->StartEnterTime(); break;
        case E_BattleType::League:
            // Honor adds up from battle to battle until SetLeagueHonor replaces it. One star is
            // enough to move up a level, and more stars still move up just one.
            m_battle->leagueHonor += msg.leagueHonor;
            if (outcome.stars > 0) SetLeagueLevel(static_cast<uint8_t>(GetLeagueLevel() + 1));
            break;
        default: break;
    }
    m_battle->requestInFlight = kNoRequest;
}

// Never null. It points into the battle state, so the next result overwrites what it shows.
const MSG_RESP_FINISHBATTLE* Player::GetFinishBattle() const {
    return &m_battle->lastResult;
}

// ---- Sweeps

void Player::Server_RespEctypeClean(const MSG_RESP_ECTYPE_CLEAN& msg) {
    // Any other result changes nothing and shows no report.
    if (msg.result != MSG_RESP_ECTYPE_CLEAN::kSwept) return;
    const auto heroes = Received(msg, msg.heroes, msg.count);
    for (const CleanHeroExperience& entry : heroes) {
        if (entry.experience == 0) continue;
        if (Hero* hero = GetHeroById(entry.heroId)) hero->SetExp(entry.experience);
    }
    // Promotions and statistics are refreshed once after all heroes are set, not once for each
    // hero.
    if (!heroes.empty()) {
        _reFlashCanPromotion();
        m_roster->statistics.Collect();
    }
    BattleReportFrame::Instance()->ShowDungeonCleanInfo(msg);
}

void Player::Server_RespInstanceClean(const MSG_RESP_INSTANCE_CLEAN& msg) {
    // The level comes from the static data, so an unknown battle ID is dropped even if the server
    // reports success. It is stored before the report opens.
    const T_DefensiveBattleInfo* battle = StaticDB::Instance()->GetDefensiveBattleInfoByBattleID(msg.battleId);
    if (msg.result != MSG_RESP_INSTANCE_CLEAN::kSwept || !battle) return;
    m_battle->defensiveBattleLevel = battle->Level;
    BattleReportFrame::Instance()->ShowInstanceCleanInfo(msg);
}

// ---- Prices and checks

int Player::GetFindBattleMoney() const {
    // One more for every 100 power on top of 50, with fractions cut off: 12,345 power gives 123.45
    // + 50, so 173. From 45,000 power on, the price stays at 500.
    const auto price = static_cast<int>(GetBattlePower() / static_cast<double>(kSearchPricePerPower) + kSearchPriceBase);
    return std::min(kSearchPriceMost, price);
}

void Player::SetLeagueAttempts(uint8_t count) {
    m_battle->leagueAttempts = count;
}

void Player::SetLeagueHonor(int honor) {
    m_battle->leagueHonor = honor;
}

int Player::GetLeagueHonor() const {
    return m_battle->leagueHonor;
}

int Player::GetLeagueAttempts() const {
    return m_battle->leagueAttempts;
}

// ---- Scripted deployments

void Player::InitBattleFPSInfo(const std::string& file) {
    // The first line that is not empty is the header; the rest read "frame;id;x;y;kind", so
    // "120;3;40;25;1" places id 3 at 40, 25 on frame 120. Lines for the same frame keep their
    // order in the file. If the file cannot be opened, the script already loaded stays as it was.
    std::ifstream in(GetWritablePath() + file);
    if (!in) return;
    m_battle->script.clear();
    m_battle->scriptHeader = -1;
    std::string line;
    bool headerRead = false;
    while (std::getline(in, line)) {
        // Text past 100 characters is dropped before parsing.
        if (line.size() > kScriptLineLength) line.resize(kScriptLineLength);
        if (line.empty()) continue;
        if (!headerRead) {
            m_battle->scriptHeader = ToInt(line);
            headerRead = true;
            continue;
        }
        std::vector<int> fields;
        std::istringstream parts(line);
        // Reading stops after five fields and ignores the rest; a line with fewer than five is
        // skipped whole.
        for (std::string part; fields.size() < 5 && std::getline(parts, part, ';');) fields.push_back(ToInt(part));
        if (fields.size() < 5) continue;
        m_battle->script[fields[0]].push_back({.id = fields[1], .x = fields[2], .y = fields[3], .kind = fields[4]});
    }
}

// Null means that nothing is scripted for the frame. The pointer leads into the script map, so do
// not keep it past BattleByFPS, which erases the frame, or past a new load.
const std::vector<T_FPSItem>* Player::GetBattleFPSInfo(int frame) const {
    const auto found = m_battle->script.find(frame);
    return found == m_battle->script.end() ? nullptr : &found->second;
}

// Each frame's items are played once and then erased. If the battle frame is not shown, they stay
// in the script.
void Player::BattleByFPS(int frame) {
    const auto found = m_battle->script.find(frame);
    if (found == m_battle->script.end() || !IsShown(g_pBattleFrame)) return;
    // Taken by value, since the ID may be replaced and the position is passed by pointer; the
    // stored items stay as read.
    for (T_FPSItem item : found->second) {
        // The kind sits in the low four bits: 0x23 gives 3.
        const int kind = item.kind & kKindBits;
        if (kind == kSpellKind) {
            for (const auto& [spellId, spell] : StaticDB::Instance()->GetMagics()) {
                // The script names a spell by the SkillID of one of its levels, while the battle
                // frame is given the spell's own ID, so the owner of that level is looked up. An
                // ID that matches no level is passed on unchanged.
                if (std::ranges::any_of(spell.Levels, [&](const auto& level) { return level.SkillID == item.id; })) {
                    item.id = spellId;
                    break;
                }
            }
        }
        g_pBattleFrame->SendSoldierByFps(static_cast<E_GameObjectType>(kind), item.id, &item.x, &item.y);
    }
    m_battle->script.erase(found);
}

// ---- The sand table

namespace {

constexpr TextId kSandTableOwnerAway{34315};
constexpr TextId kSandTableOwnerShielded{34316};
constexpr size_t kSnatchResultLength = 44;

}  // namespace

void Player::Server_RespSandTablePlayer(const MSG_RESP_SANDTABLEPLAYER& msg) {
    m_curReportId = 0;
    // Freed before the result is tested, so a refusal does not block the next attack.
    m_battle->requestInFlight = kNoRequest;
    if (msg.result == MSG_RESP_SANDTABLEPLAYER::kOwnerAway) return Toast(kSandTableOwnerAway);
    if (msg.result == MSG_RESP_SANDTABLEPLAYER::kOwnerShielded) return Toast(kSandTableOwnerShielded);
    if (msg.result != MSG_RESP_SANDTABLEPLAYER::kFound) return;
    STL_SrResBuildFrame::Instance()->Close(false);
    SceneManager::GetInstance()->InitBattleScene(kBattleMap);
    SceneBattleProcessor::Instance()->InitRegionInfo(kBattleMap);
    ChoosePlayer& opponent = *GetChoosePlayer();
    opponent.SetAttackTarget(true);
    // The field's holder is known from its screen; the city to attack does not carry the name.
    const MSG_RESP_SANDTABLEOWNERINFO* owner = GetPuzzlePlayer()->GetSandTableOwnerInfo(msg.ownerId);
    // Without the owner's details the battle still goes ahead, just without the names set below.
    if (!owner) return;
    // Only the guild's name is new; the banner is the one the opponent already carries.
    opponent.SetGuildIdentity(owner->guildName.str(), opponent.GetConsortia().bannerId);
    opponent.SetName(owner->name.str());
}

void Player::Server_RespSandTableBattle(const MSG_RESP_SAND_TABLE_BATTLE& msg) {
    // Only the wait ends here; the content of the answer is handled by the DungePlayer, as for the
    // boss below.
    m_battle->requestInFlight = kNoRequest;
    GetDungePlayer()->Server_RespSandTableBattle(msg);
}

void Player::Server_RespSandTableBoss(const MSG_RESP_SAND_TABLE_BOSS& msg) {
    m_battle->requestInFlight = kNoRequest;
    GetDungePlayer()->Server_RespSandTableBoss(msg);
}

void Player::Server_RespSandTableBattleResult(const MSG_RESP_SAND_TABLE_BATTLE_RESULT& msg) {
    m_battle->requestInFlight = kNoRequest;
    SandTableMonsterBattleFrame::Instance()->ShowBattleReport(msg);
}

// A snatch is shown as a won battle, with what it brought in the places of the battle result.
void Player::Server_RespSandTableBattleSnatch(const MSG_RESP_SANDTABLEBATTLESNATCH& msg) {
    if (msg.result != MSG_RESP_SANDTABLEBATTLESNATCH::kSnatched) return;
    // Zero-filled, so result fields that the snatch does not provide read as zero.
    std::array<uint8_t, kSnatchResultLength> result{};
    const AnswerHead head{.length = kSnatchResultLength, .id = MSG_RESP_SAND_TABLE_BATTLE_RESULT::kId};
    // The head names the result message and its full length, so the buffer reads like an answer of
    // that type.
    std::memcpy(result.data(), &head, sizeof head);
    result[offsetof(MSG_RESP_SAND_TABLE_BATTLE_RESULT, won)] = 1;
    const auto* bytes = reinterpret_cast<const uint8_t*>(&msg);
    const size_t from = offsetof(MSG_RESP_SANDTABLEBATTLESNATCH, itemId);
    // From itemId to the end, the bytes go to the same offsets in the result. This relies on both
    // messages having the same layout from there on, and on the snatch message being no longer
    // than the 44-byte buffer.
    std::copy(bytes + from, bytes + sizeof msg, result.begin() + from);
    // The buffer is local, so the message is gone once this method returns.
    const MessageBuffer local(result);
    SandTableMonsterBattleFrame::Instance()->ShowBattleSnatchReport(local.as<MSG_RESP_SAND_TABLE_BATTLE_RESULT>());
}
