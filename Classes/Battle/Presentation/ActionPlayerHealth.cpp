/*
 * Keeps two accounts of each registered node's hit points: the books (hp and pendingDeaths), which
 * change when something is reported, and the bar, which changes when it is shown. HurtNode,
 * ModifyHp and ReviveNode book first, then bind the change to a waiting cast or show it, by way of
 * ShowActinResult2. For a registered node, NodeDead draws a death only if the books have one
 * pending. Heals and revivals that run ahead of the picture wait in delayedHeals and
 * m_reviveQueue. InitCurHp or InitCurHp_Dander has to register a node before its hit points are
 * tracked.
 */
#include <algorithm>

#include "App/CmdMgr.h"
#include "App/GameLogic.h"
#include "Battle/Presentation/ActionListController.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Battle/Presentation/ActionSoundPlayer.h"
#include "Battle/Presentation/CurrentScene.h"
#include "Battle/Presentation/FloatingNumbers.h"
#include "Battle/Presentation/UnitBars.h"
#include "Model/Objects/Building.h"
#include "Scene/Maps/AreaBase.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/IScene.h"

namespace {

constexpr int kHealMark = 10000;
constexpr int kReviveMark = 10001;
constexpr int kRevivedSkill = 3044;

ActionListController& Lists() {
    return *ActionListController::GetInstance();
}

void PlayNumber(INode* node, int value, HitKind kind) {
    FloatingNumbers::GetInstance()->PlayNumber(node, value, kind);
}

bool PlayerDefends() {
    using enum E_Game_State;
    return IsOneOf(GameLogic::Instance()->GetState(), DefensiveBattle, HeroTrial, TeamDefendBattle);
}

bool InArena() {
    using enum E_Game_State;
    return IsOneOf(GameLogic::Instance()->GetState(), ArenaBattle, ArenaReplay, FriendArena);
}

std::optional<unsigned> HeroIdOf(INode* node) {
    const GameObject* shown = ObjectOf(node);
    if (!shown || shown->GetType() != E_GameObjectType::Hero) return std::nullopt;
    return shown->GetID();
}

INode* MakeRemains(INode* node) {
    const int remainsId = node->GetNodeInfo() ? node->GetNodeInfo()->ruins : 0;
    INode* remains = remainsId > 0 ? MakeKnownNode(remainsId) : nullptr;
    if (remains) remains->Play(0);
    return remains;
}

void LeaveRubble(INode* building) {
    INode* rubble = MakeRemains(building);
    if (!rubble) return;
    rubble->setPosition(Lists().FootOf(building));
    current_scene::add(rubble, MapLayer::kStill);
}

void LeaveGrave(INode* unit) {
    INode* grave = MakeRemains(unit);
    if (!grave) return;
    grave->setPosition(unit->getPosition() - engine::Point(FootprintOf(grave).offsetX, FootprintOf(grave).offsetY));
    if (unit->layerKind == MapLayer::kSorted) {
        current_scene::addAtDepth(grave, unit->depth - 1);
    } else {
        current_scene::add(grave, MapLayer::kSorted);
    }
    unit->remains = grave;
}

}  // namespace

// ---- The books and the bars

void ActionPlayer::InitCurHp(INode* node, int maxHp, bool ownSide) {
    InitCurHp_Dander(node, maxHp, kNoRage, ownSide);
}

void ActionPlayer::InitCurHp_Dander(INode* node, int maxHp, int rage, bool ownSide) {
    if (!node) return;
    // The side is stored as given, or reversed while PlayerDefends() holds, so that false becomes
    // true. Registering a node again replaces its whole entry, including bars, delayed heals and
    // pending deaths.
    m_hpData[node] = {.node = node, .ownSide = ownSide != PlayerDefends(), .maxHp = maxHp, .hp = maxHp, .rage = rage};
    if (rage >= 0) CreateNodeHpProgress(node);
}

ActionPlayer::HpData* ActionPlayer::hpDataOf(INode* node) {
    const auto unit = m_hpData.find(node);
    return unit == m_hpData.end() ? nullptr : &unit->second;
}

bool ActionPlayer::CreateNodeHpProgress(INode* node) {
    HpData* unit = hpDataOf(node);
    if (!unit || unit->bars) return unit != nullptr;
    const GameObject* shown = ObjectOf(node);
    if (!shown) return false;
    // The bars get maxHp rather than hp, because hp may already count blows that have not been
    // shown.
    unit->bars = std::make_unique<UnitBars>(node, *shown, unit->ownSide, unit->maxHp, unit->rage);
    if (const auto hero = HeroIdOf(node); hero && unit->ownSide) NC::Notify(NC::Cmd::HeroHpSet, *hero, unit->maxHp);
    return true;
}

