// The confirmation through which every spend passes.
#pragma once

#include "UIKit/FormBase.h"

enum class E_PayInfoType { Money = 1, Crystal = 2, Credit = 3, HeroClip = 5, GuildWealth = 7 };

enum class E_PayAlertType {
    AddHeroGrid = 14,
    UpgradeWalls = 18,
    AttackPlayer = 21,
    OpenRewardTask = 33,
    SandTableSnatchBattle = 38
};

class PayAlertFrame : public FormBase {
public:
    static PayAlertFrame* Instance();
    static PayAlertFrame* m_pThis;

    bool IsShowing(E_PayAlertType action) const;
    static void DoPay(E_PayInfoType kind, int amount, E_PayAlertType action, const std::vector<int>& params = {},
                      FormBase* owner = nullptr, bool mutex = true, bool shade = true);
};
