// The result of a co-operative battle, team dungeon or team defence: four closed boxes hold the members' rewards;
// the player opens one, or one is opened after five seconds, and the others show what the rest won.
#pragma once

#include <array>
#include <vector>

#include "Net/Messages/Fwd.h"
#include "Net/Messages/TeamDungeon.h"
#include "UIKit/BaseFrame.h"

class D_Control;

class TeamDungeonBattleReportFrame : public BaseFrame {
public:
    static TeamDungeonBattleReportFrame* Instance();
    static TeamDungeonBattleReportFrame* m_pThis;

    static constexpr int kBoxes = 4;
    static constexpr int kPickSeconds = 5;
    enum Kind { kNone = 0, kTeamDungeon = 1, kTeamDefend = 2 };

    TeamDungeonBattleReportFrame();

    using BaseFrame::Show;
    void Show(const MSG_RESP_ROOM_DUNGEON_RESULT& msg);
    void ShowRespTeamDefendResult(const MSG_RESP_TEAM_DEFEND_RESULT& msg);
    void Update(float seconds);
    void Close(bool animate = true) override;
    bool onBackMenuClick() override { return true; }

    int GetKind() const { return m_kind; }
    int GetPicks() const { return m_picks; }
    int GetCountDown() const { return m_countDown; }
    const std::vector<CoopRewardRow>& GetRewards() const { return m_rewards; }

private:
    void _initUI() override;
    void _initData() override;
    void _show(Kind kind, bool won, std::span<const CoopRewardRow> rows);
    void _boxClick(D_Control* sender);
    void _pick(int box);
    void _openBox(int box, const std::string& name, uint32_t itemId, int count);
    void _exitClick(D_Control* sender);
    void _sendRequestReward();
    void _showRewardBox(bool shown);

    int m_kind = kNone;
    std::vector<CoopRewardRow> m_rewards;
    int m_countDown = 0;
    int m_picks = 0;
    bool m_rewardRequested = false;
    std::vector<int> m_effects;
};
