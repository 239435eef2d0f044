// Leads the player from something lacking to where it can be got.
#pragma once

#include <vector>

class FormBase;

enum class FHELP_TYPE {
    RefreshDungenTime = 0,
    UnlockHeroGrid = 1,
    RefreshTalent = 2,
    AddSandTableSP = 3,
    AlertUseItem = 4,
    PayAlertOnceLottery = 5,
    PayAlertTenLottery = 6
};

class FunctionHelp {
public:
    static void WantToDo(FHELP_TYPE kind, FormBase* owner);
    static void WantToDo(FHELP_TYPE kind, int value, FormBase* owner);
    static void WantToDo(FHELP_TYPE kind, const std::vector<int>& params, FormBase* owner);
};
