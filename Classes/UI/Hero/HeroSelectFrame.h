// The hero picker in front of the book form: the heroes that can fight, and how many books of one kind are held.
#pragma once

#include <cstdint>
#include <vector>

#include "UIKit/EffectSlot.h"
#include "UIKit/FormBase.h"

class D_Control;
class Hero;

class HeroSelectFrame : public FormBase {
public:
    static HeroSelectFrame* Instance();
    static HeroSelectFrame* m_pThis;

    HeroSelectFrame();

    // Kind 0 for experience books, 1 for skill books. Tapping a hero opens the book form on that kind.
    void goShow(int kind);
    // Only when not shown yet.
    void DirectShow(int kind);
    void RefreshBookNum();

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _closeClickEvt(D_Control* sender) override;
    void _doClose() override;

private:
    void _showHeroList();
    void _showCell(D_Control* cell, const Hero* hero);
    void _heroClick(D_Control* cell);
    void _stopStarMarks();

    int m_kind = 0;
    float m_offset = 0;
    int64_t m_user = 0;
    std::vector<EffectSlot> m_starMarks;
};
