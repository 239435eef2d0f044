// The preview of a sand-table monster.
#pragma once

#include "UIKit/FormBase.h"

class SandTableMonsterFrame : public FormBase {
public:
    static SandTableMonsterFrame* Instance();
    static SandTableMonsterFrame* m_pThis;
    void UpdateFastAttactBtn();
};
