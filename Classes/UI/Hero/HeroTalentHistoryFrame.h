// A hero's remembered talents.
#pragma once

#include "UIKit/FormBase.h"

class HeroTalentHistoryFrame : public FormBase {
public:
    static HeroTalentHistoryFrame* Instance();
    static HeroTalentHistoryFrame* m_pThis;
    using FormBase::Show;
    void Show(int heroId);
    void Update(float dt);
    void Refresh();
};
