// The hero handbook: every line of heroes that can be obtained, one list per quality, with the lines whose fragments
// the player can already exchange first. A line opens its page in the viewer.
#pragma once

#include <map>
#include <vector>

#include "Net/Messages/Fwd.h"
#include "UIKit/FormBase.h"

class D_Control;
struct T_HeromapInfo;

class HeromapFrame : public FormBase {
public:
    static HeromapFrame* Instance();
    static HeromapFrame* m_pThis;

    HeromapFrame();

    // Quality 0, 1 or 2; only while shown.
    void ChangeTab(int quality);
    void RespHeroHandbookInfo(const MSG_RESP_HEROHANDBOOK_INFO& msg);
    // The line listed before or after the one that ends with this hero id (an awakened id counts as its plain one);
    // -1 when there is none.
    int GetPreviousHeroId(int heroId) const;
    int GetNextHeroId(int heroId) const;

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

private:
    struct Ways {
        bool forGems = false;
        bool fromEvents = false;
        bool forFragments = false;
        bool forRainbowStones = false;
    };

    bool _isObtainable(const T_HeromapInfo& line) const;
    void _loadHeroList();
    void _markTabs();
    int _neighbour(int heroId, int step) const;

    void _tabClick(D_Control* tab);
    void _entryClick(D_Control* entry);
    void _showWays();
    void _recruitClick();
    void _heroesClick();

    int m_quality = -1;
    std::map<int, Ways> m_ways;  // by first hero id, from the last answer
    std::vector<int> m_rows;     // the last hero id of each listed line, in list order
};
