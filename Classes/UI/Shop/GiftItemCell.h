// An item cell of a gift list, and the pop-up that tells of one item on the gift screens ("ItemInfoAlert" of their
// layouts, over a shade of the screen's own). The gift lists name gems as the item 3001, which the bag has no record of.
#pragma once

#include <cstdint>

#include "UIKit/Controls.h"
#include "UIKit/D_Types.h"

class D_ItemCanvas;
struct T_ItemInfo;

constexpr uint16_t kGemsAsItem = 3001;
constexpr const char* kGiftItemPop = "ItemInfoAlert";

void ShowGiftItem(D_ItemCanvas* cell, uint16_t itemId, int flags);

// The pop-up's record of an item: none for the gems or an item that the tables do not know.
const T_ItemInfo* GiftItemPopRecord(int itemId);

// Fills an item pop-up ("CanvasMain" under a "TitleLabel") with the item, its cell drawn with `flags`: its name, its
// description and the count held out of its stack limit, the count placed after the words before it.
void FillItemPop(const Controls& pop, const T_ItemInfo& item, int flags);

// Fills the gift screens' pop-up as `FillItemPop` does, and hides the parts that tell of a hero.
void FillGiftItemPop(const Controls& pop, const T_ItemInfo& item, int flags);

// Stops the pop-up's swell and hides it, back at its own size, and hides the shade `shade` of the screen `form`.
void CloseGiftItemPop(const Controls& form, const char* shade);

// Binds the pop-up of a screen whose shade "ShadeBg" lies under it alone: both start hidden, and a tap on the shade or
// on the pop-up's close button calls `close`. The pop-up and its close button take taps before the screen's controls.
template <class Frame>
void BindGiftItemPop(const Controls& form, Frame* frame, void (Frame::*close)(D_Control*)) {
    form.SetVisible("ShadeBg", false);
    if (D_Control* shade = form.OnClick("ShadeBg", frame, close)) shade->SetEvtPriority(TouchPriority::kButton);
    if (D_Control* pop = form.Find(kGiftItemPop)) {
        pop->SetEvtPriority(TouchPriority::kList);
        pop->setVisible(false);
    }
    if (D_Control* button = form.In(kGiftItemPop).OnClick("CloseImg", frame, close))
        button->SetEvtPriority(TouchPriority::kList);
}
