// Edits the best-of-three line-ups.
#pragma once

#include "UIKit/FormBase.h"

// 0 edits the three teams, 1 orders them against an opponent.
enum class E_Best3TeamFrameTab { Lineup = 0, AttackOrder = 1 };

class Best3TeamFrame : public FormBase {
public:
    static Best3TeamFrame* Instance();
    static Best3TeamFrame* m_pThis;

    using FormBase::Show;
    // `owner` comes back when the editor closes; `opponentId` is 0 but in the order tab.
    void Show(E_Best3TeamFrameTab tab, FormBase* owner, long long opponentId);
    // The teams changed in the player model.
    void Refresh();
};
