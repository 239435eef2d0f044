// Sets up the player's stronghold war teams of the territory war.
#pragma once

#include "UIKit/FormBase.h"

class FortifiedTeamFrame : public FormBase {
public:
    static FortifiedTeamFrame* Instance();
    static FortifiedTeamFrame* m_pThis;
    using FormBase::Show;
    void Show(FormBase* owner, int flag);
    void Update(float dt);
    void Refresh();
};
