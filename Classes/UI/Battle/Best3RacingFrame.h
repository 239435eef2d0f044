// The best-of-three ladder: the opponents, the ranking with its rewards, and the table of levels.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "Net/Messages/Best3.h"
#include "UIKit/FormBase.h"

// 0 the opponents, 1 the ranking, 2 the levels.
enum class E_Best3RacingFrameTab { Opponents = 0, Ranking = 1, Levels = 2 };

class D_Control;

class Best3RacingFrame : public FormBase {
public:
    static Best3RacingFrame* Instance();
    static Best3RacingFrame* m_pThis;

    Best3RacingFrame();

    // Shown already, it draws itself again.
    void Show() override;
    bool onBackMenuClick() override;

    // Once a second from the season's clock.
    void Update(float dt);
    void AppendItem(const MSG_RESP_BEST3_RANKING* msg);
    void NotifyGetReward();
    void RefreshOpponent();
    void RefreshOpponentLineup(const MSG_RESP_BEST3_OPPONENT_LINEUP* msg);
    void UpdateAddTimeBtn();
    // The daily reset closes the ladder.
    void RespInitdailyData();

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _doClose() override;

    void _changeTab(E_Best3RacingFrameTab tab);
    void _showRacingInfo();
    void _showOpponents();
    void _setRefreshLive(bool live);
    void _showOwnRank();
    void _showRanking();
    void _showLevels();
    void _askPage(int64_t page);
    void _openPopup();
    void _closePopup();
    void _challenge(int64_t opponentId);
    void _stopEffects();

    void _opponentClick(D_Control* cell);
    void _opponentFaceClick(D_Control* face);
    void _refreshClick();
    void _addClick();
    void _shopClick();
    void _rankingClick();
    void _levelsClick();
    void _backClick();
    void _teamClick();
    void _pageClick(D_Control* button);
    void _searchClick();
    void _claimClick();
    void _popupCloseClick();
    void _popupFightClick();

    E_Best3RacingFrameTab m_tab = E_Best3RacingFrameTab::Opponents;
    // User id by control, with two keys for an opponent: the cell and the face on it. Rebuilt
    // whenever the list is drawn.
    std::map<const D_Control*, int64_t> m_opponentCells;
    // The last teams received; the popup draws them, and its fight button takes the opponent's id
    // from here.
    MSG_RESP_BEST3_OPPONENT_LINEUP m_lineup = Stamped<MSG_RESP_BEST3_OPPONENT_LINEUP>();
    // Seconds until a refresh may be asked for again; 0 or less means ready.
    float m_refreshCooldown = 0;
    // Effects on the level button. Empty means none are playing, and Update then starts them.
    std::vector<int> m_rankEffects;
    // One handle for both the ranking button and the claim button; -1 when nothing plays.
    int m_rewardEffect = -1;
    // Counted from 0; -1 until the ranking has been drawn.
    int64_t m_page = -1;
    int m_pageCount = 0;
    // The page on show. A rankedCount of 0 makes the ranking tab ask for one.
    MSG_RESP_BEST3_RANKING m_ranking = Stamped<MSG_RESP_BEST3_RANKING>();
    bool m_popupShown = false;
};
