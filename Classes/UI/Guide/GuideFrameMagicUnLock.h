// Announces a newly unlocked spell.
#pragma once

#include <cstdint>

#include "UIKit/FormBase.h"

class GuideFrameMagicUnLock : public FormBase {
public:
    static GuideFrameMagicUnLock* Instance();
    static GuideFrameMagicUnLock* m_pThis;
    GuideFrameMagicUnLock();

    using FormBase::Show;
    // Opens the form and fills it for this spell; the using line keeps the base's own Show
    // callable beside this overload.
    void Show(uint32_t magicId);

protected:
    void _initUI() override;
    void _setText() override;

private:
    void onClick(D_Control* sender);
};
