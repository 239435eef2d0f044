// What the login, loading and update screens share: the logo, the version line, the support link and the bar.
#pragma once

#include "UIKit/BaseFrame.h"

class TitleScreen : public BaseFrame {
protected:
    using BaseFrame::BaseFrame;

    void _initUI() override;
    void _setText() override;
    void _showVersion();
    // From 0 to 1.
    void _updateProgreass(float ratio);

private:
    void _supportClicked();
};
