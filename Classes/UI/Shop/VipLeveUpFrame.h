// Congratulates the player on a new VIP level and leads to the VIP screen.
#pragma once

#include "UIKit/FormBase.h"

class VipLeveUpFrame : public FormBase {
public:
    static VipLeveUpFrame* Instance();
    static VipLeveUpFrame* m_pThis;

    VipLeveUpFrame();

    bool onBackMenuClick() override { return false; }

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

private:
    void _loadPrivilegeList(int level);
    void _clickedEvt(D_Control* sender);
};
