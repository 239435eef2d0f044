// The sounds of a unit's blows and death: from "xml/act/ActionSound.xml", or else from the unit's table row.
#pragma once

#include <array>
#include <map>

class INode;

enum class ActionSoundType { BeforeAct = 0, AfterAct = 1, ActResult = 2, Dead = 3 };

// By `ActionSoundType`; 0 or less is silent.
using ActionSound = std::array<int, 4>;

class ActionSoundPlayer {
public:
    static ActionSoundPlayer* GetInstance();

    void PlayActionSound(INode* node, ActionSoundType type);
    // 0 for none.
    int SoundOf(INode* node, ActionSoundType type);

private:
    ActionSoundPlayer();

    std::map<int, ActionSound> m_sounds;  // by node id
};
