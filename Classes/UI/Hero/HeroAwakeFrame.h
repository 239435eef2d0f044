// Awakens a hero: it becomes the stronger kind of its awake record, for an item, red essence and heroes of its
// character, for whom hero clips or the character's card may stand in.
#pragma once

#include <vector>

#include "Engine/Geometry.h"
#include "Net/Messages/Hero.h"
#include "UIKit/EffectSlot.h"
#include "UIKit/FormBase.h"

class D_Control;
class Hero;
struct T_HeroAwakeInfo;

class HeroAwakeFrame : public FormBase {
public:
    static HeroAwakeFrame* Instance();
    static HeroAwakeFrame* m_pThis;

    HeroAwakeFrame();

    using FormBase::Show;
    // Shows the form only for a hero whose kind has an awake record.
    void Show(Hero* hero);
    void RespHeroAwake(const MSG_RESP_HERO_AWAKE& msg);
    // Sends the request that the confirmation filled, unless one is on its way.
    void AwakeHero();
    bool IsPending() const { return m_pending; }

    // The material cells: a kind times this, plus a value.
    static constexpr int kKindStep = 100000;
    enum MaterialKind { kClips = 0, kCard = 1, kMaterialHero = 2 };

    bool onBackMenuClick() override;

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _doClose() override;

private:
    const T_HeroAwakeInfo* _record() const;
    void _clearSelection();
    int _selectedCount() const;
    int _lackingCount() const;
    uint16_t _cardItem() const;
    std::vector<Hero*> _materialHeroes() const;
    void _showHead();
    void _refreshHeroAttCanvas();
    void _refreshTermCanvas();
    void _changeTab(int tab);
    void _tabClick(D_Control* sender);
    void _showMaterialList();
    void _drawMaterialCell(D_Control* cell);
    void _refreshOtherCells(D_Control* changed);
    void _materialClick(D_Control* cell);
    void _awakeClick();
    void _showConfirm(bool show);
    void _confirmClick();
    void _closeConfirm();
    void _backClick();
    void _stopEffects();
    void _restoreFuse();
    void _playFuse();

    Hero* m_hero = nullptr;
    int m_tab = 0;
    bool m_pending = false;
    std::vector<int> m_chosenHeroes;
    uint8_t m_clipReplacements = 0;
    uint16_t m_cardItem = 0;
    uint16_t m_cardCount = 0;
    MSG_REQUEST_HERO_AWAKE m_request{};
    EffectSlot m_starEffects[2];
    EffectSlot m_promotionEffects[2];
    std::vector<std::pair<D_Control*, engine::Point>> m_labelPlaces;
};
