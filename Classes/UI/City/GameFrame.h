// The city HUD.
#pragma once

#include "UIKit/BaseFrame.h"

class GameFrame : public BaseFrame {
public:
    static GameFrame* Instance();
    static GameFrame* m_pThis;

    void UnExpandAll();
    void ReflashGiftBag();
};
