/*
 * Finds and plays the sound for a moment of a unit's action. The constructor reads the rows of the
 * XML file; SoundOf looks there first, and for a node without a row it asks the table of the
 * soldier, building or hero shown, then keeps the answer under the node id. PlayActionSound plays
 * whatever SoundOf returns unless it is 0.
 */
#include "Battle/Presentation/ActionSoundPlayer.h"

#include <algorithm>
#include <optional>

#include "App/AudioManager.h"
#include "Battle/Presentation/ActionFiles.h"
#include "Battle/Presentation/CurrentScene.h"
#include "Data/Records/Building.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Soldier.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Objects/Soldier.h"
#include "Scene/SceneXml.h"

namespace {

constexpr int kSilent = -1;

template <class Row>
std::optional<ActionSound> SoundsOfRow(const Row* row) {
    if (!row) return std::nullopt;
    // The order follows ActionSoundType. The tables have no sound for the moment before the act.
    return ActionSound{kSilent, row->Attack_Sound, row->Hit_Sound, row->Death_Sound};
}

std::optional<ActionSound> SoundsFromTables(const GameObject* shown) {
    if (const auto* soldier = dynamic_cast<const Soldier*>(shown)) return SoundsOfRow(soldier->GetSoldierInfo());
    if (const auto* building = dynamic_cast<const Building*>(shown)) return SoundsOfRow(building->GetBuildInfo());
    const auto* hero = dynamic_cast<const Hero*>(shown);
    if (!hero || !hero->GetHeroInfo()) return std::nullopt;
    // A hero's row supplies the attack sound alone.
    return ActionSound{kSilent, hero->GetHeroInfo()->Attack_Sound, kSilent, kSilent};
}

}  // namespace

ActionSoundPlayer* ActionSoundPlayer::GetInstance() {
    static auto* instance = new ActionSoundPlayer;
    return instance;
}

ActionSoundPlayer::ActionSoundPlayer() {
    using scene_xml::integer;
    ForEachActionRow("xml/act/ActionSound.xml", [this](const TiXmlElement* row) {
        // If a node id occurs twice, the later row wins.
        m_sounds[integer(row, "NodeId")] = {integer(row, "befor_act"), integer(row, "after_act"),
                                            integer(row, "act_result"), integer(row, "dead")};
    });
}

int ActionSoundPlayer::SoundOf(INode* node, ActionSoundType type) {
    const int nodeId = NodeIdOf(node);
    if (nodeId < 0) return 0;
    auto row = m_sounds.find(nodeId);
    if (row == m_sounds.end()) {
        const std::optional<ActionSound> sounds = SoundsFromTables(ObjectOf(node));
        // Nothing is stored here, so the tables are asked again next time.
        if (!sounds) return 0;
        row = m_sounds.emplace(nodeId, *sounds).first;
    }
    // Turns kSilent and other negative entries into 0, the value that PlayActionSound skips.
    return std::max(row->second.at(static_cast<size_t>(type)), 0);
}

void ActionSoundPlayer::PlayActionSound(INode* node, ActionSoundType type) {
    if (const int sound = SoundOf(node, type)) AudioManager::Instance()->PlayEffect(static_cast<SoundId>(sound));
}
