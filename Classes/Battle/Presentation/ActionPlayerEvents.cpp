/*
 * Turns reported attacks and skill casts into records, holds them while the acting node winds up,
 * and then hands them to the action lists. Attack and LaunchSkill fill m_pending through enqueue,
 * releaseFreeNodes empties it for nodes whose wind-up is over, and OnACLPlayEndEvent shows the
 * hits a record carries. Damage is booked when it is reported, so the showing side must not book
 * it again. m_lastCaster, m_currentRecord and m_casts decide whether a report joins an earlier
 * record or starts its own, which makes the order of the calls matter.
 */
#include <algorithm>

#include "Battle/Presentation/ActionListController.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Battle/Presentation/ActionSoundPlayer.h"
#include "Battle/Presentation/CurrentScene.h"
#include "Data/Records/Skill.h"
#include "Data/StaticDB.h"
#include "Model/Objects/Building.h"
#include "Scene/Maps/IMap.h"

using engine::Point;

namespace {

// The status of a node that is playing something once: a figure's blow, or a turret's turn.
constexpr int kWindingUp = 0;

// A skill's "Action". Any other value waits for the caster's wind-up.
constexpr int kShownAtOnce = 0;
constexpr int kShownAtEachHit = 2;
constexpr int kActiveSkill = 0;  // its "Condition"

// The list is cut only when a 21st cast comes in: the 10 oldest go and 11 remain.
constexpr size_t kMaxSpecialCasts = 20;
constexpr int kSpecialCastsDropped = 10;

constexpr int kTotemNode = 76;
constexpr int kCastFlashList = 2004;
constexpr int kHeroArrivesList = 2045;
constexpr int kHeroLeavesList = 2046;

ActionListController& Lists() {
    return *ActionListController::GetInstance();
}

void PlaySound(INode* node, ActionSoundType type) {
    ActionSoundPlayer::GetInstance()->PlayActionSound(node, type);
}

void PlayListOn(INode* node, int listId) {
    Lists().PlayFreeAction(listId, node->getPositionX(), node->getPositionY(), node->depth,
                           ActionListController::kNoKey, {});
}

NodeDir DirectionTo(const INode* node, Point point) {
    return ActionPlayer::GetDir(node->getPositionX(), node->getPositionY(), point.x, point.y);
}

bool IsTurret(const INode* node) {
    return node->moveType == MoveType::Revolves;
}

// A tower is a mix of parts, and only its turret knows when the turn is over.
bool IsWindingUp(INode* node) {
    // A dead node counts as free, so what it had queued is released instead of waiting for good.
    if (node->dead) return false;
    const NodeList* parts = IsTurret(node) ? node->GetNodeList() : nullptr;
    if (!parts) return node->status == kWindingUp;
    return std::ranges::any_of(*parts, [](INode* part) { return IsTurret(part) && IsWindingUp(part); });
}

void AimAt(ActionData& record, INode* target) {
    record.target = target;
    record.place = target->getPosition();
}

ActionRecord SkillRecord(INode* caster, int value, INode* target) {
    auto record = std::make_shared<ActionData>(ActionData{.source = caster, .value = value, .isSkill = true});
    AimAt(*record, target);
    return record;
}

// The hit goes into extraHits because ShowActinResult takes a skill's hits from there and shows
// nothing of the record's own value and target.
ActionRecord RecordOfOneHit(INode* caster, int value, const HurtData& hit) {
    ActionRecord record = SkillRecord(caster, value, hit.target);
    record->extraHits = {hit};
    return record;
}

}  // namespace

// ---- Attacks

NodeDir ActionPlayer::aim(INode* node, INode* target) {
    if (!IsTurret(node)) return DirectionTo(node, target->getPosition());
    node->MoveTo(0, target->getPositionX(), target->getPositionY());
    return 0;
}

void ActionPlayer::windUp(INode* node, NodeDir facing, bool withSound) {
    PlayAction(node, ActionType::Attack, facing, 0, false);
    if (withSound) PlaySound(node, ActionSoundType::BeforeAct);
}

