// The territory war's rankings over its map: players by score with their kills, the war's guilds on one page, and all
// guilds in pages with a page search, each with the player's own entry under the list. A guild of the world ranking
// opens its members, ten to a page, and a member's city can be visited from there.
#pragma once

#include <cstdint>
#include <map>

#include "Engine/Object.h"
#include "Net/Messages/Guild.h"
#include "Net/Messages/Territory.h"
#include "UIKit/FormBase.h"

class ShadeFrame;

class FortifiedRankFrame : public FormBase {
public:
    static FortifiedRankFrame* Instance();
    static FortifiedRankFrame* m_pThis;

    FortifiedRankFrame();
    ~FortifiedRankFrame() override;

    // Shows the war map again.
    void Close(bool animate = true) override;
    bool onBackMenuClick() override;

    // A page of any of the three rankings.
    void AppendItem(const MSG_RESP_TERRIROTY_RANKINFO& msg);
    // Guild records for the members' view.
    void AppendItemConsortia(const MSG_RESP_RANKCONSORTIA& msg);
    // A page of the members of the guild whose view is open.
    void AppendItemConsortia_Member(const MSG_RESP_CONSORTIAMEMBER& msg);

    TERRIROTY_RANK_TYPE GetKind() const { return m_kind; }

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _doClose() override;

    void _changeKind(TERRIROTY_RANK_TYPE kind);
    void _request(TERRIROTY_RANK_TYPE kind, int page);
    void _fillList(TERRIROTY_RANK_TYPE kind, const MSG_RESP_TERRIROTY_RANKINFO& msg);
    void _fillEntry(const Controls& item, TERRIROTY_RANK_TYPE kind, const TERRIROTY_RANK_INFO* entry);
    void _showRankings();

    void _tabClick(D_Control* tab);
    void _pageClick(D_Control* button);
    void _pageSearchClick();
    void _worldRowClick(D_Control* row);
    void _memberPageClick(D_Control* button);
    void _visitClick(D_Control* button);
    void _backClick();

    struct Paging {
        int page = -1;  // before the first page arrives
        int pages = 0;
    };
    Paging& _paging(TERRIROTY_RANK_TYPE kind) { return kind == TERRIROTY_RANK_TYPE::World ? m_world : m_person; }

    TERRIROTY_RANK_TYPE m_kind = TERRIROTY_RANK_TYPE::Person;
    Paging m_person;
    Paging m_world;
    std::map<int, MSG_RESP_RANKCONSORTIA_TEMP> m_guilds;  // by guild id
    std::map<D_Control*, int64_t> m_members;     // member rows and their visit buttons: the member's user id
    engine::Ref<ShadeFrame> m_pShade;
};
