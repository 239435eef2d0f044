// The layer of short messages that fade away.
#pragma once

#include <string>

#include "Data/Text.h"
#include "UIKit/BaseFrame.h"

class MsgInfoFrame : public BaseFrame {
public:
    static MsgInfoFrame* Instance();
    static MsgInfoFrame* m_pThis;

    void ShowMsg(const std::string& text);
};

void Toast(TextId text);
void showTipInfo(const std::string& text);