void ActionPlayer::SetCurHp(INode* node, int hp) {
    HpData* unit = hpDataOf(node);
    if (!unit) return;
    unit->hp = hp;
    if (CreateNodeHpProgress(node)) unit->bars->SetHp(hp);
}

void ActionPlayer::UpdateDander(INode* node, int delta) {
    HpData* unit = hpDataOf(node);
    if (!unit) return;
    unit->rage += delta;
    if (unit->bars) unit->bars->AddRage(delta);
}

void ActionPlayer::SetDander(INode* node, int rage) {
    HpData* unit = hpDataOf(node);
    if (!unit) return;
    unit->rage = rage;
    if (unit->bars) unit->bars->SetRage(rage);
}

// hp is not clamped: 30 less 50 leaves -20, and a later heal starts from there. A booking that
// ends below 1 adds a pending death, which NodeDead uses up when it draws one.
void ActionPlayer::__ModifyHp(INode* node, int delta, bool setToZero) {
    HpData* unit = hpDataOf(node);
    if (!unit) return;
    unit->hp = setToZero ? 0 : unit->hp + delta;
    if (unit->hp < 1) ++unit->pendingDeaths;
    if (const auto hero = HeroIdOf(node); hero && unit->ownSide) {
        NC::Notify(NC::Cmd::HeroHpChanged, *hero, unit->maxHp, unit->hp);
    }
}

// A value above 0 is a damage.
ActionPlayer::ShowResult ActionPlayer::ShowActinResult2(INode* node, int value, int detail, HitKind hitKind) {
    if (hitKind != HitKind::Normal) PlayNumber(node, -value, hitKind);
    if (value == 0 || !CreateNodeHpProgress(node)) return ShowResult::NoBar;
    const HpData& unit = *hpDataOf(node);
    UnitBars& bars = *unit.bars;
    const bool isDamage = value > 0;
    // A heal can overtake a blow that is still on its way. With maxHp 1000 and the bar at 950, a
    // value of -80 would give 1030, so the heal is held back whole and the bar stays untouched.
    if (!isDamage && bars.Hp() - value > unit.maxHp) return ShowResult::HeldBack;

    bars.Reveal();
    // A building reacts only to a blow with a detail above 0, other nodes to any damage. The
    // strength is a percentage of maxHp, so 250 of 1000 gives 25; it is computed in 64 bits
    // because 100 times a large damage overflows an int.
    if (isDamage && (detail > 0 || !BuildingOf(node))) {
        Lists().PlayHurtAction(node,
                               static_cast<int>(std::min(100LL * value / std::max(unit.maxHp, 1), 1LL * INT32_MAX)));
    }
    bars.SetHp(bars.Hp() - value);
    // Heals that fit now are shown before the bar is checked, so they can keep the unit from being
    // drawn as dead.
    if (isDamage) PlayDelayModifyHp(node);
    if (bars.Hp() > 0) return ShowResult::Shown;
    if (isDamage) NodeDead(node, true);
    return ShowResult::BarEmpty;
}

// ---- Hurts and heals

void ActionPlayer::HurtNode(INode* node, int damage, int cast, HitKind hitKind) {
    if (!node) return;
    if (cast != kShowOnly) __ModifyHp(node, -damage);
    if (bindHurtToCast({node, damage, HurtData::kHurt, hitKind}, cast)) return;
    // Normal keeps ShowActinResult2 from drawing the number that the next line draws with the real
    // kind.
    ShowActinResult2(node, damage, 0, HitKind::Normal);
    PlayNumber(node, -damage, hitKind);
}

void ActionPlayer::ModifyHp(INode* node, int heal, int cast, INode*) {
    if (cast != kShowOnly) __ModifyHp(node, heal);
    if (!node || heal < 1) return;
    if (ActionData* record = waitingCast(cast)) {
        record->extraHits.push_back({node, heal, HurtData::kHeal});
    } else if (showHeal(node, heal) == ShowResult::HeldBack) {
        hpDataOf(node)->delayedHeals.push_back(heal);
    }
}

ActionPlayer::ShowResult ActionPlayer::showHeal(INode* node, int heal) {
    const ShowResult result = ShowActinResult2(node, -heal, 0, HitKind::Normal);
    if (result == ShowResult::NoBar || result == ShowResult::HeldBack) return result;
    // The picture showed a death that this heal had already prevented.
    if (result == ShowResult::Shown && node->dead) {
        // With 0 the node merely reappears, without effect, buffer or further heal. The early
        // picture had used up a pending death, which is given back so that NodeDead can still draw
        // it later.
        ReviveNode(node, kShowOnly, 0);
        ++hpDataOf(node)->pendingDeaths;
    }
    Lists().PlaySkillAction(node, kHealMark, nullptr);
    PlayNumber(node, heal, HitKind::Normal);
    return result;
}

