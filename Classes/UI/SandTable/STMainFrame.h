// The HUD of the sand-table map.
#pragma once

#include "Model/UpdatePlayerType.h"
#include "UIKit/BaseFrame.h"

class STMainFrame : public BaseFrame {
public:
    static STMainFrame* Instance();
    static STMainFrame* m_pThis;

    // Follows the other screens: resets its field tip when one opens, and its buttons when one closes.
    STMainFrame();

    void ResetControl();
    void RefreshTipBtn(bool show);
    void UpdatePlayerInfoData(E_UpdatePlayerType changed, bool animate);
    // The count of heroes in the hero team.
    void RefreshHeroTeamNum();
    // The controller's tick, about once a second.
    void Update(float dt);
    // Level, action points and their clock.
    void UpdateSTInfo();
};
