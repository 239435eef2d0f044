// The playback half of GameBattlePlayer: the frames of a replay file, played one per fixed step on the scene.
#include "Battle/Replay/GameBattlePlayer.h"

#include <algorithm>

#include "App/GameLogic.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Battle/Presentation/MagicPlayer.h"
#include "Battle/Simulation/AStarWalk.h"
#include "Battle/Simulation/BattleTypes.h"
#include "Battle/Simulation/SceneArenaRoad.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Skill.h"
#include "Data/Records/Soldier.h"
#include "Data/StaticDB.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/GameObjectManager.h"
#include "Model/Objects/Hero.h"
#include "Model/Objects/Soldier.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/BattleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "UI/Battle/ArenaFrame.h"
#include "UI/Battle/RacingFrame.h"
#include "UI/Social/EmailFrame.h"

namespace {

// Plays a loaded replay by applying, frame by frame, the entries that the battle left behind.
// Loading sorts the records into m_frames by frame number; each played frame is then taken out of
// that map and applied once. Set-up entries create nodes and file them under a guid, and later
// entries look their actor up by that guid, being skipped if it has no node, and drive it through
// ActionPlayer. Reset drops loaded frames, so it has to come before loading, and GameVideoBegin
// sets the state without which a step does nothing. In the arena two hit point counts are kept
// here for the progress bars.
enum EntryKind { kBuilding = 2, kSoldier = 3, kHero = 4, kMagic = 5 };
constexpr int kKindFactor = 10;
constexpr int kPlayerCastSide = 2;
constexpr int kArenaRoadStart = 3;  // heroes enter at the road's fourth point
constexpr float kMagicMoveSeconds = 0.2f;
// 34 + 33 + 33 ms make 100 ms, so 30 frames take exactly one second although each lasts a whole
// number of milliseconds.
constexpr int kLongFrameEvery = 3;
constexpr uint32_t kFrameMs = 33, kLongFrameMs = 34;
constexpr int kDigit = 100;
constexpr uint8_t kAllListedLevels = 255;
// With kAllListedLevels these split a spell entry's buffer byte: 0 does nothing, 1 to 100 adds
// that level, 101 to 254 removes a single level, and 255 removes the levels that the skill lists.
constexpr uint8_t kLastAddedLevel = 100, kLastRemovedLevel = 254;

ActionPlayer& actions() {
    return *ActionPlayer::GetInstance();
}

BattleScene* battleScene() {
    return SceneManager::GetInstance()->GetBattleScene();
}

IMap* battleMap() {
    BattleScene* scene = battleScene();
    return scene ? scene->GetMapLayer() : nullptr;
}

// Without a battle scene or a map the result is a default point, not an error.
engine::Point cellPlace(int x, int y) {
    IMap* map = battleMap();
    return map ? map->GetMapPositionByCell(0, x, y, true) : engine::Point{};
}

// Stop, clear path and resume, as the entries' flags ask.
void applyMoveFlags(INode* node, uint8_t flags) {
    // One entry may carry several of these flags. Resuming is applied last, so that a stop in the
    // same entry does not undo it.
    if (flags & video_flag::kStop) actions().Stop(node);
    if (flags & video_flag::kClearPath) actions().ClearPath(node);
    if (flags & video_flag::kResume) actions().ResumeMove(node);
}

// The node is registered with the action player even when there is no map to add it to.
void putOnMap(INode* node, GameObject& object, int layer, float speed) {
    if (IMap* map = battleMap()) map->AddNode(node, &object, layer, speed);
    actions().RegisterRole(node);
}

// Entries of sections and spells play in the order in which they were recorded within the frame.
template <class Section, class Spell, class PlaySection, class PlaySpell>
void playMerged(const Section& sections, const Spell& spells, PlaySection playSection, PlaySpell playSpell) {
    // Expects both lists in ascending index order, so that one pass is enough. Sections 0 and 3
    // with spells 1 and 2 play as 0, 1, 2, 3; on equal indexes the section goes first.
    auto section = sections.begin();
    auto spell = spells.begin();
    while (section != sections.end() || spell != spells.end()) {
        if (spell != spells.end() && (section == sections.end() || spell->index < section->index)) {
            playSpell(*spell++);
        } else {
            playSection(*section++);
        }
    }
}

}  // namespace

