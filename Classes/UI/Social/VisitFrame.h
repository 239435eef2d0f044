// The display over another player's city during a visit: the player's own stores and name, the visited player, and
// the way home.
#pragma once

#include "UIKit/PlayerInfoFrame.h"

class Building;
class D_Control;

class VisitFrame : public PlayerInfoFrame {
public:
    VisitFrame();
    static VisitFrame* Instance();

    bool onBackMenuClick() override;
    bool isAlwayRight() const override { return false; }
    bool isAlwayLeft() const override { return true; }

    // A visited city has no building buttons.
    void RefreshTipBtn() {}

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    std::string _gaugePath(const char* canvas) const override;

private:
    void _showBuildingTipBtn(Building*) {}
    void _showVisitedPlayer();
    void _showLike();
    void _btnClick(D_Control* button);
    void _goHome();
    void _like();
};

extern VisitFrame* g_pVisitFrame;
