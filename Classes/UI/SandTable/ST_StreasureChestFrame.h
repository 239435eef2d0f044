// A chest found on the sand table.
#pragma once

#include "UIKit/FormBase.h"

class ST_StreasureChestFrame : public FormBase {
public:
    static ST_StreasureChestFrame* Instance();
    static ST_StreasureChestFrame* m_pThis;
    void BuyItem(int chest);
    void Update(float dt);
    // A box was opened.
    void UpdateChest();
};