// Puts the end frame back to kNoEndFrame, with which playback runs on until it is stopped, so a
// new foot has to be loaded for a replay that ends by itself.
void GameBattlePlayer::Reset() {
    m_clock = 0;
    m_frame = m_lastSetUpFrame = m_currentFrame = m_guidCounter = m_indexCounter = 0;
    m_foot = {};
    m_endFrame = kNoEndFrame;
    m_frames.clear();
    m_movedObjects.clear();
    m_lastMagicPlaces.clear();
    m_buildingTexts.clear();
    GameVideoEnd();
    m_headValue = _VIDEO_HEAD_::kHeadValue;
    m_speed = E_GameVideo_Player_X::X1;
}

// Clearing the state is what stops playback, even between two frames of one fixed step. Only the
// pointers to the nodes are forgotten here, the nodes are not deleted. The frames, the step
// counters and the foot stay as they are, and PackageBattleMsg relies on that when it writes the
// foot after this call.
void GameBattlePlayer::GameVideoEnd() {
    m_state = E_Game_State::None;
    m_ownGuid = m_ownHp = m_enemyGuid = m_enemyHp = 0;
    SetGameVideoPlayerX(1);
    m_guidNodes.clear();
    m_guidSides.clear();
}

void GameBattlePlayer::Quit() {
    GameVideoEnd();
    Reset();
}

void GameBattlePlayer::SetGameVideoPlayerX(int speed) {
    // Rounds down to a speed that exists: 3 plays at 2, and 0 or less at 1. The action player gets
    // the same number that GameVideoPlay uses as its frame count, so the two have to change
    // together.
    m_speed = speed >= 4 ? E_GameVideo_Player_X::X4 : speed >= 2 ? E_GameVideo_Player_X::X2 : E_GameVideo_Player_X::X1;
    actions().SetSpeedUp(static_cast<int>(m_speed));
}

int GameBattlePlayer::PushGameObjectINode(uint16_t guid, INode* node) {
    // The first node stays: for a guid that is already known nothing is replaced and the result is
    // 0.
    return m_guidNodes.try_emplace(guid, node).second ? 1 : 0;
}

INode* GameBattlePlayer::GetGameObjectINode(uint16_t guid) const {
    const auto found = m_guidNodes.find(guid);
    return found == m_guidNodes.end() ? nullptr : found->second;
}

// ---- Loading

template <class Container, class List>
void GameBattlePlayer::PushVideo(const Container& record, List T_GameVideo::*list) {
    // The count bounds the reads from the offsets and entries arrays, so it is cut to their
    // capacity.
    const size_t count = std::min<size_t>(record.count, Container::kCapacity);
    // Base 300 with offset 7 lands in frame 307, which is created on first use.
    for (size_t index = 0; index < count; ++index)
        (m_frames[record.base + record.offsets[index]].*list).push_back(record.entries[index]);
}

void GameBattlePlayer::PushVideoInit(const MSG_BATTLE_INIT_& record) {
    PushVideo(record, &T_GameVideo::inits);
}

void GameBattlePlayer::PushVideoBuildingText(const MSG_BATTLE_DECORATIONS_& record) {
    PushVideo(record, &T_GameVideo::texts);
}

void GameBattlePlayer::PushVideoSection(const MSG_BATTLE_SECTION_& record) {
    PushVideo(record, &T_GameVideo::sections);
}

void GameBattlePlayer::PushVideoSpell(const MSG_BATTLE_SPELL_& record) {
    PushVideo(record, &T_GameVideo::spells);
}

void GameBattlePlayer::PushVideoCommand(const MSG_BATTLE_REPLAY_COMMAND_& record) {
    PushVideo(record, &T_GameVideo::commands);
}

// Does not go through PushVideo, because each move carries its own frame number instead of an
// offset from a shared base.
void GameBattlePlayer::PushVideoMagic(const MSG_BATTLE_REPLAY_MAGIC_& record) {
    const size_t count = std::min<size_t>(record.count, MSG_BATTLE_REPLAY_MAGIC_::kCapacity);
    for (size_t index = 0; index < count; ++index) {
        const MSG_MAGIC_MOVING_SINGLE& entry = record.entries[index];
        m_frames[entry.frame].magics.push_back(entry);
    }
}

