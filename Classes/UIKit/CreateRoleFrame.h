// Asks a new player for a name.
#pragma once

#include "UIKit/FormBase.h"

class CreateRoleFrame : public FormBase {
public:
    static CreateRoleFrame* Instance();
    static CreateRoleFrame* m_pThis;

    CreateRoleFrame();

    // Draws the eye back to the form, when a tap elsewhere waits for the name.
    void Nudge();

private:
    void _initUI() override;
    void _initData() override;
    void _clickEvt(D_Control* sender);
};