// Books the damage first, whichever way the picture then takes: the hit joins the last shot, is
// shown at once, or starts a wind-up with a record of its own.
void ActionPlayer::Attack(INode* attacker, INode* target, std::optional<Cell> cell, int damage, bool followUp,
                          int detail, uint8_t flags, bool recordBuilding, HitKind hitKind) {
    // Reading m_lastCaster also clears it, so only the first attack after a cast can count as part
    // of that cast.
    const bool continuesCast = std::exchange(m_lastCaster, nullptr) == attacker;
    if (!attacker || !target) return;
    const bool attackerDies = flags & kAttackerDies;
    __ModifyHp(target, -damage);
    if (attackerDies) __ModifyHp(attacker, 0, true);

    const bool joinsLastShot = followUp || m_areaNode == attacker;
    if (joinsLastShot && m_currentRecord && !attacker->dead) {
        // The detail travels in the field that a skill's hit uses for its kind; ShowActinResult
        // hands it on to ShowActinResult2 as a detail again.
        m_currentRecord->extraHits.push_back({target, damage, detail, hitKind});
        return;
    }
    const auto record = std::make_shared<ActionData>(
        ActionData{.source = attacker, .value = damage, .sourceDies = attackerDies, .hitKind = hitKind});
    AimAt(*record, target);
    // With no shot left to join, or an attacker that can no longer wind up, there is nothing to
    // wait for.
    if (joinsLastShot || attacker->dead) return OnACLPlayEndEvent(record);

    record->detail = detail;
    // Flags of 5, binary 101, say that the attacker dies (bit 0) and select variant 2 (5 >> 1).
    record->variant = flags >> 1;
    if (const Building* building = BuildingOf(attacker); building && recordBuilding) {
        record->sourceBuilding = building->GetID();
    }
    record->direction = aim(attacker, target);
    if (!IsTurret(attacker)) windUp(attacker, record->direction, detail == 0);
    m_currentRecord = record;

    // An attack that belongs to the cast just launched gets its cell turned into a map position
    // here, and attackDirection is taken from that. Otherwise the raw cell is stored, and
    // placeIsCell says so.
    if (const IMap* map = current_scene::map(); cell && continuesCast && map) {
        record->place = map->GetMapPositionByCell(0, cell->x, cell->y, true);
        attacker->attackDirection = static_cast<int8_t>(DirectionTo(attacker, record->place));
    } else if (cell) {
        record->place = Point(cell->x, cell->y);
        record->placeIsCell = true;
    }

    // Results left from the previous wind-up go out before the new record is queued, or they would
    // wait for the new wind-up too. After a cast they stay, so that the skill and this attack are
    // released together.
    if (!continuesCast) DoNodeAction(attacker);
    enqueue(attacker, record);
    m_areaNode = m_areaTypes.contains(NodeIdOf(attacker)) ? attacker : nullptr;
}

// ---- Skills

int ActionPlayer::LaunchSkill(INode* caster, int skillId, INode* target, int heroBaseId) {
    // Two casts in a row by one node share a wind-up: queueSkill then neither starts another nor
    // releases what is queued.
    const bool castsAgain = std::exchange(m_lastCaster, caster) == caster;
    const T_SkillInfo* skill = StaticDB::Instance()->GetSkillInfo(static_cast<uint16_t>(skillId));
    if (!caster || !skill) return kNoCast;

    const bool isTotem = NodeIdOf(caster) == kTotemNode;
    if (!isTotem && skill->Condition == kActiveSkill) PlayListOn(caster, kCastFlashList);

    const int cast = ++m_castNumber;
    const ActionRecord record = SkillRecord(caster, skill->Mark, target ? target : caster);
    record->detail = cast;
    // Such a cast does not enter m_casts, so later hurts have no waiting record to join. A dead
    // caster takes this way whatever the skill says, since it has no wind-up to wait for.
    if (skill->Action == kShownAtOnce || caster->dead) {
        Lists().PlaySkillAction(caster, skill->Mark, record);
    } else if (skill->Action == kShownAtEachHit) {
        m_specialCasts.push_back({cast, skill->Mark, caster});
        if (m_specialCasts.size() > kMaxSpecialCasts) {
            m_specialCasts.erase(m_specialCasts.begin(), m_specialCasts.begin() + kSpecialCastsDropped);
        }
    } else {
        queueSkill(record, !castsAgain);
    }

    if (isTotem) showCalledHero(caster, heroBaseId, record->direction);
    if (const auto list = m_skillHurtLists.find(skill->Mark); list != m_skillHurtLists.end()) {
        m_skillHurtCasts[cast] = {caster, list->second};
    }
    return cast;
}

// Opens the record in m_casts under its cast number, so that hurts, heals and revivals reported
// while it waits are added to it.
void ActionPlayer::queueSkill(const ActionRecord& record, bool windsUp) {
    INode* caster = record->source;
    record->direction = record->target != caster ? aim(caster, record->target) : std::max<int>(caster->direction, 0);
    if (windsUp) {
        windUp(caster, record->direction, true);
        DoNodeAction(caster);
    }
    enqueue(caster, record);
    m_casts[record->detail] = record;
}

void ActionPlayer::showCalledHero(INode* totem, int heroBaseId, NodeDir facing) {
    PlayListOn(totem, kHeroArrivesList);
    Lists().PlayFreeAction(heroBaseId, totem->getPositionX(), totem->getPositionY(), totem->depth,
                           static_cast<signed char>(facing));
    PlayListOn(totem, kHeroLeavesList);
}

// The pointer is borrowed from m_casts. kShowOnly and kNoCast find nothing, because cast numbers
// count up from 1.
ActionData* ActionPlayer::waitingCast(int cast) const {
    const auto record = m_casts.find(cast);
    return record == m_casts.end() ? nullptr : record->second.get();
}