// Has to come before GameVideoBegin, which replaces an end frame of 0 by one derived from the last
// loaded frame.
void GameBattlePlayer::PushVideoFoot(const _VIDEO_FOOT_& foot) {
    m_foot = foot;
    m_endFrame = foot.frames;
}

// ---- Playing

void GameBattlePlayer::GameVideoPlay() {
    // At four times the speed one step plays four frames. The state is tested before each of them,
    // since any one may end the replay.
    for (int frame = 0; frame < static_cast<int>(m_speed) && GetVideoPlaying(); ++frame) VideoPlay();
}

void GameBattlePlayer::VideoPlay() {
    if (!GetVideoPlaying()) return;
    const int f = m_frame;
    // The clock moves on before the entries are applied: it reads 34 during frame 0, 67 during
    // frame 1 and 100 during frame 2.
    m_clock += f % kLongFrameEvery == 0 ? kLongFrameMs : kFrameMs;

    // From the first frame on, the path finder walks this scene's grid: the one it kept may be an earlier scene's,
    // freed since.
    if (!isArena()) {
        if (BattleScene* scene = battleScene()) AStarWalk::Instance()->setMapHandler(scene->GetDefenseInfo());
    }
    const auto found = m_frames.find(f);
    if (found != m_frames.end()) {
        // Taken out first: a screen told of the end may start another replay.
        const T_GameVideo video = std::move(found->second);
        m_frames.erase(found);
        // Texts come before the set-up entries, because playInit looks up a building's text while
        // it creates the building.
        for (const auto& text : video.texts) m_buildingTexts[text.guid] = text.text.str();
        // Set-up entries come before the rest, because everything after them in the same frame
        // finds its node through the guid registered here.
        for (const auto& entry : video.inits) playInit(entry, f);
        for (const auto& move : video.magics) {
            if (INode* node = GetGameObjectINode(move.guid))
                MagicPlayer::GetInstance()->MoveMagicNode(node, kMagicMoveSeconds, move.x, move.y);
        }
        playMerged(
            video.sections, video.spells, [this](const auto& entry) { SectionVideo(entry); },
            [this](const auto& entry) { SpellVideo(entry); });
        // The recorder numbers sections and spells but not commands, so these cannot be merged in
        // and run after both.
        for (const auto& entry : video.commands) CommandVideo(entry);
        if (isArena()) {
            ArenaFrame::Instance()->SetProgress(1, m_ownHp);
            ArenaFrame::Instance()->SetProgress(0, m_enemyHp);
        }
    }
    // The battle ended as its last blows were struck: what it counted destroyed falls as the end frame plays, and the
    // replay plays on while those blows land, so that it ends on the ruins that the battle left.
    if (f == m_endFrame && !isArena()) actions().SettleFallen();
    // Without an end frame the bound is f + 1, so this branch is always taken. With end frame 300
    // the bound is 345: frame 345 is still played, and the replay closes at the end of it.
    if (f < (m_endFrame == kNoEndFrame ? f + 1 : m_endFrame + kFramesToLand)) {
        m_frame = static_cast<uint16_t>(f + 1);
        return;
    }
    // The state and the guid map are both needed here, so this comes before GameVideoEnd clears
    // them. ReplayBack has to be the last call: if it starts another replay, a GameVideoEnd after
    // it would stop that one.
    if (isArena()) {
        for (const auto& [guid, node] : m_guidNodes) actions().Stop(node);
        GameVideoEnd();
        RacingFrame::Instance()->ReplayBack(0);
    } else {
        GameVideoEnd();
        EmailFrame::Instance()->ReplayBack(0);
    }
}

