// The base of the HUDs that show the resource bar "PlayerBaseInfo". A layout may leave out any of its parts.
#pragma once

#include <string>

#include "Model/UpdatePlayerType.h"
#include "UIKit/BaseFrame.h"

class Controls;
class D_Control;
class D_Image;

class PlayerInfoFrame : public BaseFrame {
public:
    using BaseFrame::BaseFrame;

    virtual bool isAlwayRight() const { return true; }
    virtual bool isAlwayLeft() const { return false; }

    // With `animate`, money and crystal count up to their new values.
    virtual void UpdatePlayerInfoData(E_UpdatePlayerType kind, bool animate);

protected:
    // Equal priorities go to whoever came first, so a display would take taps through a form's shade.
    static void YieldToShade(D_Control* control);

    void _initUI() override;
    void _initData() override;
    // Where the money ("MoneyCanvs") or crystal ("CrystalCanvs") gauge lies in the layout.
    virtual std::string _gaugePath(const char* canvas) const;

private:
    struct Gauge;

    Controls _gauge(const Gauge& gauge) const;
    void _showAmount(const Gauge& gauge, bool animate);
    void _showFigure(const Gauge& gauge, int figure);
    void _showMaximum(const Gauge& gauge);
    void _countUp(const Gauge& gauge, int step);
    void _stopCountUp(const Gauge& gauge);

    static const Gauge kMoney;
    static const Gauge kCrystal;
};

// Accepted for screens that call it; it has no effect.
inline void SetImageRect(D_Image*, int, int, bool, bool) {}
