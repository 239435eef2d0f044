// The arena's two line-ups: the heroes the player drops in a ladder fight, and those he places to defend his place.
// Each holds up to twenty heroes, one of each kind, and is kept on the device for each user.
#pragma once

#include <cstdint>
#include <map>

#include "UIKit/FormBase.h"

class D_Control;
class Hero;

enum class E_RacingSettingTab { None = 0, Attack = 1, Defence = 2 };

class RacingSetting : public FormBase {
public:
    RacingSetting();
    static RacingSetting* Instance();
    static RacingSetting* m_pThis;

    // Reads both line-ups from the device once for each user.
    void InitHeros();
    // A hero that has changed leaves both line-ups; -1 forgets them.
    void RemoveHero(int heroId);
    // By hero id.
    const std::map<int, Hero*>& GetAttackHeroes() const { return m_attack; }
    const std::map<int, Hero*>& GetDefenceHeroes() const { return m_defence; }

    void Close(bool animate = true) override;
    bool onBackMenuClick() override;

    static constexpr int kMaxHeroes = 20;

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

    void _setFrameTab(E_RacingSettingTab tab);
    void _intiHeroCanvas();
    void _refreshSelected(bool keep);
    void _addHero(int heroId);
    void _removeHero(int heroId);
    std::map<int, Hero*>& _chosen();
    const char* _page() const;

    void _listBoxClickEvt(D_Control* cell);
    void _selectedItemClickEvt(D_Control* slot);
    void _tabClickEvt(D_Control* tab);
    void _backClickEvt();
    void _startClickEvt();
    void _filterClickEvt(D_Control* button);

    E_RacingSettingTab m_tab = E_RacingSettingTab::None;
    std::map<int, Hero*> m_attack;
    std::map<int, Hero*> m_defence;
    std::map<int, D_Control*> m_heroItems[2];  // by tab
    bool m_loaded = false;
    int64_t m_user = 0;
};
