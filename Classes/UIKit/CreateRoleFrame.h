// Asks a new player for a name.
#pragma once

#include <functional>

#include "UIKit/FormBase.h"

class CreateRoleFrame : public FormBase {
public:
    static CreateRoleFrame* Instance();
    static CreateRoleFrame* m_pThis;

    CreateRoleFrame();

    // Draws the eye back to the form, when a tap elsewhere waits for the name.
    void Nudge();
    // What the player was doing when the form asked for the name goes on once the name is taken. Set after showing.
    void ThenDo(std::function<void()> next) { m_next = std::move(next); }
    // The server took the name: the form closes and what waited for it goes on.
    void Named();

private:
    void _initUI() override;
    void _initData() override;
    void _clickEvt(D_Control* sender);

    std::function<void()> m_next;
};
