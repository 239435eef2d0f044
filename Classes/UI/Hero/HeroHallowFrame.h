// The hallows of awakened heroes: every hallow with its condition or its heroes, the heroes sited in one, and its
// level-up.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Engine/Geometry.h"
#include "Net/Messages/Fwd.h"
#include "UIKit/EffectSlot.h"
#include "UIKit/FormBase.h"
#include "UIKit/Pager.h"

// The four names below are only declared here, which is enough for pointers and references; code
// that looks inside one needs its full definition.
class D_Control;
class Hero;
struct HallowEquipment;
struct T_Hallow;

enum class E_HallowFrameTab { List = 0, Site = 1, Upgrade = 2 };

class HeroHallowFrame : public FormBase {
public:
    static HeroHallowFrame* Instance();
    static HeroHallowFrame* m_pThis;

    HeroHallowFrame();

    using FormBase::Show;
    // Overloads the inherited Show; the using-declaration above keeps the base versions callable,
    // since this name would otherwise hide them.
    void Show(FormBase* owner);
    bool onBackMenuClick() override;
    void Refresh();
    void RespHallowEquip(const MSG_RESP_HALLOW_EQUIP& msg);
    // The new id arrives in eight bits, so it cannot exceed 255, while m_levelId holds an int.
    void RespHallowLevelUp(uint8_t newLevelId);
    void RespHallowUnlock(const MSG_RESP_HALLOW_UNLOCK& msg);
    void ChangeTab(E_HallowFrameTab tab);

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _doClose() override;

private:
    enum Look { kOwned = 0, kNotOwned = 1, kNext = 2, kSiteInfo = 3 };

    // Whether the unlock condition of a hallow not owned is met.
    static bool _checkHallowStatus(const T_Hallow& hallow);
    void _initHallowData();
    void _buildList();
    void _drawRow(D_Control* item, int entry);
    void _initHallowEqptCanvas(const HallowEquipment* level, D_Control* canvas, Look look);
    void _placeHoles(D_Control* item, int count);
    void _takeSiteLists();
    void _drawSite();
    void _drawUpgrade();
    void _requestHallowEquip();
    void _stopLights();
    int _chosenPlace() const;

    void _tabClick(D_Control* sender);
    void _backClick();
    void _hitClick(D_Control* sender);
    void _unlockClick(D_Control* sender);
    void _candidateClick(D_Control* sender);
    void _slotClick(D_Control* sender);
    void _pageClick();
    void _levelUpClick();

    // Owned hallows must come first here, because m_levelPager pages through that leading part
    // alone.
    std::vector<int> m_entries;
    E_HallowFrameTab m_tab = E_HallowFrameTab::List;
    int m_levelId = 0;
    Pager m_levelPager;  // through the owned hallows, which lead the entries
    FormBase* m_owner = nullptr;
    bool m_listBuilt = false;
    // These three lists hold plain pointers: clearing or destroying them deletes no hero, and a
    // pointer is good only as long as its hero lives.
    std::vector<Hero*> m_opened;
    std::vector<Hero*> m_sited;
    std::vector<Hero*> m_candidates;
    // The braces value-initialise the six places, so none holds an indeterminate value before the
    // first write.
    std::array<engine::Point, 6> m_holePlaces{};
    EffectSlot m_levelUpEffect;
    EffectSlot m_levelUpGlow;
    std::vector<EffectSlot> m_lights;
    std::vector<EffectSlot> m_unlockLights;
    EffectSlot m_openEffect;
};
