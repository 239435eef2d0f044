/*
 * Builds the figures of heroes and soldiers by computing a node id from a base id, and dresses
 * heroes with halos. GetHeroNode leads to GetHeroNodeByHeroBaseId, which looks up the hero's
 * record, makes the figure, fits its attack to the hero's interval and adds the halos last.
 * GetNodeWithShadow stands apart and prepares a node for a panel, where no map animates it.
 */
#include <algorithm>

#include "App/Globals.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Battle/Presentation/CurrentScene.h"
#include "Data/Records/Hero.h"
#include "Data/StaticDB.h"
#include "Model/Objects/Hero.h"
#include "Model/Objects/Soldier.h"
#include "Scene/Maps/AreaBase.h"
#include "Scene/Maps/ShadowBase.h"
#include "Scene/Nodes/NodeManager.h"

namespace {

constexpr int kSoldierNodes = 5000;
constexpr int kHeroNodes = 10000;
constexpr float kPanelLift = 10;

// Heroes with ids above these wear the figure of another.
constexpr int kStandInHeroes = 5000;
constexpr int kSecondStandInHeroes = 7000;
constexpr int kAwakenedHeroes = 10000;
constexpr int kIdsPerBlock = 1000;

constexpr int kQualityHalo = 20159;
constexpr int kAwakenedHalo = 20370;
constexpr int kTwiceAwakenedHalo = 20400;
constexpr int kFrontHaloStatuses = 100;
constexpr int kInFront = 100;
constexpr int kBehind = -1;

constexpr int kUsualAttackMilliseconds = 1000;

// Ids 5012 and 7012 both lead to node 10012, the one of hero 12. Above 10000 the id is taken
// modulo 2000 and level 2 is asked for: 12012 gives node 10012, and 11012 gives 11012.
INode* FigureOfHero(int id) {
    if (id > kAwakenedHeroes) return MakeKnownNode(kHeroNodes + id % (2 * kIdsPerBlock), 2);
    if (id > kStandInHeroes && id < kAwakenedHeroes)
        id -= id > kSecondStandInHeroes ? kSecondStandInHeroes : kStandInHeroes;
    return MakeKnownNode(kHeroNodes + id);
}

// Changes the node's description, so it holds for every figure of its kind.
void FitAttackToInterval(NodeInfo& figure, int milliseconds) {
    NodeStatus* attack = figure.findStatus(static_cast<int>(ActionType::Attack));
    if (!attack || attack->frameCount <= 0) return;
    const float interval = (milliseconds > 0 ? milliseconds : kUsualAttackMilliseconds) / 1000.0f;
    // The delay is only ever shortened. With 10 frames and 1000 milliseconds, 0.15 becomes 0.1
    // while 0.08 stays, so heroes that share a figure also share the shortest delay set so far.
    attack->timing.delay = std::min(attack->timing.delay, interval / attack->frameCount);
}

void AddHalo(INode* figure, int nodeId, int status, int zOrder) {
    INode* halo = MakeKnownNode(nodeId);
    if (!halo) return;
    halo->Play(status);
    halo->PlayWithoutMap();  // nobody advances the children of a figure
    figure->CustomAddNode(halo, zOrder, engine::kNoTag);
}

void AddHalos(INode* figure, const T_HeroInfo& hero, int heroBaseId) {
    if (hero.Quality > kHeroQualityTop || heroBaseId >= kAwakenedHeroes) {
        return AddHalo(figure, hero.Awake < 2 ? kAwakenedHalo : kTwiceAwakenedHalo, 0, kBehind);
    }
    // Quality picks the status of both halves: 3 gives 103 in front and 3 behind. A low
    // configuration goes without the back half.
    AddHalo(figure, kQualityHalo, kFrontHaloStatuses + hero.Quality, kInFront);
    if (!g_bLowConfig) AddHalo(figure, kQualityHalo, hero.Quality, kBehind);
}

}  // namespace

INode* ActionPlayer::GetHeroNodeByHeroBaseId(int heroBaseId, bool withHalo) {
    const T_HeroInfo* hero = StaticDB::Instance()->GetHeroInfo(static_cast<uint16_t>(heroBaseId));
    INode* figure = hero ? FigureOfHero(heroBaseId) : nullptr;
    if (!figure) return nullptr;
    FitAttackToInterval(*figure->GetNodeInfo(), hero->Attack_Speed);
    if (withHalo) AddHalos(figure, *hero, heroBaseId);
    return figure;
}

INode* ActionPlayer::GetHeroNode(const Hero* hero, bool withHalo) {
    return hero ? GetHeroNodeByHeroBaseId(hero->GetBaseID(), withHalo) : nullptr;
}

INode* ActionPlayer::GetSoldierNode(const Soldier* soldier, uint8_t level) {
    return soldier ? MakeKnownNode(kSoldierNodes + soldier->GetBaseID(), level) : nullptr;
}

engine::Node* ActionPlayer::GetNodeWithShadow(int nodeId, int level) {
    INode* node = MakeKnownNode(nodeId, level);
    if (!node) return nullptr;
    node->PlayWithoutMap();
    node->Play(0);
    node->setPosition(FootprintOf(node).offsetX, kPanelLift);

    auto* shadows = engine::make<ShadowBase>();
    shadows->AddShadow(node, 0, 0);
    auto* holder = engine::make<engine::Node>();
    // The shadow is added before the node so that it lies beneath it.
    holder->addChild(shadows);
    holder->addChild(node);
    return holder;
}
