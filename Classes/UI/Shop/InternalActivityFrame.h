// The activities that run inside the game: a list of them with the first-purchase gift and the web activity, a page
// of each task's reward tiers, and a pop-up with a tier's items or the rules.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "UIKit/FormBase.h"

struct ActiveInfo;
struct ActiveSchedule;

class InternalActivityFrame : public FormBase {
public:
    static InternalActivityFrame* Instance();
    static InternalActivityFrame* m_pThis;

    InternalActivityFrame();

    void Update(float dt);
    // Activity data or progress arrived.
    void UpdateActivityInfo();
    using FormBase::Show;
    // With `request`, asks for the activities and shows the screen when they come; otherwise shows it once they have
    // been asked for, and with `once` only if it has not been shown yet.
    virtual void Show(bool request, bool once);
    void SetReqestInfo(bool requested) { m_requested = requested; }
    // True once: the last part of an answer that the player asked for shows the screen.
    bool TakeShowOnAnswer() { return std::exchange(m_showOnAnswer, false); }
    static int getActiveStatus(const ActiveInfo* activity, const ActiveSchedule* schedule);

    static void openFirstTopupFrame();
    static void openPlatformActivity();

    bool onBackMenuClick() override;

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _closeClickEvt(D_Control* sender) override;
    void _doClose() override;

private:
    void showActivityMain();
    void hideActivityMain();
    void showActivityReward();
    void hideActivityReward();
    void updateBestReward(unsigned id, bool hero);
    void showRewardItems(int tier);
    void hideRewardItems();
    void showPop(bool rules);

    void onShowActivityReward(D_Control* row);
    void onBackActivity();
    void onShowActivityRule();
    void onShowRewardItems(D_Control* row);
    void onCloseRewardItems();
    void onTakeReward();
    void onShowHeroMap();
    void onSkipToGetHero();
    void onSkipToHeroAltar();

    // What each row of the list opens: its type, and the activity for an in-game one.
    std::vector<std::pair<int, uint32_t>> m_rows;
    uint32_t m_selectedId = 0;
    std::string m_time;
    bool m_requested = false;
    bool m_shownOnce = false;
    bool m_showOnAnswer = false;
};