// Each kind gets its node in its own way, and a node that reaches the end is registered under the
// entry's guid. An early return registers nothing, so later entries for that guid find no node and
// are passed over.
void GameBattlePlayer::playInit(const MSG_BATTLE_INIT_SINGLE& entry, int frame) {
    // Both numbers share one byte: 31 is kind 3, a soldier, of side 1.
    const int kind = entry.kindAndSide / kKindFactor;
    const int side = entry.kindAndSide % kKindFactor;
    const bool ownSide = side == static_cast<int>(Camp::Attacker);
    GameObjectManager& objects = *GameObjectManager::Instance();
    INode* node = nullptr;

    if (kind == kSoldier) {
        Soldier* soldier = objects.CreateSoldier(entry.staticId);
        if (!soldier) return;
        GameLogic::Instance()->PushNodeObjectCache(soldier);
        soldier->SetID(entry.guid);
        node = actions().GetSoldierNode(soldier, entry.level);
        if (!node) return;
        const T_SoldierInfo& row = *soldier->GetSoldierInfo();
        putOnMap(node, *soldier, row.Move_Type, static_cast<float>(row.Move_Speed));
        actions().InitCurHp(node, static_cast<int>(entry.maxHp), ownSide);
        // Units of frame 0 are there from the start; the send effect is for those set down later.
        if (frame > 0 && battleScene()) battleScene()->PlaySendSoldierEffect(entry.x, entry.y);
        actions().SetNodePosiont(node, entry.x, entry.y, entry.facing);
        actions().PlayAction(node, ActionType::Stand, entry.facing, 0, true);
    } else if (kind == kHero) {
        Hero* hero = objects.CreateHero(entry.staticId);
        if (!hero) return;
        GameLogic::Instance()->PushNodeObjectCache(hero);
        hero->SetID(entry.guid);
        hero->SetLvl(entry.level);
        if (isArena()) {
            ArenaFrame& arena = *ArenaFrame::Instance();
            arena.SetHeroPos(hero, entry.x, entry.y);
            arena.SetSendHeroInfo(ownSide ? 0 : 1, entry.staticId, entry.level);
            // On the battle map GetHeroNode supplies the node; here it is read from the hero,
            // after the arena frame's two calls. If it is still null, the hero is not registered.
            node = hero->node;
            if (node) {
                // For an arena hero the entry's value selects the road. Both sides use the same
                // one in opposite directions: of 10 points, the own side gets 3 to 9 and the other
                // side 6 down to 0. A road of three points or fewer adds none.
                const std::vector<point>& road = SceneArenaRoad::Instance()->GetArenaRoad(entry.value);
                const int size = static_cast<int>(road.size());
                if (ownSide) {
                    for (int at = kArenaRoadStart; at < size; ++at)
                        actions().AddMovePoint(node, road[at].x, road[at].y);
                } else {
                    for (int at = size - 1 - kArenaRoadStart; at >= 0; --at)
                        actions().AddMovePoint(node, road[at].x, road[at].y);
                }
                actions().InitCurHp_Dander(node, static_cast<int>(entry.maxHp), entry.rage, ownSide);
            }
        } else {
            node = actions().GetHeroNode(hero, true);
            if (!node) return;
            const T_HeroInfo& row = *hero->GetHeroInfo();
            putOnMap(node, *hero, row.Move_Type, static_cast<float>(row.Move_Speed));
            if (frame > 0 && battleScene()) battleScene()->PlaySendSoldierEffect(entry.x, entry.y);
            actions().PlayAction(node, ActionType::Stand, entry.facing, 0, true);
            actions().InitCurHp_Dander(node, static_cast<int>(entry.maxHp), entry.rage, ownSide);
            actions().SetNodePosiont(node, entry.x, entry.y, entry.facing);
        }
    } else if (kind == kBuilding) {
        if (isArena()) {
            // In the arena a building is kept only as the guid and hit points of its side; no
            // object or node is made for it here.
            ArenaFrame::Instance()->InitProgressMax(1 - side, static_cast<int>(entry.maxHp));
            (ownSide ? m_ownGuid : m_enemyGuid) = entry.guid;
            (ownSide ? m_ownHp : m_enemyHp) = static_cast<int32_t>(entry.maxHp);
            return;
        }
        BattleScene* scene = battleScene();
        Building* building = objects.CreateBuilding(entry.staticId);
        if (!building || !scene) return;
        GameLogic::Instance()->PushNodeObjectCache(building);
        building->SetID(entry.guid);
        building->SetPos(entry.x, entry.y);
        building->SetLvl(entry.level);
        // The value field changes its meaning with the kind: for a building it is the stored
        // amount.
        building->SetStored(entry.value);
        scene->AddBuilding(building, false);
        node = building->node;
        if (!node) return;
        BaseScene::UdataBuildingCapacity(building);
        // For a building the recorder puts the status into facing and rage. The cast undoes the
        // sign of the int8_t, so 200, held as -56, is 200 again. Rage holds two numbers of four
        // bits each: 0x53 gives 5 and 3.
        const auto statusWord = static_cast<uint8_t>(entry.facing);
        if (statusWord != 0 || entry.rage != 0)
            BaseScene::SetAdvancedStatus(node, {statusWord, entry.rage >> 4, entry.rage & 15});
        actions().InitCurHp(node, static_cast<int>(entry.maxHp), false);
        const auto text = m_buildingTexts.find(entry.guid);
        if (text != m_buildingTexts.end()) BaseScene::UpdateBuildingText(building, text->second);
    } else if (kind == kMagic) {
        BattleScene* scene = battleScene();
        if (!scene) return;
        // Such a spell leaves here without a node, so its guid is not registered.
        if (side == kPlayerCastSide) return scene->AddMagicForReplay(entry.staticId, entry.level, entry.x, entry.y);
        node = scene->AddMagicNodeForReplay(entry.staticId, entry.level, entry.x, entry.y);
    }
    if (!node) return;
    PushGameObjectINode(entry.guid, node);
    // CommandVideo needs the side later, to decide whether the cells of a path must lose their
    // sign.
    m_guidSides.try_emplace(entry.guid, static_cast<uint8_t>(side));
}

