// A plain notice, without shade, of the online-time award just gained; its one button closes it.
#pragma once

#include <string>

#include "UIKit/FormBase.h"

class OnlineAwardFrame : public FormBase {
public:
    static OnlineAwardFrame* Instance();
    static OnlineAwardFrame* m_pThis;

    OnlineAwardFrame();

    using FormBase::Show;
    void Show(const std::string& text);

private:
    void _initUI() override;
    void _setText() override;
    void onClick(D_Control* sender);
};
