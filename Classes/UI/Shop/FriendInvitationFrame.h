// The friend invitations: the player's code and its copy button, the friends invited, the reward tasks and their
// progress, the window for a friend's code, the rules and an item pop-up.
#pragma once

#include <vector>

#include "Model/CItemMgr.h"
#include "UIKit/EffectSlot.h"
#include "UIKit/FormBase.h"

class D_Canvas;
class D_Image;
class D_Label;
struct InviteActiveInfo;

class FriendInvitationFrame : public FormBase {
public:
    // The reward tasks' kinds.
    enum class InviteReward { Dungeons = 1, Power = 2, Gems = 3, GuildWealth = 4, Levels = 5, Friends = 6 };

    static FriendInvitationFrame* Instance();
    static FriendInvitationFrame* m_pThis;

    FriendInvitationFrame();

    // Closes the code window and the pop-ups and redraws the main page, while shown.
    void Refresh();
    // Closes the code window, while shown.
    void SuccesGetInivtedReward();
    bool onBackMenuClick() override;

    static TextId getRewardTip(InviteReward kind);
    static const char* getRewardIcon(InviteReward kind);
    // The bag check over the new player's rewards.
    static ERROR_MULT_OPENGIFT checkInputCode();
    // The bag check over the rewards of a task that are reached and not taken.
    static ERROR_MULT_OPENGIFT checkTakeReward(const InviteActiveInfo* block, int progress, int claimed);
    static void setClipboardData(const char* text);

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _closeClickEvt(D_Control* sender) override;
    void _doClose() override;

private:
    void showMain();
    void updateInvitationCount();
    void updateInvitedButton();
    void updateFriendRewardCanvas();
    void setRewardHeader(D_Label* tip, D_Image* icon, D_Label* count, InviteReward kind);
    void setConditionBottom(D_Label* condition, D_Image* icon, D_Canvas* cell, InviteReward kind);
    void showItemInfo(int itemId);
    void showShadeBg();
    void hideShadeBg();
    void hideInputCodeWindow();
    void hidePopWindow();
    void setMainTouchEnable(bool on);

    void onCopyInviteCodeEvt(D_Control* sender);
    void onShowInputCodeWindowEvt(D_Control* sender);
    void onCloseInputCodeWindowEvt(D_Control* sender);
    void onTakeInvitedRewardEvt(D_Control* sender);
    void onShowRuleWindowEvt(D_Control* sender);
    void onCloseRuleWindowEvt(D_Control* sender);
    void onShowItemInfoWindowEvt(D_Control* sender);
    void onCloseItemInfoWindowEvt(D_Control* sender);
    void onClickItemWindowEvt(D_Control* sender);

    std::vector<EffectSlot> m_claimable;
};
