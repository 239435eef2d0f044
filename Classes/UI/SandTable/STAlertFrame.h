// The sand table's alert: the level-up, a resource field's information and upgrade, an advanced event, and the world
// boss's rewards, one tab each.
#pragma once

#include "Net/Messages/SandTable.h"
#include "UIKit/FormBase.h"

class SandTableField;

class STAlertFrame : public FormBase {
public:
    static STAlertFrame* Instance();
    static STAlertFrame* m_pThis;

    void ShowSTLvlUp();
    void ShowFieldInfo(SandTableField* field);
    void ShowUpgradeInfo(SandTableField* field);
    void ShowAdvancedEventTrigger(int flags);
    void ShowBossReward(const MSG_RESP_SAND_TABLE_BATTLE_RESULT* msg);
    // The field's figures changed.
    void Reflash(SandTableField* field);
};
