// The hub of the guild's events: the guild boss, the torch war, the guild battle and the territory war, each with a
// panel that tells its state and times and leads into its own screen.
#pragma once

#include <cstdint>

#include "UIKit/FormBase.h"

class Controls;
class D_Control;
struct MSG_RESP_CONSORTIABOSSINFO;

// The values are the entries' tags and the model's codes.
enum E_ConsortiaActivityType { CONSORTIA_ACTIVITY_BOSS = 1, CONSORTIA_ACTIVITY_FLAME = 2, CONSORTIA_ACTIVITY_BATTLE = 3,
                               CONSORTIA_ACTIVITY_TERRITORY = 4 };

class ConsortiaActivityFrame : public FormBase {
public:
    ConsortiaActivityFrame();
    static ConsortiaActivityFrame* Instance();
    static ConsortiaActivityFrame* m_pThis;

    // Back from a territory battle: the hub on the territory war.
    static void ReturnFortifiedFrame();

    // Redraws the panel of an activity (1 boss, 2 torch, 3 guild battle, 4 territory) when it is the one shown; the flag
    // asks the boss again (1) or resets the territory timer (4).
    void Reflash(int activity, bool animate = true);
    void InitConsortiaBossInfo(const MSG_RESP_CONSORTIABOSSINFO& msg);
    void Update(float dt);
    // The activity whose panel is shown.
    int GetActivity() const;

private:
    void _initUI() override;
    void _setText() override;
    void _initData() override;

    void _buildEntries();
    void _drawBadges();
    void _entryClick(D_Control* entry);
    void _select(D_Control* entry);
    void reflash_helper(bool full);
    void _drawBoss();
    void _drawTorch();
    void _drawGuildBattle();
    void _updateBattleTime();
    void _updateFortifiedUI();
    void _updateFortifiedTime();
    void _enterClick();
    void _rewardClick();
    void _challengeClick(D_Control* button);
    void _historyClick();
    void _placeTime(const char* after);

    int m_activity = 0;
    D_Control* m_selected = nullptr;
    int8_t m_bossState = -1;  // -1 unknown, 0 not opened, 1 fighting, 2 done for now
    int16_t m_bossSlot = -1;  // -1 none, 0 to 47 the start half hour, -2 the open boss has no hit points left
};
