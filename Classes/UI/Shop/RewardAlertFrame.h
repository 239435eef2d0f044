// What a bounty, the bounty board's chest or the award for the time left pays, with a button that claims it; also the
// season reward of a guild battle.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "UIKit/FormBase.h"

struct MSG_RESP_CONSORTIA_BATTLE_REWARD;
struct T_RewardTaskCompleteInfo;

class RewardAlertFrame : public FormBase {
public:
    static RewardAlertFrame* Instance();
    static RewardAlertFrame* m_pThis;

    RewardAlertFrame();

    // A bounty's id or a completion record's.
    void goShow(uint16_t id);
    void ShowCBReward(const MSG_RESP_CONSORTIA_BATTLE_REWARD& msg);
    bool IsShowingTimeAward() const { return IsShow() && m_timeAward; }

    struct GiftInfo {
        std::string picture;
        int amount = 0;
    };

private:
    enum class Mode { Bounty = 0, GuildBattle = 1 };

    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _closeClickEvt(D_Control* sender) override;
    void _showNormalTask();
    void _showCompleteTask();
    void _showConsortiaBattleReward();
    void _showGifts(const std::vector<GiftInfo>& gifts);
    void _subMitHd(D_Control* sender);
    void _subMitRewardTask();
    static float _getImgScale(const std::string& picture);

    Mode m_mode = Mode::Bounty;
    uint16_t m_id = 0;
    bool m_timeAward = false;
    bool m_boardAgain = false;
    std::array<uint8_t, 24> m_guildReward{};  // the first bytes of the guild battle's reward message
};
