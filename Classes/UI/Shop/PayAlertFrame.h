// The confirmation through which every spend passes. What the player lacks is priced in gems; a spend that costs none
// runs at once.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "UI/Shop/PayAlertType.h"
#include "UIKit/CountDown.h"
#include "UIKit/FormBase.h"

class ShadeFrame;

class PayAlertFrame : public FormBase {
public:
    // Gems spent on each action, reported to the analytics hooks once they add up.
    class Statistics {
    public:
        void IncreaseCredit(E_PayAlertType action, int gems);
        void Clear() { m_unreported.clear(); }

    private:
        std::map<E_PayAlertType, int> m_unreported;
    };

    static PayAlertFrame* Instance();
    static PayAlertFrame* m_pThis;

    PayAlertFrame();
    ~PayAlertFrame() override;

    // Ignored while the dialog is open. `owner` comes back after cancelling, and after the actions that stay on it.
    static void DoPay(E_PayInfoType kind, int amount, E_PayAlertType action, const std::vector<int>& params = {},
                      FormBase* owner = nullptr, bool mutex = true, bool shade = true);
    // Reports gems that were spent without the dialog.
    static void StatisticPayCredit(int action, int gems);

    bool IsShowing(E_PayAlertType action) const { return IsShow() && m_action == action; }
    bool IsQuestion() const override { return true; }
    const BaseFrame* DrawnOver() const override;
    bool IsDialog() const override { return true; }
    void SpeakFor(BaseFrame* window) override;
    void SetTip(const std::string& text);

private:
    struct PayInfo {
        E_PayInfoType kind = E_PayInfoType::Money;
        int amount = 0;
        int left = 0;   // money or crystal after the spend, negative for a shortfall; else the amount, or 0 for gems
        int price = 0;  // the figure on the button
    };

    void _request(E_PayInfoType kind, int amount, bool shade);
    void _addBuilderPrice();
    void _doShow(bool shade);
    void _initUI() override;
    void _initData() override;
    void _closeClickEvt(D_Control* sender) override;
    void _clickEvt();
    void _confirm();
    void _doClose() override;
    void _startTimer(float seconds);
    // Shows the wait; when none is left the dialog gives way to the free entry.
    void _updateTimer(int secondsLeft);
    void _stopTimer();
    // Hero clips and guild wealth cannot be made up with gems.
    bool _isPricedInGems() const;
    int _balance() const;

    // PayAlertFrameTexts.cpp
    void _describeSpend();
    void _describeShortfall();
    void _describeBuilders();
    std::string _withStoresNote(const std::string& shortfall) const;
    void _describeAction();
    void _describeStamina();
    void _describeStorage();
    void _say(TextId title, const std::string& text);
    void _showPrice();

    // PayAlertFrameActions.cpp
    void _doPay();
    bool _refuseTerritoryBuilding() const;
    void _buyAllRareGoods() const;
    void _runAction();

    PayInfo m_info;
    E_PayAlertType m_action = E_PayAlertType::None;
    std::vector<int> m_params;
    FormBase* m_pOwner = nullptr;
    bool m_finishesWork = false;  // the price includes ending a job early
    CountDown m_countDown{*this, "guildBossWait"};
    // The guild market as it was when the player was asked.
    int m_marketHour = 0;
    int m_caravanLevel = 0;
    Statistics m_statistics;
    engine::Ref<ShadeFrame> m_pShade;
};

// Where a price in gold or crystal is more than the player's stores hold at all, the words that say so and that the
// stores must grow to save it up; empty for any other price.
std::string BeyondTheStores(E_PayInfoType kind, int amount);
