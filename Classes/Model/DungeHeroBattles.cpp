// The hero battles that the server plays out and the client replays: the rounds of a best of three and a battle
// over a territory stronghold.
#include <algorithm>
#include <cstring>

#include "App/GameLogic.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Data/Records/Competition.h"
#include "Data/StaticDB.h"
#include "Model/DungePlayer.h"
#include "Model/LineupHero.h"
#include "Model/Objects/GameObjectManager.h"
#include "Model/Objects/Hero.h"
#include "Net/Messages/Best3.h"
#include "Net/Messages/Territory.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/TorchScene.h"
#include "UI/Guild/JuDianBattleFrame.h"

namespace {

// The torch-scene maps of these battles, and the regions that their rounds are simulated in.
constexpr int kBest3Map = 15;
// A round shows the map above but is simulated in this region, so the two numbers must not be
// merged.
constexpr int kBest3RoundRegion = 8;
constexpr int kTerritoryMap = 16;
// An opponent's hero in cell 3 is looked up as position 13, the player's own in cell 3 as position
// 3.
constexpr int kOpponentCells = 10;  // the opponent's cells follow the player's in the table of battle positions
constexpr int kRounds = 3;
constexpr int kDebuffPercent = 100;
// The division is whole: a gain of 250 gives the bout a boost of 2 percent and drops the rest.
constexpr int kShrineGainPerPercent = 100;  // the shrine table's gain is in hundredths of a percent
constexpr int kFirstMapStage = 0;
constexpr int kAttackerIds = 256;  // past every number that a line-up's byte can hold

// The hero's place on the map, from its battle position; false for a position that the table does not know.
bool PlaceAt(Hero& hero, int position) {
    // The sum of cell and offset is checked while still an int. Narrowed first, 260 would turn
    // into 4 and find somebody else's place.
    if (position < 0 || position > UINT8_MAX) return false;
    const T_Positon* place = StaticDB::Instance()->GetBest3BattlePos(static_cast<uint8_t>(position));
    if (!place) return false;
    const engine::Point at =
        SceneBattleProcessor::Instance()->GetStage().GetMapPositionByCell({place->PosX, place->PosY});
    hero.SetPos(static_cast<uint16_t>(at.x), static_cast<uint16_t>(at.y));
    return true;
}

// The scene's leftovers go before the first stage is shown, as the same scene object is fetched
// for each battle on this map.
void ShowFreshMap(int mapId) {
    TorchScene* scene = SceneManager::GetInstance()->GetTorchScene(mapId);
    scene->ResetAll();
    scene->ShowMapNode(kFirstMapStage);
}

// The hero gets experience instead of a level. The id parameter holds one byte, so a caller with a
// larger number must call SetID again afterwards. Null means that no hero could be created for the
// base id.
Hero* MakeHero(uint16_t baseId, uint8_t heroId, int32_t exp, uint32_t skillExp, uint8_t talentId) {
    Hero* hero = GameObjectManager::Instance()->CreateHero(baseId);
    if (!hero) return nullptr;
    hero->SetID(heroId);
    hero->SetExp(exp);
    hero->SetSkillExp(skillExp);
    hero->SetTalentID(talentId);
    return hero;
}

}  // namespace

// The kept messages start out blank but stamped, so they can be read before the server has sent
// anything. The shown battle starts at the largest number, so that a first battle with id 0 does
// not count as already shown.
DungePlayer::DungePlayer()
    : PlayerBase(PlayerView::Dungeon),
      m_best3Battle(std::make_unique<MSG_RESP_BEST3_BATTLE_WITH_LINEUP>(Stamped<MSG_RESP_BEST3_BATTLE_WITH_LINEUP>())),
      m_best3Opponent(std::make_unique<MSG_RESP_BEST3_BATTLE_OPPONENT>(Stamped<MSG_RESP_BEST3_BATTLE_OPPONENT>())),
      m_judianBattle(std::make_unique<MSG_RESP_TERRITORY_BATTLE_INFO>(Stamped<MSG_RESP_TERRITORY_BATTLE_INFO>())),
      m_shownJudianBattle(UINT64_MAX) {}

// ---- Best of three

void DungePlayer::_makeBest3Team(const Best3LineupTeam& team, int64_t owner, bool opponent) {
    // The count comes from the message and is cut to the array's size, since first() must not be
    // asked for more than the span holds.
    const int count = std::min<int>(team.count, std::size(team.heroes));
    for (const Best3LineupHero& entry : std::span(team.heroes).first(count)) {
        Hero* hero = MakeHero(entry.baseId, entry.heroId, entry.exp, entry.skillExp, entry.talentId);
        if (!hero) continue;
        if (!PlaceAt(*hero, entry.cell + (opponent ? kOpponentCells : 0))) {
            // The hero is not in m_heroes yet, so nothing else would destroy it.
            GameObjectManager::Instance()->DestoryObject(hero);
            continue;
        }
        DressLineupHero(*hero, owner, entry.posyLevel, entry.posyIds, entry.hallowId);
        // This comes last because _keep destroys a hero whose id is already taken; the pointer
        // must not be used after it.
        _keep(hero, opponent ? Queue::Defenders : Queue::Attackers);
    }
}