// Tries the oldest heal first and stops at one that still overflows, which keeps the rest in
// order. The node must be registered.
void ActionPlayer::PlayDelayModifyHp(INode* node) {
    std::vector<int>& heals = hpDataOf(node)->delayedHeals;
    while (!heals.empty() && showHeal(node, heals.front()) != ShowResult::HeldBack) heals.erase(heals.begin());
}

// ---- Death and revival

void ActionPlayer::NodeDead(INode* node, bool fromBar) {
    if (!node || node->dead) return;
    ActionSoundPlayer::GetInstance()->PlayActionSound(node, ActionSoundType::Dead);
    if (HpData* unit = hpDataOf(node)) {
        if (unit->bars) unit->bars->StopHiding();
        // The bar can run empty while the books do not, when a blow is shown before the heal that preceded it.
        if (unit->pendingDeaths < 1) return;
        if (fromBar) {
            // The dying node's own queued blows and skills go out now, as it will not finish its
            // wind-up. They may heal it or bring its death about themselves, so both are checked
            // again.
            DoNodeAction(node);
            if (node->dead || (unit->bars && unit->bars->Hp() > 0)) return;
        }
        --unit->pendingDeaths;
        showDeath(node, unit->ownSide);
    }

    // An unregistered node comes straight here and vanishes without a death action or remains.
    Stop(node);
    node->dead = true;
    node->setVisible(false);
    if (IMap* map = current_scene::map()) map->RemoveNodeShadow(node);
    RemoveNodeBuffer(node);

    // This has to follow node->dead = true, because ReviveNode would put a living node back into
    // m_reviveQueue.
    const auto revival = std::ranges::find_if(m_reviveQueue, [node](const Revival& of) { return of.node == node; });
    if (revival == m_reviveQueue.end()) return;
    const int hp = revival->hp;
    m_reviveQueue.erase(revival);
    ReviveNode(node, kShowOnly, hp);
}

void ActionPlayer::SettleFallen() {
    std::vector<engine::Ref<INode>> fallen;
    for (const auto& [node, unit] : m_hpData) {
        if (node && !node->dead && unit.hp < 1 && unit.pendingDeaths > 0 && BuildingOf(node)) fallen.push_back(node);
    }
    for (INode* node : fallen) {
        // The bar is emptied by hand, since the blow that would have done it has not landed.
        // Passing false skips the release of the node's queued results.
        if (HpData* unit = hpDataOf(node); unit && unit->bars) unit->bars->SetHp(0);
        NodeDead(node, false);
    }
}

void ActionPlayer::showDeath(INode* node, bool ownSide) {
    if (IScene* scene = current_scene::scene()) scene->RemoveBase(node);
    Lists().PlayDeadAction(node);
    if (BuildingOf(node)) {
        LeaveRubble(node);
    } else if (ownSide && !InArena()) {
        LeaveGrave(node);
    }
}

// A revival joins the waiting record of its cast, waits in m_reviveQueue while the death has not
// been drawn, or happens at once. An hp of 0 has an effect only with kShowOnly, as showHeal uses
// it.
void ActionPlayer::ReviveNode(INode* node, int cast, int hp) {
    if (!node) return;
    if (cast != kShowOnly) {
        if (hp == 0) return;
        __ModifyHp(node, hp);
    }
    if (ActionData* record = waitingCast(cast)) return record->extraHits.push_back({node, hp, HurtData::kRevive});
    if (!node->dead) return m_reviveQueue.push_back({node, hp});
    if (hp != 0) {
        const HpData* unit = hpDataOf(node);
        // The bar decides here, not the books: from a bar at 0, a revival by 200 goes through.
        if (!unit || !unit->bars || unit->bars->Hp() + hp < 1) return;
        Lists().PlaySkillAction(node, kReviveMark, nullptr);
    }

    // Cleared before ModifyHp below, since showHeal would revive a node that is still dead a
    // second time.
    node->dead = false;
    node->setVisible(true);
    if (IMap* map = current_scene::map()) map->ShowNodeShadow(node);
    if (const engine::Ref<INode> grave = std::exchange(node->remains, nullptr)) current_scene::remove(grave);
    // A revival that waited for its shot or for the death arrives with kShowOnly and leaves the
    // speed changes alone.
    if (cast != kShowOnly) {
        if (node->moveRecord) node->moveRecord->speedModifier = 0;
        node->attackSpeedModifier = 0;
    }
    ResumeMove(node);
    if (hp == 0) return;
    AddBuffer(node, kRevivedSkill, 0);
    ModifyHp(node, hp, kShowOnly);
}

void ActionPlayer::ClearDeadNode() {
    for (const auto& [node, unit] : m_hpData) {
        if (unit.ownSide || (unit.bars && unit.bars->Hp() > 0)) continue;
        RemoveNodeBuffer(node);
        current_scene::remove(node);
    }
}
