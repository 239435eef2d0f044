// The sand table's alert: the level-up, a resource field's information and upgrade, an advanced event, and the world
// boss's rewards, one tab each.
#pragma once

#include "Net/Messages/SandTable.h"
#include "UIKit/FormBase.h"

class Controls;
class D_Control;
class SandTableField;

enum class E_STAlertFrameTab {
    LevelUp = 0,
    FieldInfo = 1,
    Upgrade = 2,
    Shop = 3,
    Chest = 4,
    Boss = 5,
    BossReward = 6,
};

class STAlertFrame : public FormBase {
public:
    static STAlertFrame* Instance();
    static STAlertFrame* m_pThis;

    STAlertFrame();

    void ShowSTLvlUp();
    void ShowFieldInfo(SandTableField* field);
    void ShowUpgradeInfo(SandTableField* field);
    // Bit 0 a chest, bit 1 the shop, bit 2 the world boss, in that order of precedence.
    void ShowAdvancedEventTrigger(int flags);
    void ShowBossReward(const MSG_RESP_SAND_TABLE_BATTLE_RESULT* msg);
    // The field's figures changed.
    void Reflash(SandTableField* field);
    bool onBackMenuClick() override;

    E_STAlertFrameTab GetTab() const { return m_tab; }

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _doClose() override;
    void _closeClickEvt(D_Control* sender) override;

private:
    void _changeTab();
    void _initLevelUp();
    void _initFieldInfo();
    void _initUpgrade();
    void _initEvent();
    void _initBossReward();
    void _showPreview(const char* slot, int plotId, int level);
    bool _getTempFieldImg(int plotId, int& image) const;
    void _clickEvt(D_Control* sender);
    void _submit();

    E_STAlertFrameTab m_tab = E_STAlertFrameTab::FieldInfo;
    SandTableField* m_field = nullptr;
    float m_levelSlots[3] = {};
    float m_rewardSlots[3] = {};
    MSG_RESP_SAND_TABLE_BATTLE_RESULT m_reward{};
};