// Returns false when the caller must show the hit itself. The order matters: a cast with a hurt
// list of its own may also be waiting in m_casts, and its list has to win.
bool ActionPlayer::bindHurtToCast(const HurtData& hit, int cast) {
    if (const auto special = std::ranges::find(m_specialCasts, cast, &SpecilSkillInfo::cast);
        special != m_specialCasts.end()) {
        const ActionRecord record = RecordOfOneHit(special->caster, special->mark, hit);
        record->detail = cast;
        Lists().PlaySkillAction(record->source, record->value, record);
        return true;
    }
    if (const auto own = m_skillHurtCasts.find(cast); own != m_skillHurtCasts.end()) {
        const auto& [caster, listId] = own->second;
        Lists().PlayNodeAction(caster, RecordOfOneHit(caster, hit.value, hit),
                               ActionListController::kListBase + listId);
        return true;
    }
    ActionData* record = waitingCast(cast);
    if (!record) return false;
    record->extraHits.push_back(hit);
    if (record->target == record->source) record->target = hit.target;
    return true;
}

// ---- Results that wait for their node

void ActionPlayer::enqueue(INode* node, ActionRecord record) {
    const auto pending = std::ranges::find_if(m_pending, [node](const PendingRecords& of) { return of.node == node; });
    (pending == m_pending.end() ? m_pending.emplace_back(PendingRecords{.node = node}) : *pending)
        .records.push_back(std::move(record));
}

// The entry is removed before its records are played, because playing them can queue or release
// results for the same node.
std::vector<ActionRecord> ActionPlayer::takePending(INode* node) {
    const auto pending = std::ranges::find_if(m_pending, [node](const PendingRecords& of) { return of.node == node; });
    if (pending == m_pending.end()) return {};
    std::vector<ActionRecord> records = std::move(pending->records);
    m_pending.erase(pending);
    return records;
}

void ActionPlayer::DoNodeAction(INode* node) {
    DoActionData(node, takePending(node));
}

void ActionPlayer::RemoveNodeAction(INode* node) {
    takePending(node);
}

void ActionPlayer::releaseFreeNodes() {
    // One node's results may kill another, which releases its own.
    std::vector<engine::Ref<INode>> free;
    for (const PendingRecords& pending : m_pending) {
        if (!IsWindingUp(pending.node)) free.push_back(pending.node);
    }
    for (INode* node : free) {
        // An empty list means that an earlier node in this loop has already set these results off,
        // so the sound is left out.
        const std::vector<ActionRecord> records = takePending(node);
        if (!records.empty()) PlaySound(node, ActionSoundType::AfterAct);
        DoActionData(node, records);
    }
}

void ActionPlayer::DoActionData(INode* node, const std::vector<ActionRecord>& records) {
    for (const ActionRecord& record : records) {
        // The attacker's death is drawn before its own attack is played. Passing false says that
        // this death does not come from an empty bar.
        if (record->sourceDies) NodeDead(node, false);
        if (record->isSkill) {
            _PlaySkillAction(node, record->value, record);
        } else {
            Lists().PlayNodeAction(node, record, ActionListController::kAttack);
        }
    }
}

void ActionPlayer::_PlaySkillAction(INode* node, int mark, const ActionRecord& record) {
    if (!m_multiSkills.contains(mark) || record->extraHits.empty()) return Lists().PlaySkillAction(node, mark, record);
    // The cast is closed before it is split, so hurts that come later no longer join this record.
    // A cast that is not split stays open until ShowActinResult.
    m_casts.erase(record->detail);
    for (const HurtData& hit : record->extraHits) {
        const ActionRecord single = RecordOfOneHit(record->source, mark, hit);
        single->direction = record->direction;
        Lists().PlaySkillAction(node, mark, single);
    }
}

// ---- Showing a result

void ActionPlayer::OnACLPlayEndEvent(const ActionRecord& record) {
    if (current_scene::fightExists()) ShowActinResult(record);
}

void ActionPlayer::ShowActinResult(const ActionRecord& record) {
    PlaySound(record->source, ActionSoundType::ActResult);
    if (m_currentRecord == record) m_currentRecord = nullptr;
    if (!record->isSkill) {
        ShowActinResult2(record->target, record->value, record->detail, record->hitKind);
        for (const HurtData& hit : record->extraHits) ShowActinResult2(hit.target, hit.value, hit.kind, hit.hitKind);
        return;
    }

    // By the record too: a shot from before a reset may bear the number of a newer cast.
    if (waitingCast(record->detail) == record.get()) m_casts.erase(record->detail);
    m_lastCaster = nullptr;
    for (const HurtData& hit : record->extraHits) {
        switch (hit.kind) {
            // All three need kShowOnly: the change was booked when it was reported, and as that
            // number matches no cast, the hit is shown instead of being bound again.
            case HurtData::kHeal: ModifyHp(hit.target, hit.value, kShowOnly); break;
            case HurtData::kRevive: ReviveNode(hit.target, kShowOnly, hit.value); break;
            case HurtData::kHurt: HurtNode(hit.target, hit.value, kShowOnly, hit.hitKind); break;
        }
    }
}
