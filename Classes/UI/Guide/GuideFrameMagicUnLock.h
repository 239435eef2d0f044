// Announces a newly unlocked spell.
#pragma once

#include "UIKit/FormBase.h"

class GuideFrameMagicUnLock : public FormBase {
public:
    static GuideFrameMagicUnLock* Instance();
    static GuideFrameMagicUnLock* m_pThis;
    using FormBase::Show;
    void Show(uint32_t magicId);
};
