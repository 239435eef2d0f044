// The shard shop: heroes bought with hero shards at the price of their exchange group, in a chosen number, as heroes
// or, in hero-card mode, as hero cards in the bag. A hero's card turns over to show its skill.
#pragma once

#include <cstdint>

#include "UIKit/FormBase.h"

class Controls;
class D_Control;

class HeroClipFrame : public FormBase {
public:
    static HeroClipFrame* Instance();

    HeroClipFrame();

    bool onBackMenuClick() override;
    // Tab 0 to 3; shows the form first when it is hidden.
    void ShowType(int tab);
    // When the shards change.
    void UpdateHeroClip();
    // After an exchange's answer.
    void RespHeroClipExchange(uint16_t baseId);

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

private:
    struct Exchange {
        int kind = 0;
        int count = 0;
        int minimum = 1;
        int maximum = 0;
    };

    Controls _entryOf(const D_Control* control) const;
    bool _listTapped() const;
    void _changeTab(int tab);
    void _drawTabs();
    void _updateTag();
    void _updatePrices();
    bool _ofShownTab(int kind) const;
    int _room(int kind) const;

    void _openPop();
    void _closePop();
    void _setListTouchable(bool touchable);
    bool _popShown() const;
    void _drawCount();
    void _setCount(int count);

    void _tabClick(D_Control* tab);
    void _heroClick(D_Control* entry);
    void _infoClick(D_Control* info);
    void _skillClick(D_Control* skill);
    void _minusClick();
    void _minusHeld();
    void _plusClick();
    void _plusHeld();
    void _toMaxClick();
    void _confirmClick();
    void _closePopClick();
    void _backClick();

    int m_tab = 0;
    Exchange m_exchange;
};

extern HeroClipFrame* g_pHeroClipFrame;
