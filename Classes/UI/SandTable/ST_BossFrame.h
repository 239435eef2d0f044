// The sand table's world boss: its health, time and rewards with the player's attacks on the first page; on the
// second, the friends who can lend their line-up for the attack, with their rests, and the attack itself, free while
// an attack is left and for gems otherwise.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "App/CmdMgr.h"
#include "Net/Messages/SandTable.h"
#include "UIKit/FormBase.h"

class D_Control;

enum E_STBossFrameTab { E_STBossTab_Boss = 0, E_STBossTab_Friend = 1 };

class ST_BossFrame : public FormBase {
public:
    static ST_BossFrame* Instance();
    static ST_BossFrame* m_pThis;

    ST_BossFrame();

    // Command 3002: shows the screen when the announcement was confirmed.
    void TriggerToShow(bool confirmed);
    // Command 3003: new boss information.
    void Refresh();
    // Command 3004, and the boss page: the boss's health.
    void RefreshHp(int hp, int maxHp);
    // The charges arrived.
    void RefreshTime();
    // The invited friends arrived, or an attack was confirmed.
    void RefreshFriend();
    // The spend dialog's paid attack.
    void AttackBossByPay();
    // With the controller's update.
    void Update(float dt);
    bool onBackMenuClick() override;

    E_STBossFrameTab GetTab() const { return m_tab; }
    int64_t GetChosenFriend() const { return m_chosen; }
    const std::vector<int64_t>& GetFriendIds() const { return m_friendIds; }

private:
    void _initUI() override;
    void _setText() override;
    void _initData() override;
    void _doClose() override;

    void _changeTab(E_STBossFrameTab tab);
    void _updateBossInfo();
    void _updateBossTime();
    void _refreshFriendLst();
    void _refreshFriendLstItem(D_Control* row, int index);
    void _showAlertInfo();
    void _hideAlertInfo();
    void _confirmAttack();

    void _btnEnterEvt();
    void _btnInviteEvt();
    void _btnBackEvt();
    void _frdCheckEvt(D_Control* control);
    void _frdNameClickEvt(D_Control* control);
    void _shadeEvt();
    void _cancelEvt();
    void _submitEvt();

    E_STBossFrameTab m_tab = E_STBossTab_Boss;
    int64_t m_chosen = 0;
    std::vector<int64_t> m_friendIds;
    MSG_RESP_SANDTABLEBOSSATTACKFRIENDINFO m_friends = Stamped<MSG_RESP_SANDTABLEBOSSATTACKFRIENDINFO>();
    std::map<int64_t, float> m_cooldowns;
    int m_bossMax = 1;
    NC::Listening m_listening;
};
