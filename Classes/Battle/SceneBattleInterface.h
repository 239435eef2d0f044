// What the rest of the game tells and asks of a battle.
#pragma once

#include <cstdint>

#include "Net/Messages/Fwd.h"

class INode;
enum class E_Game_State : int;
struct MSG_DECORATIONS;

class SceneBattleInterface {
public:
    static SceneBattleInterface* Instance();

    void SetDefenderBattlePower(uint32_t power, uint16_t plunderScale);
    void SetBattleBaseHero(const MSG_RESP_BATTLEBASEHERO& msg);
    void SetBattleMode(const MSG_RESP_BATTLE_OPERATION& msg);
    void ClearBuildingText();
    void PushBuildingText(const MSG_DECORATIONS& sign);
    void Start(E_Game_State state);
    int PlayerCastMagic(int magicId, int level, int x, int y);
    void CastMagicFromPlayer(INode* node, int skillId);
    void StopMagicFromPlayer(INode* node, int skillId);
};
