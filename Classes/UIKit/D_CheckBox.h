// A box whose mark flips at each touch. It runs no callbacks: ask `IsChecked`.
#pragma once

#include <string>

#include "UIKit/D_Control.h"

namespace engine {
class Sprite;
}

class D_CheckBox : public D_Control {
public:
    D_CheckBox(int width, int height);

    void SetChecked(bool checked);
    bool IsChecked() const { return m_checked; }

    // The mark, centred at this size.
    void SetFiller(D_CtrlImgType kind, const std::string& name, int width, int height);
    const D_ImageValue& GetFiller() const { return m_filler; }
    engine::Size GetFillerSize() const { return m_fillerSize; }

    // Sets the box sprite in place of the base's background; an empty name changes nothing.
    void SetBackground(D_CtrlImgType kind, const std::string& name) override;
    D_CtrlImgType GetBackgoundImgType() const override { return m_box.kind; }
    const std::string& GetBackgroundFile() const override { return m_box.name; }
    void ResetSize(int width, int height) override;

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    // Takes the slot by reference, since it discards the old sprite and stores the new one there.
    void replaceSprite(engine::Sprite*& slot, D_ImageValue image, int zOrder);
    void layOut();

    D_ImageValue m_box;
    D_ImageValue m_filler;
    engine::Size m_fillerSize;
    // Both sprites are null until their picture is first set.
    engine::Sprite* m_boxSprite = nullptr;
    engine::Sprite* m_fillerSprite = nullptr;
    // Kept apart from the sprite, so a state set before the mark has a picture is applied when it
    // gets one.
    bool m_checked = false;
};
