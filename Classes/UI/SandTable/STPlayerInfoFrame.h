// The sand table's essence bars: blue and red essence, each with its bar, its figure and its maximum, counting up or
// down to a new value a step every 0.02 s.
#pragma once

#include <string>

#include "Model/UpdatePlayerType.h"
#include "UIKit/BaseFrame.h"

class Controls;

class STPlayerInfoFrame : public BaseFrame {
public:
    using BaseFrame::BaseFrame;

    // Kinds other than blue and red essence are ignored; `animate` counts to the new value.
    virtual void UpdatePlayerInfoData(E_UpdatePlayerType kind, bool animate);

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

private:
    struct Bar {
        std::string canvas;
        int maximum;
        int step = 0;
    };

    Controls _bar(const Bar& bar) const;
    static uint32_t _value(const Bar& bar);
    void _showStill(Bar& bar);
    void _tick(Bar& bar, int ticks);  // the ticks that the frame spanned
    void _showValue(const Bar& bar, int64_t value);

    Bar m_blue{"AttrCanvs.BlueCrystalCanvs", 10'000'000};
    Bar m_red{"AttrCanvs.RedCrystalCanvs", 1'000'000};
};
