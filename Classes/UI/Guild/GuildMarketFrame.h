// The guild market.
#pragma once

#include "Model/UpdatePlayerType.h"
#include "UIKit/FormBase.h"

class GuildMarketFrame : public FormBase {
public:
    static GuildMarketFrame* Instance();
    static GuildMarketFrame* m_pThis;

    void UpdatePlayerInfoData(E_UpdatePlayerType changed);
    void Update(float dt);
    void DoBuyAllRareItems();
    // Shows the goods list anew.
    void Refresh();
    void MarketExpChanged(int level, int exp, int oldExp);
};
