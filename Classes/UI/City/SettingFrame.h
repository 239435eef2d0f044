// Sound, language, account and help.
#pragma once

#include "UIKit/FormBase.h"

class SettingFrame : public FormBase {
public:
    static SettingFrame* Instance();
    void DoAccountBind();
};

extern SettingFrame* g_pSettingFrame;