void DungePlayer::Server_RespBest3Battle(const MSG_RESP_BEST3_BATTLE_WITH_LINEUP& msg) {
    *m_best3Battle = Stamped(msg);
    SetUserId(msg.opponentId);
    m_opponentId = msg.opponentId;
    _makeBest3Team(msg.lineup.teams[0], msg.attackerId, false);
    GameLogic::Instance()->SetGameState(E_Game_State::Best3);
}

void DungePlayer::Server_RespBest3BattleOpponent(const MSG_RESP_BEST3_BATTLE_OPPONENT& msg) {
    // ResetAll blanks the kept opponent line-up too, so the message is stored only after it.
    ResetAll();
    SceneBattleProcessor::Instance()->EndBattle();
    SceneBattleProcessor::Instance()->InitRegionInfo(kBest3Map);
    *m_best3Opponent = Stamped(msg);
    _makeBest3Team(msg.lineup.teams[0], m_opponentId, true);
}

void DungePlayer::Server_RespBest3BattleRound(const MSG_RESP_BEST3_BATTLE_ROUND& msg) {
    // A round that arrives after the player has left the mode must not tear down whatever is on
    // screen now.
    if (GameLogic::Instance()->GetState() != E_Game_State::Best3) return;
    // A round that the mode does not have sets nothing up.
    if (msg.nextRound < 1 || msg.nextRound > kRounds) return;
    SceneBattleProcessor::Instance()->EndBattle();
    ShowFreshMap(kBest3Map);
    _initHero();
    // Heroes that had not yet entered may still be queued from the round before. They have to go
    // before the new teams are queued, or they would walk into this round.
    _forgetQueues();
    SceneBattleProcessor::Instance()->InitRegionInfo(kBest3RoundRegion);
    // Rounds are numbered from 1 and teams from 0: round 3 uses teams[2]. The check above keeps
    // the index within 0 to 2.
    const int round = msg.nextRound - 1;
    _makeBest3Team(m_best3Opponent->lineup.teams[round], m_opponentId, true);
    _makeBest3Team(m_best3Battle->lineup.teams[round], m_best3Battle->attackerId, false);
    GameLogic::Instance()->SetGameState(E_Game_State::Best3);
}

// ---- A stronghold battle

bout::Side DungePlayer::_makeJuDianSide(const JudianLineupView& side, bool defenders, int shrineId) {
    // Each hero is built twice over: as an object to show and as a plain fighter for bout::Decide,
    // which works on the returned side alone.
    const int shrineGain = StaticDB::Instance()->GetShrineGain(shrineId);
    const int weaken = StaticDB::Instance()->GetJuDianDeBuff(side.debuffLevel);
    // Brings the weakening to the hundredths that the shrine's gain already has: 5 percent becomes
    // 500. The heroes take both values in hundredths, the bout takes both in whole percent.
    const int debuff = weaken * kDebuffPercent;
    bout::Side fighters{.boostPercent = shrineGain / kShrineGainPerPercent, .weakenPercent = weaken};
    // Index 0 holds the attackers and 1 the defenders, the same order in which the sides are
    // handed to bout::Decide.
    std::vector<int>& ids = m_judianFighters[defenders ? 1 : 0];
    ids.clear();
    const int count = std::min<int>(side.heroCount, std::size(side.heroes));
    for (const JudianHero& entry : std::span(side.heroes).first(count)) {
        if (entry.hasFought == 1 && entry.life == 0) continue;  // fallen in an earlier bout
        // Both sides number their heroes from 1: the attackers' numbers are moved past the defenders'.
        const int heroId = entry.heroId + (defenders ? 0 : kAttackerIds);
        // Made with id 0 and numbered afterwards, because MakeHero takes a single byte: attacker 5
        // becomes 261.
        Hero* hero = MakeHero(entry.baseId, 0, entry.exp, entry.skillExp, entry.talentId);
        if (hero) hero->SetID(heroId);
        if (!hero) continue;
        if (!PlaceAt(*hero, entry.cell + (defenders ? kOpponentCells : 0))) {
            GameObjectManager::Instance()->DestoryObject(hero);
            continue;
        }
        hero->SetPosyInfo(entry.posyLevel, PosysOf(entry.posyIds));
        hero->SetHallowId(entry.hallowId);
        hero->strongholdBonuses = {.hp = entry.life,
                                   .mp = entry.secondLife,
                                   .hasState = entry.hasFought,
                                   .reduction = debuff,
                                   .boost = shrineGain};
        Hero::Jewelrys jewels;
        std::ranges::copy(entry.jewels, jewels.begin());
        hero->SetJewelryInfo(jewels);
        // The figures are read only once posy, hallow, bonuses and jewels are on the hero, so that
        // whatever the getters draw from them is counted. A hero that has fought keeps its
        // remaining life, capped at the maximum: 1200 left of 900 gives 900. A fresh one starts
        // full.
        const int most = hero->GetMaxHP();
        const bout::Fighter fighter{.heroId = heroId,
                                    .cell = entry.cell,
                                    .maxLife = most,
                                    .life = entry.hasFought != 0 ? std::min(most, static_cast<int>(entry.life)) : most,
                                    .attack = hero->GetAttack(),
                                    .defence = hero->GetDefend()};
        // Fighter and id are added together and only for a hero that was kept, so that an index
        // into the bout's side is also the index that GetJuDianFighter expects.
        if (!_keep(hero, defenders ? Queue::Defenders : Queue::Attackers)) continue;
        fighters.fighters.push_back(fighter);
        ids.push_back(heroId);
    }
    return fighters;
}

