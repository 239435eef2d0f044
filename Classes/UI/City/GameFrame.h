// The city HUD.
#pragma once

#include <string>

#include "UIKit/BaseFrame.h"

class GameFrame : public BaseFrame {
public:
    static GameFrame* Instance();
    static GameFrame* m_pThis;

    void UnExpandAll();
    void ReflashGiftBag();

    void ResetAll();
    void SetPlayerName(const std::string& name);
    void UpdateRegressionCanvasVisible();
    void ResetControl();
    void RefreshTipBtn(bool show);
};