// The order within an entry counts: the actor's own flags, revival, healing and rage come first,
// then the blow at the target, and last the damage thrown back at the actor. A revived actor is
// therefore up before it strikes or is hurt.
void GameBattlePlayer::SectionVideo(const MSG_BATTLE_SECTION_SINGLE& entry) {
    INode* actor = GetGameObjectINode(entry.actor);
    if (!actor) return;
    applyMoveFlags(actor, entry.flags);
    // With this flag the damage field holds the actor's new hit points, negated: -250 revives it
    // with 250, and a value of 0 or more passes 0.
    if (entry.flags & video_flag::kReviveActor) actions().ReviveNode(actor, 0, entry.damage < 0 ? -entry.damage : 0);
    if (entry.restored > 0) actions().ModifyHp(actor, entry.restored, 0);
    if (entry.actorRage != 0) actions().UpdateDander(actor, entry.actorRage);
    // Guid 0 stands for no target; the recorder's counter hands out 1 first.
    if (INode* target = entry.target ? GetGameObjectINode(entry.target) : nullptr) {
        // A negative cell column means aiming without a blow: no attack is played and the damage
        // is left unused.
        if (entry.cellX < 0) {
            actions().TargetTo(target);
        } else {
            actions().Attack(actor, target, Cell{entry.cellX, entry.cellY}, entry.damage, false, entry.detail,
                             entry.attackFlags, false, static_cast<HitKind>(entry.hitKind));
            if (isArena()) {
                // Kept apart from the nodes' hit points, for the bars that VideoPlay refreshes,
                // and held at 0: 40 left and a blow of 55 give 0.
                if (entry.target == m_ownGuid) m_ownHp = std::max(m_ownHp - entry.damage, 0);
                if (entry.target == m_enemyGuid) m_enemyHp = std::max(m_enemyHp - entry.damage, 0);
            }
        }
        if (entry.flags & video_flag::kReviveTarget) actions().ReviveNode(target, 0, entry.revivedHp);
        if (entry.targetRage != 0) actions().UpdateDander(target, entry.targetRage);
    }
    // Outside the target branch, so the actor is hurt even if the target has no node.
    if (entry.reflected > 0) actions().HurtNode(actor, entry.reflected, 0, HitKind::Normal);
}

