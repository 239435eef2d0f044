// The lamp-wish activity: gems bought earn wishes, each rubs the lamp for items, and the wishes made climb the
// activity's reward tiers; with the rules and a log of the recent wishes.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "Net/Messages/Item.h"
#include "UIKit/FormBase.h"

class INode;
struct LampWishRecord;

class InternalActivityLamp : public FormBase {
public:
    static InternalActivityLamp* Instance();
    static InternalActivityLamp* m_pThis;

    InternalActivityLamp();

    using FormBase::Show;
    // Opens the screen on this activity.
    void Show(int activityId);
    void Update(float dt);
    void UpdateFrame();
    // A page of the log, ten records.
    void AppendRecord(const LampWishRecord* records, int count, int page);
    // What a wish won, revealed one list at a time.
    void ShowItems(const std::vector<ItemInfo>& items);

    bool onBackMenuClick() override;

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _closeClickEvt(D_Control* sender) override;
    void _doClose() override;

private:
    void showActivityReward();
    void updateBestReward(unsigned id, bool hero);
    void updateWishCount();
    void updateWish10Status();
    void initLampMovie();
    void showLampRunMovie();
    void runNodeMovie();
    void showLampWaitMovie();
    void onPlayStop(INode* node);
    void showRewardItems(int tier);
    void showActivityRule();
    void showActivityLog();
    void showShadeBg();
    void hidePopWindow();
    void showPop(const char* page);

    void onBackToActivity();
    void onTakeReward();
    void onShowHeroMap();
    void onRechargeCredit();
    void onWishReward();
    void onWishReward10();
    void onShowRewardItems(D_Control* row);
    void onShowActivityRule();
    void onShowActivityLog();
    void onCloseRewardItems();

    uint32_t m_activityId = 0;
    int m_expectedPage = -1;
    std::deque<std::vector<ItemInfo>> m_pending;
    std::string m_time;
};
