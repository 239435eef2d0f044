// The guild battle: the four opposing guilds of the group with the season's clock, the player's scores, reward and
// challenges; the group's ranking with each guild's members by pages; and the rules. Choosing an opposing guild twice
// opens its members, from whom one is challenged.
#pragma once

#include <map>
#include <vector>

#include "Net/Messages/GuildBattle.h"
#include "UIKit/FormBase.h"

// 2 is a tab that has no view.
enum E_CiaBattleTab {
    E_CiaBattleTab_Help = 0,
    E_CiaBattleTab_Opponents = 1,
    E_CiaBattleTab_None = 2,
    E_CiaBattleTab_Rank = 3
};

class ConsortiaBattleFrame : public FormBase {
public:
    static ConsortiaBattleFrame* Instance();
    static ConsortiaBattleFrame* m_pThis;

    ConsortiaBattleFrame();

    void ShowFrame(int = 0) override;
    bool onBackMenuClick() override;
    void ChangeTab(E_CiaBattleTab tab);
    // Once a second: the season's clock.
    void Update(float dt);
    // A new record of the running season: the group's standing and the view are drawn again.
    void RespInfo(const MSG_RESP_CONSORTIA_BATTLE_INFO& msg);
    // A page of the ranking arrived; the player model has told of any error.
    void RespRank(const MSG_RESP_CONSORTIA_BATTLE_RANK& msg);
    void RespRankInactive(const MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE& msg);

    // Guilds of equal score share the place of the first of them; the bonus follows the place.
    static std::map<uint32_t, int> RankPositions(std::vector<ConsortiaBattleOpponentConsortia>& group);
    static int BonusOfPlace(int place);

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _doClose() override;

    void _tabClick(D_Control* tab);
    void _backClick();
    void _markTabs();

    // The opponents' view
    void _buildOpponentCells();
    void _updateOpponentListUI();
    void _updateSelfBaseInfo();
    void _updateBattleTime();
    void _updateChallengeBtn();
    void _opponentClick(D_Control* cell);
    void _selectOpponent(D_Control* cell);
    void _unmarkOpponent(D_Control* cell);
    void _openMembers();
    void _addClick();
    void _stopBannerEffects();
    void _stopSelectionEffects();

    // The ranking
    void _calcRankPos();
    void _requestAllMyRankInfo();
    void _requestRankPageInfo();
    void _takePage(const MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE& page);
    void _drawRanking();
    void _updateGroupRows();
    void _updateRankHead();
    void _updateMemberRows();
    void _groupRowClick(D_Control* row);
    void _pageClick(D_Control* button);
    int _ownPlace() const;

    E_CiaBattleTab m_tab = E_CiaBattleTab_Opponents;
    std::vector<ConsortiaBattleOpponentConsortia> m_group;
    std::map<uint32_t, int> m_rankPos;
    D_Control* m_selectedOpponent = nullptr;
    int m_selectedRow = -1;
    MSG_RESP_CONSORTIA_BATTLE_RANK m_page = Stamped<MSG_RESP_CONSORTIA_BATTLE_RANK>();
    bool m_hasPage = false;
    int m_pageIndex = 0;
    int m_pageCount = 0;
    bool m_loading = false;
    bool m_opponentCellsBuilt = false;
    bool m_groupRowsBuilt = false;
    int m_selectionEffects[2] = {-1, -1};
    int m_bannerEffects[2] = {-1, -1};
};