// One entry can carry several effects at once, applied in a fixed order: the cast, rage, the
// buffer, the move flags, hit points, emptied rage and speed. A part that is not used holds its
// neutral value and is skipped.
void GameBattlePlayer::SpellVideo(const MSG_BATTLE_SPELL_SINGLE& entry) {
    INode* actor = GetGameObjectINode(entry.actor);
    if (!actor) return;
    if (entry.cast == MSG_BATTLE_SPELL_SINGLE::kLaunch) {
        if (entry.skillId != 0) {
            // Pairs with the removal at kEnd; both have to name the same skill and the same last
            // argument, 0.
            actions().AddAttackBuffer(actor, entry.skillId, 0);
            actions().LaunchSkill(actor, entry.skillId, entry.target ? GetGameObjectINode(entry.target) : nullptr,
                                  entry.heroBaseId);
        }
    } else if (entry.cast == MSG_BATTLE_SPELL_SINGLE::kEnd && entry.skillId != 0) {
        actions().RemoveAttackBuffer(actor, entry.skillId, 0);
    }
    if (entry.rage != 0) actions().UpdateDander(actor, entry.rage);
    if (entry.buffer == kAllListedLevels) {
        const T_SkillInfo* skill = StaticDB::Instance()->GetSkillInfo(entry.skillId);
        if (!skill) {
            // Without a skill record there is no list of levels to go through, so the removal is
            // asked for once, with level 0.
            actions().RemoveBuffer(actor, entry.skillId, 0);
        } else {
            for (uint8_t level : skill->BufferType) {
                // The list ends at its first 0: 1, 2, 0, 4 removes levels 1 and 2 only.
                if (level == 0) break;
                actions().RemoveBuffer(actor, entry.skillId, level);
            }
        }
    } else if (entry.buffer > kLastAddedLevel && entry.buffer <= kLastRemovedLevel) {
        actions().RemoveBuffer(actor, entry.skillId, entry.buffer - MSG_BATTLE_SPELL_SINGLE::kBufferRemoved);
    } else if (entry.buffer != 0) {
        actions().AddBuffer(actor, entry.skillId, entry.buffer);
    }
    applyMoveFlags(actor, entry.flags);
    const int cast = entry.cast;
    // The change counts losses, so a negative one heals: -120 gives back 120, or revives the actor
    // with 120 if the flag is set.
    if (entry.hpChange < 0) {
        if (entry.flags & video_flag::kReviveActor) {
            actions().ReviveNode(actor, cast, -entry.hpChange);
        } else {
            actions().ModifyHp(actor, -entry.hpChange, cast);
        }
    } else if (entry.hpChange > 0 || entry.hitKind >= 0) {
        // A change of 0 still gets here if the hit kind is not negative, so the kind reaches the
        // node without a loss. A negative kind gets here only with a real loss, and its sign is
        // dropped.
        actions().HurtNode(actor, entry.hpChange, cast, static_cast<HitKind>(std::abs(entry.hitKind)));
    }
    if (isArena() && entry.hpChange != 0) {
        // Subtracting covers healing too: a change of -30 raises 100 to 130.
        if (entry.actor == m_ownGuid) m_ownHp = std::max(m_ownHp - entry.hpChange, 0);
        if (entry.actor == m_enemyGuid) m_enemyHp = std::max(m_enemyHp - entry.hpChange, 0);
    }
    // Comes after the rage change above, so an entry with both ends at 0.
    if (entry.flags & video_flag::kEmptyRage) actions().SetDander(actor, 0);
    // 150 becomes a factor of 1.5; 0 means no change, not standstill.
    if (entry.moveSpeedPercent != 0)
        actions().ModifyMoveSpeed(actor, static_cast<float>(entry.moveSpeedPercent) * 0.01f);
}

