// The league: the rewards shown before a fight, the limit on heroes laid, and the set-up once an opponent is named.
#include <algorithm>
#include <cmath>

#include "App/GameState.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Reward.h"
#include "Data/StaticDB.h"
#include "Model/ChoosePlayer.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/Battle.h"
#include "Scene/Scenes/SceneManager.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/Battle/LeagueFrame.h"
#include "UI/Hero/HeroFrame.h"

namespace {

// Added before the cut to an int, so that a product just short of a whole number, such as
// 117.99999999, gives 118 and not 117.
constexpr double kRounding = 1.1920928955078125e-7;
constexpr int kLeagueScene = 7;
constexpr int kMostHonour = 9000;
constexpr int kMostPoints = 240;
constexpr int kFewestHeroes = 6;

// Grows by 0.06 a level: 0.73 at level 0, 1.03 at level 5.
double LevelFactor(uint8_t leagueLevel) {
    return (leagueLevel + 1) * 0.06 + 0.67;
}

}  // namespace

int Player::GetLeagueRewardHonor() const {
    const double power = GetBattlePower();
    // At a battle power of 10000 the power term is 1000000 / 10000 = 100, so x is (100 + 80) * 0.9
    // = 162. At league level 0 that gives 162 * 0.73 = 118.26, hence 118.
    const double x = (std::pow(power, 1.5) / 10000 + 80) * 3 * 0.3;
    // Capped before the conversion: at a battle power near a billion the sum is beyond an int.
    return static_cast<int>(std::min<double>(kMostHonour, x * LevelFactor(GetLeagueLevel()) + kRounding));
}

int Player::GetLeagueRewardIntegral() const {
    const uint32_t power = GetBattlePower();
    // The division is between whole numbers, so only full thousands count: 12999 gives 12 * 3 + 90
    // = 126, and x is 37.8.
    const double x = (power / 1000 * 3 + 90) * 0.3;
    return static_cast<int>(std::min<double>(kMostPoints, x * LevelFactor(GetLeagueLevel()) + kRounding));
}

// Returns bits: 1 when the limit on laid heroes is reached, 2 when a laid hero has the same Mark,
// 3 for both. 0 means neither, and is also the answer for an unknown hero.
int Player::LeagueCheckSendHero(int heroId) const {
    const Hero* hero = GetHeroById(static_cast<uint32_t>(heroId));
    if (!hero) return 0;
    int limit = kFewestHeroes;
    // The nobility can raise the limit but not lower it below kFewestHeroes.
    if (const auto* nobility = GetNobilibyInfo()) limit = std::max<int>(limit, nobility->LeagueHeroNum);
    auto& policy = SceneBattleProcessor::Instance()->GetPolicy();
    const auto* info = hero->GetHeroInfo();
    int counted = 0;
    int bits = 0;
    for (int laidId : m_battle->laidHeroes) {
        const Hero* laid = GetHeroById(static_cast<uint32_t>(laidId));
        // A hero that fell in the league takes up a place only if the battle still has it on the
        // attacker's side.
        if (!laid || (laid->fellInLeague && !policy.GetBattleHero(Camp::Attacker, laidId))) continue;
        ++counted;
        if (info && laid->GetHeroInfo() && laid->GetHeroInfo()->Mark == info->Mark) bits |= 2;
    }
    if (counted >= limit) bits |= 1;
    return bits;
}

const std::vector<Hero*>& Player::GetLeagueHeroes() const {
    return m_battle->leagueHeroes;
}

void Player::Server_RespLeaguePlayer(const MSG_RESP_LEAGUEPLAYER& msg) {
    m_battle->requestInFlight = BattleState::kNoRequest;
    // No opponent was named: the interlude ends and the heroes of the last set-up stay as they
    // are.
    if (msg.opponentId == -1) {
        InterludeFrame::Instance()->PlayEnd();
        return;
    }
    auto& heroes = m_battle->leagueHeroes;
    heroes.clear();
    // Chosen heroes that have already fallen are left out.
    for (Hero* hero : LeagueFrame::Instance()->GetSelectedHeroes())
        if (hero && !hero->fellInLeague) heroes.push_back(hero);
    std::ranges::sort(heroes, SortHero);
    m_battle->heroes = heroes;  // the league's heroes are the ones that fight, in place of those on the hero sites
    // Both hero lists are filled by now, before the scene and its region are set up.
    SceneManager::GetInstance()->InitBattleScene(kLeagueScene);
    SceneBattleProcessor::Instance()->InitRegionInfo(kLeagueScene);
    g_BattleType = E_BattleType::League;
    GetChoosePlayer()->SetAttackTarget(true);
}
