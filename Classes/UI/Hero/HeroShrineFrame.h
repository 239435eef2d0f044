// The hero shrine: the strongest hero of each line with the power its line has gained, and the page where duplicates
// of a line, or its hero cards, are offered up to raise that power.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "UIKit/EffectSlot.h"
#include "UIKit/FormBase.h"

class D_Control;
class Hero;
struct T_HeroInfo;

class HeroShrineFrame : public FormBase {
public:
    static HeroShrineFrame* Instance();
    static HeroShrineFrame* m_pThis;

    HeroShrineFrame();

    bool onBackMenuClick() override;
    // After the confirmation: sends the filled slots.
    void ActiveHeroPower();
    // After the handbook has arrived.
    void ShowMain();
    void UpdateShrine();
    // After an offering's answer.
    void UpdateHeros();

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

private:
    struct HeldCard {
        uint16_t itemId = 0;
        uint16_t count = 0;
    };
    static constexpr int kSlots = 3;
    static constexpr int kEmpty = -1;

    bool _onUpgradePage() const;
    void showMain();
    void initHeroList();
    void initShrineInfo();
    void showUpgradeFrame();
    void _drawSelectedHero();
    void initBottomMatterList();
    void updateChangedMatter();
    void setUpgradeData();
    void initUpgradeData();
    void updateUpgradeData();
    void _layOutBonus(D_Control* panel, bool changed);
    int _usesOf(int slotIndex) const;
    int _filledSlots() const;
    int _lineUses() const;

    void _entryClick(D_Control* sender);
    void _matterClick(D_Control* sender);
    void _slotClick(D_Control* sender);
    void _activateClick();
    void _altarClick();
    void _switchClick();
    void _helpClick();
    void _shadeClick();
    void _bagClick();

    bool m_handbookReceived = false;
    std::vector<Hero*> m_owned;
    std::vector<const T_HeroInfo*> m_unowned;
    Hero* m_selected = nullptr;
    std::vector<HeldCard> m_cards;
    std::vector<Hero*> m_heroes;
    std::array<int, kSlots> m_slots{kEmpty, kEmpty, kEmpty};
    EffectSlot m_light;
};