void GameBattlePlayer::CommandVideo(const MSG_BATTLE_REPLAY_COMMAND_SINGLE& entry) {
    using Command = MSG_BATTLE_REPLAY_COMMAND_SINGLE;
    INode* node = GetGameObjectINode(entry.guid);
    if (!node) return;
    // What the four bytes mean depends on the kind: two cells, a guid, a map position or an
    // amount.
    const auto [b4, b5, b6, b7] = entry.bytes;
    // An amount in base 100 with the lowest digit first: 5, 12, 3, 0 is 3 * 10000 + 12 * 100 + 5 =
    // 31205. Each byte is read as unsigned, or one above 127 would count as negative.
    const auto digits = [&] {
        const auto digit = [](int8_t value) { return static_cast<int>(static_cast<uint8_t>(value)); };
        return digit(b7) * 1000000 + digit(b6) * 10000 + digit(b5) * kDigit + digit(b4);
    };
    const auto placeAt = [&](int x, int y) {
        const engine::Point place = cellPlace(x, y);
        actions().SetNodePosiont(node, static_cast<int>(place.x), static_cast<int>(place.y), node->direction);
    };
    // The cells behind walls come negated from the path finder.
    const auto walkTo = [&](Cell from, Cell to, bool unsigned_, bool endWhenNoPath) {
        // A command holds only the two ends of a walk, and the way between them is searched again
        // here. The result depends on the grid that the finder holds, which VideoPlay sets before
        // the entries are applied.
        AStarWalk& finder = *AStarWalk::Instance();
        finder.startSearch(walkParam::Between({from.x, from.y}, {to.x, to.y}), false);
        const std::vector<point>& path = finder.getPathList();
        // With endWhenNoPath the node heads straight for the last cell if no path was found;
        // otherwise it gets no new point.
        if (path.empty() && endWhenNoPath) {
            const engine::Point end = cellPlace(to.x, to.y);
            actions().AddMovePoint(node, static_cast<int>(end.x), static_cast<int>(end.y));
        }
        for (point cell : path) {
            // Works on a copy, so the finder's own list keeps its signs: (-12, 7) is walked as
            // (12, 7).
            if (unsigned_) cell = {std::abs(cell.x), std::abs(cell.y)};
            const engine::Point next = cellPlace(cell.x, cell.y);
            actions().AddMovePoint(node, static_cast<int>(next.x), static_cast<int>(next.y));
        }
    };

    switch (entry.kind) {
        case Command::kFly:
            actions().Stop(node);
            actions().ClearPath(node);
            // A single map position, not a cell, and no path search: the bytes 20, 45, 3, 7 lead
            // to x = 3 * 100 + 20 = 320 and y = 7 * 100 + 45 = 745.
            actions().AddMovePoint(node, b6 * kDigit + b4, b7 * kDigit + b5);
            break;
        case Command::kAim: {
            // The guid comes low byte first: -12 and 1 are 244 + 256 = 500. Without the casts the
            // sign of -12 would fill the high byte.
            const auto guid = static_cast<uint16_t>(static_cast<uint8_t>(b4) | static_cast<uint8_t>(b5) << 8);
            if (INode* target = GetGameObjectINode(guid)) actions().TargetTo(target);
            break;
        }
        case Command::kHurt: actions().HurtNode(node, digits(), 0, HitKind::Normal); break;
        case Command::kHurtAs:
        case Command::kHurtAs + 1:
        case Command::kHurtAs + 2:
            // The distance from kHurtAs is the hit kind, so the three labels stand for kinds 0, 1
            // and 2.
            actions().HurtNode(node, digits(), 0, static_cast<HitKind>(entry.kind - Command::kHurtAs));
            break;
        case Command::kShell: {
            const auto guid = static_cast<uint16_t>(static_cast<uint8_t>(b4) | static_cast<uint8_t>(b5) << 8);
            if (INode* target = GetGameObjectINode(guid))
                actions().Attack(node, target, Cell{b6, b7}, 0, false, 0, entry.flags, false, HitKind::Normal);
            break;
        }
        case Command::kReveal: actions().Reveal(node); break;
        case Command::kPlace:
            placeAt(b4, b5);
            if (b6 != Command::kNoCell) walkTo({b4, b5}, {b6, b7}, false, true);
            break;
        default: {
            applyMoveFlags(node, entry.flags);
            // A first byte of 0 leaves the node where it stands, though the pair is still used as
            // the start of the search below.
            if (b4 != 0) placeAt(b4, b5);
            const auto side = m_guidSides.find(entry.guid);
            // A guid without a known side counts as not attacking, and its cells are then used
            // with their signs.
            const bool attacker = side != m_guidSides.end() && side->second != static_cast<uint8_t>(Camp::Defender);
            if (b6 != Command::kNoCell) walkTo({b4, b5}, {b6, b7}, attacker, false);
            break;
        }
    }
}
