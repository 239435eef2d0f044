// The timed gift bag: one offer for real money, with its contents, its crossed-out and sale prices and the time left.
#pragma once

#include <cstdint>

#include "UIKit/FormBase.h"

struct T_GiftBagInfo;

class GiftBagFrame : public FormBase {
public:
    static GiftBagFrame* Instance();
    static GiftBagFrame* m_pThis;

    GiftBagFrame();

    // Each second: the time left.
    void Update(float dt);
    // The offer has changed, or may have ended.
    void Refresh();

private:
    void _initUI() override;
    void _initData() override;
    void _fillCell(class Controls cell, int place);
    void _itemClick(D_Control* sender);
    // Turns a content cell over, to its item's name and description or back to its picture.
    void ShowGiftBagItemInfo(D_Control* cell, uint16_t itemId);
    void _listItemRotationEndEvt(D_Control* shrunk, D_Control* grown);
    void _btnClick();

    const T_GiftBagInfo* m_shown = nullptr;
};
