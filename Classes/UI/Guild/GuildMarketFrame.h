// The guild market, the caravan: common goods, rare goods and guild-point rewards that the server stocks for each
// member, a refresh for gems, buying all the rare goods at once, and the caravan's level, which its purchases raise.
#pragma once

#include "Model/UpdatePlayerType.h"
#include "Net/Messages/Guild.h"
#include "UIKit/EffectSlot.h"
#include "UIKit/FormBase.h"

class Controls;
class D_Control;

// The tabs carry these values as tags; they are also the server's list kinds.
enum class EGuildMarketFrameTab { Common = 0, Rare = 1, Reward = 2 };

class GuildMarketFrame : public FormBase {
public:
    GuildMarketFrame();
    static GuildMarketFrame* Instance();
    static GuildMarketFrame* m_pThis;

    bool onBackMenuClick() override;
    // Gems (5) or guild wealth (21) redraw their figures; after a refused purchase the balance that follows, money (1)
    // too, redraws the goods against it.
    void UpdatePlayerInfoData(E_UpdatePlayerType changed);
    // The time to the next restock is not shown.
    void Update(float dt);
    void DoBuyAllRareItems();
    // Shows the goods list anew.
    void Refresh();
    void ChangeTab(EGuildMarketFrameTab tab);
    // The server found the player short of this currency (0 guild wealth, 1 gems, 2 money), whatever the screen showed.
    void PurchaseRefused(int currency);
    // After a purchase anywhere in the guild; the last figure is the experience before it, which the screen keeps itself.
    void MarketExpChanged(int level, int exp, int oldExp);

private:
    void _initUI() override;
    void _setText() override;
    void _initData() override;
    void _doClose() override;

    void _tabBtnClick(D_Control* tab);
    void _loadItemList();
    void _initItemData(Controls cell, const WoodInfo* goods, int index, int unlockLevel);
    void _updateButtonInfo();
    void _updateRefreshButton();
    void _updateBuyAllButton();
    void _updateCaravanExp(int exp, int level);
    void _drawWealth();
    void _refreshClick();
    void _buyAllClick();
    void _goodsClick(D_Control* cell);
    void _showItemInfo(const WoodInfo& goods, int index);
    void _hideItemInfo();
    void _confirmClick();
    void _helpClick();
    void _helpBackClick();
    void _showHelp(bool shown);
    void _stopExpEffect();
    bool _popShown() const;
    const WoodInfo* _goodsOf(int index) const;
    // Of a currency: 0 the player's guild wealth, 1 gems, 2 money.
    static const char* _getPayingIcon(int currency);
    static int _getPayingCapacity(int currency);

    EGuildMarketFrameTab m_tab = EGuildMarketFrameTab::Common;
    int m_rareTotal = 0;
    int16_t m_rareCurrency = 0;
    std::string m_rareCurrencyIcon;
    int m_caravanLevel = 0;
    int m_caravanExp = 0;
    int m_refreshesUsed = 0;
    WoodInfo m_selected{};
    int m_selectedSlot = 0;  // index + 1
    bool m_ownPurchasePending = false;
    bool m_redrawOnBalance = false;  // after a refusal, whose balance follows it
    EffectSlot m_expEffect;
};
