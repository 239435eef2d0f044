// The leaderboards: players by battle power and on the arena ladder, guilds by wealth and by power, and (regional
// edition) titles of nobility, ten to a page. A player's row opens a menu to befriend, a visit and an attack; a guild's
// row opens its card with its members and the join.
#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "Net/Messages/Friend.h"
#include "Net/Messages/Guild.h"
#include "UIKit/EffectSlot.h"
#include "UIKit/FormBase.h"

class D_Control;

// The boards; a tab's tag names its board.
enum E_RankFrameTab {
    RANK_TAB_NONE = 0,
    RANK_TAB_POWER = 1,
    RANK_TAB_RACING = 2,
    RANK_TAB_CONSORTIA_WEALTH = 3,
    RANK_TAB_CONSORTIA_POWER = 4,
    RANK_TAB_NOBILITY = 5,
};

class RankFrame : public FormBase {
public:
    RankFrame();
    static RankFrame* Instance();

    // A page of a players' board: kind 0 battle power, 2 nobility, any other the arena ladder.
    void AppendItem(const MSG_RESP_RANKINFO& msg);
    // A page of a guild board: kind 0 power, 1 wealth.
    void AppendItemConsortia(const MSG_RESP_RANKCONSORTIA& msg);
    // A page of the members of the guild whose card is open.
    void AppendItemConsortia_Member(const MSG_RESP_CONSORTIAMEMBER& msg);
    // The guild last asked from a card has the request: the card's Join says so.
    void JoinAsked();

    void Close(bool animate = true) override;
    bool onBackMenuClick() override;

    static constexpr int kBoards = 5;

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

    void _changeTab(E_RankFrameTab board);
    void _showOwnRank(E_RankFrameTab board);
    void _showOwnGuild(E_RankFrameTab board);
    void _requestPage(E_RankFrameTab board, int page);
    bool _pageAllowed(int page) const;
    void _fillPlayers(E_RankFrameTab board, const MSG_RESP_RANKINFO& msg);
    void _showBanner(const char* path, int bannerId, EffectSlot (&effects)[2]);
    void _hideMenu();
    void _showBoards();

    void _tabClick(D_Control* tab);
    void _pageClick(D_Control* button);
    void _pageSearchClick();
    void _itemClick(D_Control* row);
    void _addFriendClick();
    void _visitBtnClick(D_Control* button);
    void _attackBtnClick(D_Control* button);
    std::set<const D_Control*>& _reasonsFor(const RankEntry& entry);
    void _consortiaItemClick(D_Control* row);
    void _pageChangeClick(D_Control* button);
    void _jionClick(D_Control* button);
    void _showJoin(const MSG_RESP_RANKCONSORTIA_TEMP& guild);
    void _askTheMarkAgain(int guildId);
    void _tellTheMarkAsked();
    void _backBtnClick();

    int m_page[kBoards + 1]{};  // -1 before the board's first page
    int m_pages[kBoards + 1]{};
    int m_ownRank = 0;  // on the power board
    int m_ownNobilityRank = 0;
    int64_t m_chosenUser = -1;  // of the player menu
    E_RankFrameTab m_tab = RANK_TAB_NONE;
    bool m_nobilityOpen = false;
    MSG_RESP_RANKINFO m_powerPage{};
    MSG_RESP_RANKINFO m_racingPage{};
    MSG_RESP_RANKINFO m_nobilityPage{};
    std::map<D_Control*, int64_t> m_rows;  // rows and buttons -> the user they stand for
    std::set<const D_Control*> m_noCity;   // the attack buttons of lords who keep no city to raid
    std::set<const D_Control*> m_guildMates;  // and of the members of the player's own guild
    std::set<const D_Control*> m_shielded;    // and of the players whose shield keeps raiders away
    std::map<int, MSG_RESP_RANKCONSORTIA_TEMP> m_guilds;
    int m_joinAsking = -1;  // the guild of the request sent last from a card, until it is answered
    int m_askedAgain = -1;  // the guild whose Requested was tapped, until its board brings the server's mark again
    EffectSlot m_wealthBanner[2];
    EffectSlot m_powerBanner[2];
    EffectSlot m_cardBanner[2];
    int m_lowestPage = 0;  // the window of pages that may be asked for, regional edition
    int m_highestPage = 0;
};

extern RankFrame* g_pRankFrame;
