// The guild boss: the guild's bosses with their state, hit points and prizes, the damage ranking of the members, the
// leader's waking of a boss at once or at a chosen half hour, and every member's way into the fight.
#pragma once

#include <string>
#include <vector>

#include "Net/Messages/Guild.h"
#include "UIKit/FormBase.h"

class Controls;
class D_Control;

// The icon of a reward kind: 1 honour, 2 exploit, 3 gems, 4 hero clips, 5 steel clips; empty for any other.
std::string GetIconRes(unsigned char kind);

class ConsortiaBossFrame : public FormBase {
public:
    ConsortiaBossFrame();
    static ConsortiaBossFrame* Instance();
    static ConsortiaBossFrame* m_pThis;

    // Refused with a notice while the guild boss is switched off.
    void Show() override;
    // Back from a dialog: the boss is asked again.
    void ShowFrame(int = 0) override;
    // Runs whether or not the screen is shown.
    void Update(float dt);
    // The rest before the boss may be fought again, after a fight.
    void StartEnterTime();
    void InitConsortiaBossInfo(const MSG_RESP_CONSORTIABOSSINFO& msg);
    void UpdateBossSelfInfo(const MSG_RESP_CONSORTIABOSSINFO_SELF& msg);
    // Locks the buttons and asks the boss's state again.
    void DoRequestConsortiaBossInfo();

private:
    void _initUI() override;
    void _setText() override;
    void _initData() override;
    void _doClose() override;

    void _buildBossList();
    void _drawAnswer();
    void _keepHpInReadingOrder(Controls canvas);
    void _updateOneRank(Controls row, int index, const std::string& name, int damage, bool own);
    void _updateOneRankReward(Controls row, int amount, int kind, int secondAmount, int secondKind);
    void _lockButtonEvent();
    void _openClick(D_Control* button);
    void _setTimeClick(D_Control* button);
    void _enterClick(D_Control* button);
    bool _listDragged() const;
    void _clearTargets();

    MSG_RESP_CONSORTIABOSSINFO m_answer{};
    bool m_open = false;
    float m_fightSeconds = 0;
    float m_enterDelay = 0;
    int64_t m_answerUser = 0;
    D_Control* m_fightTime = nullptr;   // the open boss's "BattleTime"
    D_Control* m_enterLabel = nullptr;  // the enter button's "TimeLabel"
    float m_nameY = 0;
    float m_attackY = 0;
    float m_rewardY = 0;
};

// The dialog that confirms waking a boss, and picks or cancels the half hour at which it wakes by itself.
enum E_BossTimingFrameType { BOSS_TIMING_OPEN = 0, BOSS_TIMING_PICK = 1, BOSS_TIMING_CHANGE = 2 };

class BossTimingFrame : public FormBase {
public:
    BossTimingFrame();
    static BossTimingFrame* Instance();
    static BossTimingFrame* m_pThis;

    // The arguments start with the boss id.
    void Show(E_BossTimingFrameType type, const std::vector<long long>& args, FormBase* owner);
    void Close(bool animate = true) override;

private:
    using FormBase::Show;
    void _initUI() override;
    void _closeClickEvt(D_Control* sender) override;
    void _layOut(E_BossTimingFrameType type);
    void _drawTime();
    void _okClick();
    void _cancelClick();
    void _previousClick();
    void _nextClick();
    void _returnToOwner();

    E_BossTimingFrameType m_type = BOSS_TIMING_OPEN;
    FormBase* m_owner = nullptr;
    std::vector<long long> m_args;
    int m_slot = 0;
    float m_okX = 0;
    float m_cancelX = 0;
};
