// Asks a new player for a name.
#pragma once

#include "UIKit/FormBase.h"

class CreateRoleFrame : public FormBase {
public:
    static CreateRoleFrame* Instance();
    static CreateRoleFrame* m_pThis;
};