// Turns a fighter's place in the bout into the hero on show. A side or index out of range gives
// null, and so does a hero no longer in m_heroes.
Hero* DungePlayer::GetJuDianFighter(int side, int index) const {
    if (side < 0 || side > 1 || index < 0 || index >= std::ssize(m_judianFighters[side])) return nullptr;
    const auto found = m_heroes.find(m_judianFighters[side][index]);
    return found != m_heroes.end() ? found->second : nullptr;
}

void DungePlayer::Server_RespJuDianBattleInfo(const MSG_RESP_TERRITORY_BATTLE_INFO& msg) {
    // Copied before the kept message is overwritten, since a report takes some values over from
    // it.
    const MSG_RESP_TERRITORY_BATTLE_INFO previous = *m_judianBattle;
    MSG_RESP_TERRITORY_BATTLE_INFO& kept = *m_judianBattle;
    kept = Stamped<MSG_RESP_TERRITORY_BATTLE_INFO>();
    // The head stays as stamped and only the part up to kKept is copied; whatever lies behind that
    // keeps its blank value.
    std::memcpy(reinterpret_cast<uint8_t*>(&kept) + sizeof(AnswerHead),
                reinterpret_cast<const uint8_t*>(&msg) + sizeof(AnswerHead),
                MSG_RESP_TERRITORY_BATTLE_INFO::kKept - sizeof(AnswerHead));

    // A report sets up no battle. It only refreshes the open frame, with two of the values and the
    // guild names carried over from the message before.
    if (msg.isReport != 0) {
        if (!IsShown(JuDianBattleFrame::m_pThis)) return;
        kept.hudValues[2] = previous.hudValues[2];
        kept.hudValues[3] = previous.hudValues[3];
        std::ranges::copy(previous.guildNames, kept.guildNames);
        JuDianBattleFrame::m_pThis->ShowBattleReport(&msg);
        return;
    }
    // The same battle may be announced again. Its data has been refreshed above, but rebuilding
    // the scene would restart the replay.
    if (msg.battleId == m_shownJudianBattle) return;
    m_shownJudianBattle = msg.battleId;

    SceneBattleProcessor* processor = SceneBattleProcessor::Instance();
    // The buff is read before EndBattle and put back after it, so that it outlasts the clean-up.
    const int buff = processor->GetTerritoryBuff();
    processor->EndBattle();
    processor->SetTerritoryBuff(buff);
    ShowFreshMap(kTerritoryMap);
    _initHero();
    m_attackers.clear();
    m_defenders.clear();
    // The same seed goes to the processor and to bout::Decide, so both draw from the server's
    // number.
    processor->SetRandomSeed(msg.randomSeed);
    processor->InitRegionInfo(kTerritoryMap);
    const bout::Side defenders = _makeJuDianSide(msg.defenders, true, msg.defenderShrine);
    const bout::Side attackers = _makeJuDianSide(msg.attackers, false, msg.attackerShrine);
    // The defenders were built first, but the attackers come first here, matching the indices of
    // m_judianFighters. The bout is decided before the frame is initialised and the state entered.
    m_judianBout = bout::Decide({attackers, defenders}, msg.randomSeed, StaticDB::Instance()->GetBest3Settings().BattleTime);
    if (IsShown(JuDianBattleFrame::m_pThis)) JuDianBattleFrame::m_pThis->BattleInit();
    GameLogic::Instance()->SetGameState(E_Game_State::TerritoryBattle);
}
