// Congratulates the player on a new VIP level and leads to the VIP screen.
#pragma once

#include "UIKit/FormBase.h"

class VipLeveUpFrame : public FormBase {
public:
    static VipLeveUpFrame* Instance();
    static VipLeveUpFrame* m_pThis;

    VipLeveUpFrame();

    bool onBackMenuClick() override { return false; }
    // The news comes over the window where the purchase was made, which comes back after it.
    bool IsDialog() const override { return true; }
    const BaseFrame* DrawnOver() const override { return m_owner; }
    void SpeakFor(BaseFrame* window) override { m_owner = dynamic_cast<FormBase*>(window); }

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

private:
    void _loadPrivilegeList(int level);
    void _clickedEvt(D_Control* sender);
    void _doClose() override;

    FormBase* m_owner = nullptr;
};
