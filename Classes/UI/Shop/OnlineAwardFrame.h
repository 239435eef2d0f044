// Tells the player which online-time award was just gained.
#pragma once

#include <string>

#include "UIKit/FormBase.h"

class OnlineAwardFrame : public FormBase {
public:
    static OnlineAwardFrame* Instance();
    static OnlineAwardFrame* m_pThis;

    using FormBase::Show;
    void Show(const std::string& text);
};
