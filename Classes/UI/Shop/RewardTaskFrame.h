// The bounty board of the city: the set of bounties that the server has dealt, in a grid, the chosen one's details with
// Go, Speed-up and Claim, the time the set has left and the chest whose tiers open as bounties are claimed. It keeps
// the board while closed, and the bulletin board's marker on the city map.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Net/Messages/Task.h"
#include "UIKit/FormBase.h"

struct T_RewardTaskInfo;

class RewardTaskFrame : public FormBase {
public:
    static RewardTaskFrame* Instance();
    static RewardTaskFrame* m_pThis;

    RewardTaskFrame();

    // Only while the board is open; otherwise says so.
    void Show() override;
    void Close(bool animate = true) override;

    void SetExtBattletaskInfo(const MSG_RESP_EXTBATTLETASKINFO& msg);
    void UpdateBattleTaskInfo(const MSG_RESP_UPDATEBATTLETASK& msg);
    void RemainTimeTaskAward(const MSG_RESP_REMAINTIMETASKAWARD& msg);

    // A set of bounties has been dealt, or is cooling down.
    bool IsOpen() const { return m_state != BountyBoardState::Closed; }
    // The bulletin board, the help screen and the tutorial open the board through this.
    void OnMapBulletinBoardClick();
    // After paying, or with enough money.
    void DoGoOpenRewardTask();
    void DoRefreshbattletask();
    void DoQuickFinishTask(int task);
    void DoDonateResource(int task);
    void DoGoUp(D_Control* sender);
    void RefreshAllMatter();
    void NoticeBrandEffect();
    // Once a second.
    void Update();
    // While a task set is over and its cool-down runs, a refresh card may shorten it.
    bool CanUseRefreshCDCard() const;

    // The amount that a formula asks, from the board's base value; -1 for a text that is no formula.
    static int GetNeedNum(const std::string& need, bool byTaskCount = false, bool byTime = false);
    // False when the board has no such task.
    bool GetNormalRewardTask(int taskId, ExtBattleTask& task) const;

    // What the reward pop-up reads.
    const ExtBattleTask& GetCompletion() const { return m_completion; }
    int TaskCount() const { return static_cast<int>(m_tasks.size()); }

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _addMatterList();
    void _showChest();
    void _confirmSelectItem();
    void _cellClick(D_Control* sender);
    void _lockedClick(D_Control* sender);
    void _tierClick(D_Control* sender);
    void _chestClick(D_Control* sender);
    void _doGetUp(D_Control* sender);
    void _doNeedUp(D_Control* sender);
    void _goTo(const T_RewardTaskInfo& task);
    void _stopEffects();
    int _needOf(const T_RewardTaskInfo& task) const;
    float _secondsLeft() const;

    BountyBoardState m_state = BountyBoardState::Closed;
    int m_quickUsed = 0;
    int m_refreshUsed = 0;
    std::map<uint16_t, ExtBattleTask> m_tasks;
    ExtBattleTask m_completion{};
    uint16_t m_selected = 0;
    D_Control* m_selectMark = nullptr;
    int m_claimEffect = -1;
    int m_chestEffect = -1;
};

// A bounty's reward text: a formula when it holds "%", else a plain number.
int BountyAmount(const std::string& text);
// The picture of a bounty's reward item; the board's own picture for an unknown item.
std::string BountyItemIcon(uint16_t itemId);
