/*
 * Loads the action lists once, then runs their tracks as chains of callbacks. PlayAction() takes
 * one value at a time and either goes straight on, parks the track in m_waits until OnFrame()
 * finds it due, or places a node whose end handler, OnActionEnd(), resumes it. Each track works on
 * its own copy of the event's record, while the record to be delivered sits in a slot that tracks
 * can share, so that it is handed over once.
 */
#include "Battle/Presentation/ActionListController.h"

#include <algorithm>
#include <cmath>

#include "App/Globals.h"
#include "Battle/Presentation/ActionFiles.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Battle/Presentation/CurrentScene.h"
#include "Battle/Presentation/EffectPlayer.h"
#include "Scene/Maps/AreaBase.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/Facing.h"
#include "Scene/Nodes/NodeManager.h"
#include "Scene/Nodes/Scatter.h"
#include "Scene/SceneXml.h"

using engine::Point;
using scene_xml::integer;

namespace {

constexpr int kEndMarker = 0;
constexpr int kFirstSceneEffect = -10000;
constexpr float kSecondsPerMillisecond = 0.001f;
// Variants are kept apart by adding whole millions to the node's id: variant 2 of node 1500 has
// key 2001500.
constexpr int kKeysPerVariant = 1'000'000;
// The grades of a hero line, for one, share the row of their first.
constexpr int kFallbackKeys = 10;
constexpr Point kFacingSteps[facing::kCount]{{0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}};

bool Travels(const INode* node) {
    return node->moveType == MoveType::Travels || node->moveType == MoveType::TravelsWithParts;
}

// These are the directions whose step in kFacingSteps has y = 1.
bool FacesAway(int direction) {
    return direction >= 3 && direction <= 5;
}

Point Whole(Point point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

// Uses the node's own attack point if it has one, otherwise a point half the scaled height above
// its position.
Point MuzzleOf(INode* actor) {
    int x = 0;
    int y = 0;
    if (actor->GetAttackPoint(&x, &y)) return actor->getPosition() + Point(x, y);
    const float height = actor->getContentSize().height * NodeManager::GetInstance()->nodeScaleBase();
    return actor->getPosition() + Point(0, height / 2);
}

// Moves the end of a shot along its own line, by at most `reach` on the axis that it mostly follows.
Point Scattered(Point from, Point to, engine::Size reach) {
    const Point offset = to - from;
    // With no offset there is no line to follow, and the division below would be by zero.
    // Otherwise the longer axis is chosen, which cannot be zero.
    if (offset == Point()) return to;
    const bool level = std::abs(offset.x) > std::abs(offset.y);
    // From (0, 0) to (100, 50) with a reach width of 20 and a random factor of 0.5, the offset is
    // scaled by 0.5 * 20 / 100 = 0.1 and the shot ends at (110, 55).
    return to + offset * (scatter::signedUnit() * (level ? reach.width / offset.x : reach.height / offset.y));
}

}  // namespace

ActionListController* ActionListController::GetInstance() {
    static auto* instance = new ActionListController;
    return instance;
}

ActionListController::ActionListController() {
    InitAction();
    InitNodeAction();
    InitSkill();
}

// ---- The files

void ActionListController::InitAction() {
    ForEachActionRow("xml/act/list.xml", [this](const TiXmlElement* row) {
        ActionListInfo list;
        for (const TiXmlElement* track : XmlChildren(row)) {
            ActionInfo values;
            for (const TiXmlAttribute* value = track->FirstAttribute(); value; value = value->Next()) {
                // Attributes count by their order in the file; their names serve only to read
                // them.
                values.push_back(integer(track, value->Name()));
            }
            // Tracks without values are dropped, so a list that has nothing else ends up empty and
            // shownList() treats it as missing.
            if (!values.empty()) list.push_back(std::move(values));
        }
        // The first row with an id wins here, whereas in the two files below a later row replaces
        // an earlier one. Running tracks point into these lists, so the lists must not change
        // after loading.
        m_lists.try_emplace(integer(row, "Id"), std::move(list));
    });
}

void ActionListController::InitNodeAction() {
    ForEachActionRow("xml/act/NodeAction.xml", [this](const TiXmlElement* row) {
        m_nodeActions[integer(row, "Id")] = {integer(row, "act"), integer(row, "hurt"), integer(row, "dead"),
                                             integer(row, "collect")};
    });
}

void ActionListController::InitSkill() {
    ForEachActionRow("xml/act/SkillList.xml",
                     [this](const TiXmlElement* row) { m_skillLists[integer(row, "Id")] = integer(row, "act"); });
}

int ActionListController::NodeActionInfo::listOf(int kind) const {
    switch (kind) {
        case kAttack: return act;
        case kHurt: return hurt;
        case kDead: return dead;
        case kCollect: return collect;
        default: return 0;
    }
}

// Null stands for every reason not to show a list: low configuration, id 0, an unknown id or an
// empty list. Callers then have no end to wait for and must deliver a pending result themselves.
const ActionListController::ActionListInfo* ActionListController::shownList(int listId) const {
    const auto list = m_lists.find(listId);
    return g_bLowConfig || listId == 0 || list == m_lists.end() || list->second.empty() ? nullptr : &list->second;
}

const ActionListController::NodeActionInfo* ActionListController::nodeActionOf(int key) {
    // Finds the nearest key at or below the wanted one. With a row at 1200 and the next at 1300,
    // key 1207 is 7 away and takes a copy of row 1200, while 1250 gets nothing.
    const auto above = m_nodeActions.upper_bound(key);
    if (above == m_nodeActions.begin()) return nullptr;
    const auto& [nearestKey, nearest] = *std::prev(above);
    return key - nearestKey > kFallbackKeys ? nullptr : &m_nodeActions.try_emplace(key, nearest).first->second;
}

std::vector<int> ActionListController::NodesShownBy(int nodeId) {
    std::vector<int> nodes;
    const NodeActionInfo* row = nodeActionOf(nodeId);
    if (!row) return nodes;
    for (const int kind : {kAttack, kHurt, kDead}) {
        const ActionListInfo* list = shownList(row->listOf(kind));
        if (!list) continue;
        for (const ActionInfo& values : *list) {
            for (const int value : values) {
                // Only values above 0 are nodes; waits, result markers and scene effects are
                // skipped.
                if (value > 0 && std::ranges::find(nodes, value) == nodes.end()) nodes.push_back(value);
            }
        }
    }
    return nodes;
}

void ActionListController::InitCurMapInfo(int cellWidth, int cellHeight) {
    m_halfCell = {cellWidth / 2.0f, cellHeight / 2.0f};
}

// Takes off the node's offset and then half a cell height per cell of width: with no offset, a
// width of 3 and cells 32 high, the foot lies 48 below the position.
Point ActionListController::FootOf(INode* node) const {
    const NodeBaseInfo& base = FootprintOf(node);
    return node->getPosition() - Point(base.offsetX, base.offsetY + base.width * m_halfCell.height);
}

// ---- Starting lists

ActionListController::PlayingAction ActionListController::trackFor(INode* actor, const ActionData& record, int kind) {
    PlayingAction track;
    track.actor = actor;
    track.data = record;
    // The track needs only the main target. The further hits stay in the original record, which is
    // what gets delivered.
    track.data.extraHits.clear();
    track.resultTarget = record.target;
    track.kind = kind;
    track.depth = record.target ? record.target->depth : 0;
    return track;
}

void ActionListController::start(PlayingAction track, const ActionInfo& values) {
    track.values = &values;
    PlayAction(std::make_shared<PlayingAction>(std::move(track)));
}

void ActionListController::PlayNodeAction(INode* node, const ActionRecord& record, int kind) {
    int listId = 0;
    if (kind > kListBase) {
        // Kind 137 plays list 37. The kind becomes kAttack at the same time, so the result is
        // still delivered if that list is not shown.
        listId = std::exchange(kind, kAttack) - kListBase;
    } else if (const NodeActionInfo* row = nodeActionOf(NodeIdOf(node) + record->variant * kKeysPerVariant)) {
        listId = row->listOf(kind);
    }
    const ActionListInfo* list = shownList(listId);
    // Only attacks have a result to hand over; a hurt, death or collect look without a list is
    // simply left out.
    if (!list) return kind == kAttack ? deliver(record) : void();

    // The first track that contains a 0 carries the result, and the others get none. An attack's
    // list therefore needs a 0 in some track for its result to go out.
    const auto deciding = std::ranges::find_if(
        *list, [](const ActionInfo& values) { return std::ranges::count(values, kEndMarker) > 0; });
    const PlayingAction model = trackFor(node, *record, kind);
    for (auto values = list->begin(); values != list->end(); ++values) {
        PlayingAction track = model;
        if (values == deciding) track.result = std::make_shared<ActionRecord>(record);
        start(std::move(track), *values);
    }
}

void ActionListController::PlaySkillAction(INode* node, int mark, const ActionRecord& record) {
    const auto row = m_skillLists.find(mark);
    const ActionListInfo* list = row == m_skillLists.end() ? nullptr : shownList(row->second);
    if (!list) return deliver(record);

    PlayingAction model;
    if (record) {
        model = trackFor(node, *record, kAttack);
        // Copying the model copies the pointer to this slot, so all tracks of the skill share it
        // and the first to reach a 0 delivers the record.
        model.result = std::make_shared<ActionRecord>(record);
    } else {
        // Without a record the skill is only a look at the node's position, so the node must not
        // be null here. Its scene effects get no target.
        model = trackFor(node, {.target = node, .place = node->getPosition()}, kBareSkill);
        model.resultTarget = nullptr;
    }
    for (const ActionInfo& values : *list) start(model, values);
}

void ActionListController::playAtFoot(INode* node, int detail, int kind) {
    if (!node) return;
    const ActionData record{.target = node, .detail = detail, .place = FootOf(node)};
    PlayNodeAction(node, std::make_shared<ActionData>(record), kind);
}

void ActionListController::PlayDeadAction(INode* node) {
    playAtFoot(node, 0, kDead);
}

void ActionListController::PlayHurtAction(INode* node, int percent) {
    playAtFoot(node, percent, kHurt);
}

void ActionListController::PlayCollectAction(INode* node, int value) {
    playAtFoot(node, value, kCollect);
}

bool ActionListController::PlayFreeAction(int listId, float x, float y, int depth, int key, std::any userData) {
    const ActionListInfo* list = shownList(listId);
    if (!list) return false;
    // The key takes the place of the kind, and the handler set for it runs at each 0 in the list.
    // Key 0 would be taken for kAttack and never reach a handler. With no actor, every node is
    // placed at the given point.
    PlayingAction model = trackFor(nullptr, {.place = {x, y}}, key);
    model.depth = depth;
    model.userData = std::move(userData);
    for (const ActionInfo& values : *list) start(model, values);
    return true;
}

void ActionListController::PlayFreeAction(int heroBaseId, float x, float y, int depth, signed char facing) {
    INode* hero = ActionPlayer::GetInstance()->GetHeroNodeByHeroBaseId(heroBaseId, true);
    if (!hero) return;
    // The stop handler removes the hero from the map, so it is set before the strike starts.
    hero->SetTarget(this);
    hero->SetPlayStopEvent(&ActionListController::OnNodeActionEnd);
    hero->setPosition(x, y);
    ActionPlayer::GetInstance()->PlayAction(hero, ActionType::Attack, facing, 0, false);
    current_scene::addAtDepth(hero, depth);
}

void ActionListController::PlayEffect(INode* node, int effectId) {
    EffectPlayer::GetInstance()->Play(node, effectId);
}

// ---- Running tracks

void ActionListController::PlayAction(const Track& track) {
    if (track->next == track->values->size()) return;
    // Steps past the value before acting on it, so whoever resumes the track continues with the
    // next one. When the values run out, nothing takes hold of the track again and it is freed
    // with its last holder.
    const int value = (*track->values)[track->next++];
    if (value > kEndMarker) {
        PlayActionData(track, value);
    } else if (value == kEndMarker) {
        reachEndMarker(*track);
        PlayAction(track);
    } else if (value > kFirstSceneEffect) {
        // A value of -250 waits 0.25 seconds.
        m_waits.push_back({track, -value * kSecondsPerMillisecond});
    } else {
        // The target is held first because the rest of the track runs before the effect does, and
        // a 0 in it clears resultTarget.
        const engine::Ref<INode> target = track->resultTarget;
        PlayAction(track);
        // A value of -10050 plays effect 10050. The limit keeps the smallest int from overflowing
        // when negated.
        PlayEffect(target, -std::max(value, -INT32_MAX));
    }
}

void ActionListController::reachEndMarker(PlayingAction& track) {
    if (track.kind == kAttack) {
        track.resultTarget = nullptr;
        // Emptying the shared slot makes every later 0 deliver a null record, which deliver()
        // ignores.
        if (track.result) deliver(std::exchange(*track.result, nullptr));
    } else if (const auto handler = m_onFreePlayEnd.find(track.kind); handler != m_onFreePlayEnd.end()) {
        handler->second(track.userData);
    }
}

void ActionListController::deliver(const ActionRecord& record) const {
    if (record && m_onPlayEnd) m_onPlayEnd(record);
}

void ActionListController::OnFrame(float dt) {
    // A track that goes on may wait again, or start others that do.
    std::vector<Track> due;
    for (Wait& wait : m_waits) {
        // Moving the track out leaves the wait empty, which marks it for removal below. With
        // frames of 0.1 seconds, a wait of 0.25 is due in the third; the time left over is not
        // carried into the next wait.
        if ((wait.seconds -= dt) <= 0) due.push_back(std::move(wait.track));
    }
    std::erase_if(m_waits, [](const Wait& wait) { return !wait.track; });
    // Runs after the loop and the removal because PlayAction() may add to m_waits.
    for (const Track& track : due) PlayAction(track);
}

void ActionListController::Clear() {
    m_waits.clear();
}

// ---- A track's nodes

void ActionListController::PlayActionData(const Track& track, int nodeId) {
    INode* node = MakeKnownNode(nodeId);
    // With nothing to wait for the track goes on, since a result may depend on it.
    if (!node || !current_scene::map()) return PlayAction(track);
    // The handler holds the track by value, which keeps it alive while its node plays.
    const NodeHandler onEnd = std::bind_front(&ActionListController::OnActionEnd, this, track);
    node->SetTarget(this);

    ActionData& data = track->data;
    // Such nodes follow the line from actor to target, provided both are known; any other is
    // placed at the record's point.
    const bool followsPath = Travels(node) || node->moveType == MoveType::Attached || data.sourceDies;
    if (!followsPath || !track->actor || !data.target) {
        node->SetPlayStopEvent(onEnd);
        return placeFixed(*track, node);
    }

    // Must be read before the path is set. When the source blows itself up, its first node starts
    // at the source and later ones at the path's end.
    const bool startsAtEnd = track->path && data.sourceDies;
    if (!track->path) track->path = pathOf(*track);
    node->setPosition(startsAtEnd ? track->path->to : track->path->from);
    // Later fixed nodes of the track use this place: in a track of shot, 0, blast, the blast
    // appears where the shot landed.
    data.place = track->path->to;
    data.placeIsCell = false;
    if (Travels(node)) {
        node->SetMoveEndEvent(onEnd);
        send(*track, node);
    } else {
        node->SetPlayStopEvent(onEnd);
        node->Play(0, 0, false);
        current_scene::addAtDepth(node, track->actor->depth);
    }
}

void ActionListController::placeFixed(const PlayingAction& track, INode* node) const {
    const ActionData& data = track.data;
    if (track.kind == kHurt || track.kind == kCollect) {
        node->Play(data.detail);
    } else {
        node->Play(0, 0, false);
    }
    node->setPosition(data.placeIsCell ? current_scene::map()->GetMapPositionByCell(
                                             0, static_cast<int>(data.place.x), static_cast<int>(data.place.y), true)
                                       : data.place);
    current_scene::addAtDepth(node, track.depth);
}

ActionListController::Path ActionListController::pathOf(const PlayingAction& track) const {
    INode* target = track.data.target;
    const Point from = MuzzleOf(track.actor);
    // A node that targets itself gets a path of no length, without scatter.
    if (target == track.actor) return {Whole(from), Whole(from)};
    // Half the footprint's width, measured in half cells: a width of 4 with half cells of 32 by 16
    // allows a scatter of 64 by 32.
    const float halfFootprint = FootprintOf(target).width / 2.0f;
    const engine::Size reach(halfFootprint * m_halfCell.width, halfFootprint * m_halfCell.height);
    return {Whole(from), Whole(Scattered(from, target->getPosition(), reach))};
}

void ActionListController::send(const PlayingAction& track, INode* node) const {
    const INode& actor = *track.actor;
    // A shot facing away goes one depth below its actor. Any other goes above both ends: actor 10
    // and target 14 give 15.
    current_scene::addAtDepth(
        node, FacesAway(track.data.direction) ? actor.depth - 1 : std::max(actor.depth, track.data.target->depth) + 1);

    Point to = track.path->to;
    if (node->GetNodeInfo()->type == NodeType::Role) {
        ActionPlayer::GetInstance()->MoveTo(node, static_cast<int>(to.x), static_cast<int>(to.y));
        // If no move came about, no move end would follow, so it is reported by hand to let the
        // track go on.
        if (!node->IsMoving()) node->MoveEndCallback();
        return;
    }
    node->Play(0);
    node->direction = actor.direction;
    if (node->moveType == MoveType::TravelsWithParts) {
        if (actor.attackDirection >= 0 && std::abs(actor.attackDirection - actor.direction) <= 1) {
            node->direction = actor.attackDirection;
        }
        // The goal is one step from the start, so it gives the heading and not the distance. The
        // path's own end is unchanged and still places the nodes that follow.
        to = track.path->from + kFacingSteps[std::clamp<int>(node->direction, 0, facing::kCount - 1)];
    }
    node->MoveTo(m_speedFactor, to.x, to.y);
}

bool ActionListController::OnNodeActionEnd(INode* hero) {
    return current_scene::remove(hero);
}

bool ActionListController::OnActionEnd(const Track& track, INode* node) {
    // Equal values in a row replay one node instead of making new ones: 5, 5, 5 places node 5 once
    // and plays it three times. The value before `next` is this node's own.
    const ActionInfo& values = *track->values;
    // A shot that has landed would not end again, so only the others are played anew.
    if (track->next < values.size() && values[track->next] == values[track->next - 1] && !Travels(node)) {
        ++track->next;
        node->status = INode::kNoStatus;
        node->Play(0, 0, false);
        return false;
    }
    node->SetTarget(nullptr);  // a node of several parts reports the end of each
    current_scene::remove(node);
    PlayAction(track);
    return false;
}
