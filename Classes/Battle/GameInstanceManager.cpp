/*
 * Collects the heroes and soldiers of a defensive battle's waves over several messages, then
 * spawns them together; a hero trial's invaders are spawned straight from their one message. Until
 * the last soldier message, everything waits in m_waves under its wave number. A message that
 * arrives in another game state clears what was gathered.
 */
#include "Battle/GameInstanceManager.h"

#include <span>

#include "Battle/SceneBattleInterface.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Battle/Waves.h"

namespace {

bool isIn(E_Game_State state) {
    return BattleHost::Current().GetGameState() == state;
}

WaveHeroes alone(const auto& entry) {
    return {entry.heroId, entry.baseId, entry.level, entry.skillLevel, static_cast<uint8_t>(entry.talentId), 1};
}

}  // namespace

GameInstanceManager* GameInstanceManager::Instance() {
    static GameInstanceManager instance;
    return &instance;
}

void GameInstanceManager::PushGameHero(const MSG_RESP_INSTANCE_HERO& msg) {
    if (!isIn(E_Game_State::DefensiveBattle)) return Reset();
    if (!msg.continues) Reset();
    for (const InstanceHeroEntry& hero : Received(msg, msg.heroes, msg.count))
        m_waves[msg.wave].heroes.push_back(alone(hero));
}

void GameInstanceManager::PushGameSoldier(const MSG_RESP_INSTANCE_SOLDIER& msg) {
    if (!isIn(E_Game_State::DefensiveBattle)) return Reset();
    // The lookup creates the wave even when the message brings no groups, so releaseWaves() finds
    // at least one entry to take the last number from.
    MonsterRush& wave = m_waves[msg.wave];
    for (const WaveSoldiers& group : Received(msg, msg.groups, msg.count)) wave.soldiers.push_back(group);
    if (!msg.moreFollow) releaseWaves();
}

// A wave that was never announced still draws its place.
void GameInstanceManager::releaseWaves() {
    SceneBattleProcessor::Instance()->ClearBattleObject(Camp::Attacker);
    const int lastWave = m_waves.rbegin()->first;
    int units = 0;
    point edge;
    // Counts through the numbers instead of walking the map: with waves 0 and 2 announced, wave 1
    // is created empty and three places are drawn. The view then goes to the place of the last.
    for (int number = 0; number <= lastWave; ++number) {
        edge = Region::GetRandPos();
        for (const WaveHeroes& hero : m_waves[number].heroes) units += waves::Spawn(hero, edge);
        for (const WaveSoldiers& group : m_waves[number].soldiers) units += waves::Spawn(group, edge);
    }
    SceneBattleInterface::Instance()->AddMonsterAttackData();
    waves::PointViewAt(edge);
    BattleHost::Current().WaveArrived(units);
    Reset();
}

void GameInstanceManager::PushGameHero(const MSG_RESP_HERO_INVADE_HERO& msg) {
    Reset();
    if (msg.result != MSG_RESP_HERO_INVADE_HERO::kHeroFollows || !isIn(E_Game_State::HeroTrial)) return;
    SceneBattleProcessor::Instance()->ClearBattleObject(Camp::Attacker);
    const std::span<const InvaderEntry> invaders = Received(msg, msg.heroes, msg.count);
    std::map<int, point> edges;  // by group
    // Each group draws one place, in order of first appearance: groups 3, 3, 5 draw two.
    for (const InvaderEntry& hero : invaders)
        if (!edges.contains(hero.group)) edges[hero.group] = Region::GetRandPos();
    int heroes = 0;
    for (const InvaderEntry& hero : invaders) heroes += waves::Spawn(alone(hero), edges[hero.group]);
    SceneBattleInterface::Instance()->AddHeroAttackData();
    if (!invaders.empty()) waves::PointViewAt(edges[invaders.back().group]);
    BattleHost::Current().TrialWaveArrived(heroes);
}
