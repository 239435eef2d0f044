// The guild screen: for a player without a guild the ranking, the search, another guild's page and the founding; for a
// member the own guild with its members, join requests and leader vote, the donations with the guild's aid, and the
// research.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Net/Messages/Guild.h"
#include "UIKit/EffectSlot.h"
#include "UIKit/FormBase.h"

class Controls;
class D_Control;
struct T_BuffInfo;

// The pages of the screen; other screens select them by these values.
enum E_MyConsortiaFrameTab {
    CONSORTIA_TAB_RANK = 1,
    CONSORTIA_TAB_CREATE = 2,
    CONSORTIA_TAB_SEARCH = 3,
    CONSORTIA_TAB_MINE = 4,
    CONSORTIA_TAB_PRESENT = 5,
    CONSORTIA_TAB_RESEARCH = 6,
    CONSORTIA_TAB_REVIEW = 7,
};

class MyConsortiaFrame : public FormBase {
public:
    MyConsortiaFrame();
    static MyConsortiaFrame* Instance();

    void Show() override;
    // With a tab, opens the screen on it (a member's tab only for a member); without, shows it again as it was.
    void ShowFrame(int tab = 0) override;
    void Close(bool animate = true) override;
    bool onBackMenuClick() override;
    void ChangeTab(E_MyConsortiaFrameTab tab);

    void Rename();
    void Update(float dt);
    void DoCreateConsortia();
    void DoEditConsortia();
    // Redraws what a change touches, by a code that the guild's answers give.
    void Reflash(int what);
    // The donation page shows the player's own hero shards, which change after the page has been drawn.
    void UpdateHeroClip();
    void Server_RespConsortiaAuthUser(const MSG_RESP_CONSORTIAAUTHUSER& msg);
    void AppendItems_Rank(const MSG_RESP_RANKCONSORTIA& msg);
    void AppendItems_Search(const MSG_RESP_RANKCONSORTIA& msg);
    void AppendItems_Member(const MSG_RESP_CONSORTIAMEMBER& msg);
    void AppendItems_Vote(const MSG_RESP_CONSORTIAVOTEINFO& msg);
    void Server_RespConsortiaVote(const MSG_RESP_CONSORTIAVOTE& msg);
    // The proclamation is drawn from the player's guild record.
    void SetProclaim(const MSG_RESP_CONSORTIAPROCLAIM& msg);
    // The guild last asked has the request: its Join says so, wherever the guild is listed.
    void JoinAsked();

private:
    void _initUI() override;
    void _setText() override;
    void _initData() override;

    // ---- The frame, its tabs and the lists of guilds
    void _tabClick(D_Control* tab);
    void _changeShowCanvas(const char* page);
    void _backBtnClick();
    void _pageClick(D_Control* button);
    void _drawPager(Controls pager, int page, int total) const;
    void _fillGuildRows(const char* list, const MSG_RESP_RANKCONSORTIA& msg, bool search);
    void _consortiaItemClick(D_Control* row);
    void _jionClick(D_Control* button);
    void _showJoin(const Controls& holder, int guildId) const;
    void _askTheMarkAgain(int guildId);
    void _tellTheMarkAsked();
    void _searchBtnClick();
    void _hideMenus();
    bool _inGuild() const;
    bool _leads() const;
    bool _manages() const;

    // ---- Founding, editing, renaming
    void _showCreateCanvs();
    void _showBanner(const char* page, int bannerId, EffectSlot (&effects)[2]);
    void _chooseClick();
    void _bannerClick(D_Control* cell);
    void _okClick();
    bool _readLimit(int& limit);
    // The founding form's name and limit read, or a toast says what is wrong with them.
    bool _foundingFormReads();
    void _renameClick();
    void _showRenamePop(bool shown);
    void _hideRenamePop();
    void _renameOkClick();

    // ---- The own guild, members, requests and the vote
    void _setGuildTexts();
    void _initMySelfInfo();
    void _editClick();
    void _leaveClick();
    void _dismissClick();
    void _inviteClick();
    void _voteCanvsClick();
    void _memberItemClick(D_Control* row);
    void _menuBtnClick(D_Control* button);
    void _agreeClick(D_Control* button);
    void _refuseClick(D_Control* button);
    void _voteClick(D_Control* button);
    void _countVoteDown(float dt);
    int64_t _userOf(const D_Control* control) const;

    // ---- Donations, aid and research
    void _drawPresentInfo();
    void _updateAidBtnStatus();
    void _donateClick();
    void _claimClick();
    void _initItems_Research();
    void _showBuffClick(D_Control* control);
    void _upgradeBuffClick(D_Control* button);
    void _buyBuffClick(D_Control* button);
    bool _buffActive(int buffId = 0) const;

    int m_tab = 0;
    int m_ownJob = CONSORTIA_MEMBER;             // from the own row of the last member page
    std::map<int, MSG_RESP_RANKCONSORTIA_TEMP> m_guilds;  // by guild id
    int m_joinAsking = -1;                                // the guild of the request sent last, until it is answered
    int m_askedAgain = -1;  // the guild whose Requested was tapped, until a list brings the server's mark again
    int m_rankPage = 0;     // of the guild ranking shown
    std::string m_lastSearch;
    std::map<const D_Control*, int64_t> m_rows;  // the user behind each member, request and vote row and button
    std::string m_lastRename;
    float m_voteSeconds = 0;
    bool m_voted = true;
    EffectSlot m_ownBanner[2];
    EffectSlot m_otherBanner[2];
    EffectSlot m_createBanner[2];
};

extern MyConsortiaFrame* g_pMyConsortiaFrame;
