// The reward that the player's guild won in the last territory season, with the time left of the war, its rules and
// the claim.
#pragma once

#include "UIKit/FormBase.h"

class FortifiedRewardFrame : public FormBase {
public:
    static FortifiedRewardFrame* Instance();
    static FortifiedRewardFrame* m_pThis;

    FortifiedRewardFrame();

    // Once a second: the war's time left.
    void Update();
    bool onBackMenuClick() override;

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

    void _claimClick();
    void _helpClick();
    void _itemClick(D_Control* cell);
    void _hidePops();
    void _closePopClick();
};
