// The members of the opposing guild.
#pragma once

#include "UIKit/FormBase.h"

class ConsortiaBattleMemberFrame : public FormBase {
public:
    static ConsortiaBattleMemberFrame* Instance();
    static ConsortiaBattleMemberFrame* m_pThis;
};
