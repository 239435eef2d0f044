// The item shops.
#pragma once

#include "UIKit/FormBase.h"

class ItemShopFrame : public FormBase {
public:
    static ItemShopFrame* Instance();
    static ItemShopFrame* m_pThis;
    void Update();
    void ReqSepcialLotteryItem();
    void RespItemLottery();
    void RespShopItem();
    void RespSpecialItem();
    void UpdatePlayCrystalScore();
    void UpdatePlayCrystalShop();
};
