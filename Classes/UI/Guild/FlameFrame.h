// The torch war: the own guild's standing and reward, the guilds to grab from, the runners to intercept, and the
// choice of a hero for a grab or an interception.
#pragma once

#include <optional>
#include <vector>

#include "Net/Messages/Flame.h"
#include "UIKit/FormBase.h"

class D_Control;

// 0 before the first view is chosen.
enum class E_FlameFrameTab { None = 0, Info = 1, Ranking = 2, DefendList = 3, Grab = 4, Defend = 5 };

class FlameFrame : public FormBase {
public:
    static FlameFrame* Instance();
    static FlameFrame* m_pThis;

    FlameFrame();

    using FormBase::Show;
    void Show(E_FlameFrameTab tab);
    void Close(bool animate = true) override;
    bool onBackMenuClick() override;

    // Redraws after a torch-war answer.
    void Reflash();
    // The torch tick's elapsed seconds; does nothing while hidden.
    void Update(float dt);
    void AppendRankInfo(const MSG_RESP_FLAME_RANK* msg);
    void AppendDefendInfo(const MSG_RESP_FLAME_DEFEND_LIST* msg);
    void RespFlameGrabHero(const MSG_RESP_FLAME_GRAB_HERO* msg);
    // Asks the chosen guild's heroes again.
    void ReflashSelGrabHero();
    void ReflashFlameFreeHero(bool force);

    E_FlameFrameTab GetTab() const { return m_tab; }

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _doClose() override;

    void _setFrameTab(E_FlameFrameTab tab);
    void _markTabs();
    void _reflashBaseInfo();
    void _reflashRankInfo();
    void _reflashNumber();
    void _reflashPage();
    void _initHeroList();
    void _showBanner(const Controls& at, const std::string& path);
    void _stopBannerEffects();
    void _resetChoice();
    void _chooseHero(int heroId);
    void _setAction(bool enabled);
    void _placeOnBar(const Controls& row, int value, int maximum);

    void _updateDefendPro(float dt);
    void _updateGrabPro(float dt);
    void _updateRemainTime();
    void _updateEndRemainTime();

    void _tabClickEvt(D_Control* tab);
    void _backClick();
    void _grabClick(D_Control* button);
    void _defendClick(D_Control* button);
    void _reloadClick();
    void _switchClick();
    void _pageClick(D_Control* button);
    void _searchClick();
    void _heroClick(D_Control* cell);
    void _beginClick();
    void _claimClick();
    void _requestPage(int page);

    E_FlameFrameTab m_tab = E_FlameFrameTab::None;
    int m_rankPage = -1;
    int m_rankPages = 0;
    int m_defendPage = -1;
    int m_defendPages = 0;
    int m_rankKind = 0;
    int m_grabGuild = -1;
    std::optional<FlameRunner> m_runner;
    D_Control* m_selectedCell = nullptr;
    int m_selectedHero = 0;
    int m_bannerEffects[2] = {-1, -1};
    MSG_RESP_FLAME_RANK m_rank = Stamped<MSG_RESP_FLAME_RANK>();
    MSG_RESP_FLAME_DEFEND_LIST m_defend = Stamped<MSG_RESP_FLAME_DEFEND_LIST>();
    MSG_RESP_FLAME_GRAB_HERO m_grab = Stamped<MSG_RESP_FLAME_GRAB_HERO>();
    // The rows of the copies that arrived whole, and those that fill a list.
    std::vector<FlameRunner> m_runners;
    std::vector<FlameRunningHero> m_running;
};
