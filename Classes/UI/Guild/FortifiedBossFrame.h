// The guild's current territory boss: its name, picture, advice and prize, its hit points and the player's best
// damage, and the button that enters the fight, which rests for a while after each one.
#pragma once

#include "UIKit/FormBase.h"

class FortifiedBossFrame : public FormBase {
public:
    static FortifiedBossFrame* Instance();
    static FortifiedBossFrame* m_pThis;

    FortifiedBossFrame();

    // Asks for the boss again each time.
    void Show() override;
    bool onBackMenuClick() override;
    // Starts the rest after a fight.
    void SetWaitTime();
    // Redraws the hit points while shown.
    void UpdateBossHP();
    // Once a second, shown or not.
    void Update(float dt);
    float GetWaitTime() const { return m_wait; }

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

    void _updateTimeLabel();
    void _setEnter(TextId text, bool enabled);
    void _enterClick();
    void _backClick();

    float m_wait = 0;  // seconds
};
