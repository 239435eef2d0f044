// The reward centre: on its first tab one list of everything that can be claimed outside the shop (the online-event
// reward, the server's active tasks, the month card, the cash rewards and the extend tasks), on its second the daily
// login calendar of 30 days; the regional edition adds two web activity pages.
#pragma once

#include <map>

#include "UIKit/FormBase.h"

enum class E_CashRewardFrameTab { Rewards = 1, DailyLogin = 2, RegionalActivity = 3, RegionalGifts = 4 };

class D_Label;
struct T_CashRewardInfo;

class CashRewardFrame : public FormBase {
public:
    static CashRewardFrame* Instance();
    static CashRewardFrame* m_pThis;

    CashRewardFrame();

    // Today's login reward waits to be claimed: it is not taken yet, and the Trading Post that keeps it stands.
    static bool DailyAwardWaiting();

    // Once a second: the month card's count-down to the daily reset.
    void Update();
    void Refresh();
    void RefreshPage1();
    void RefreshPage2();

protected:
    virtual void _setFrameTab(E_CashRewardFrameTab tab);
    virtual void _tabBtnClick(D_Control* sender);
    virtual void _btnClick(D_Control* sender);

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _refreshPage1();
    void _refreshPage2();
    void _initActiveTask();
    void _loadMonthCardItem();
    void _initCashReward();
    void _initExtendTask();
    void _initDailyReward();
    void _refreshTip();
    void _receiverClick(D_Control* sender);
    void _dayClick(D_Control* sender);
    void _cashRewardClick(int kind);
    void _openOnlineEvent();
    void _openRegionalPage(E_CashRewardFrameTab tab);

    E_CashRewardFrameTab m_tab = E_CashRewardFrameTab::Rewards;
    std::map<D_Control*, bool> m_cashRows;
    std::map<D_Control*, bool> m_activeRows;
    int m_selectedDay = 0;
    bool m_scrollToDay = true;
    D_Label* m_countDown = nullptr;
};
