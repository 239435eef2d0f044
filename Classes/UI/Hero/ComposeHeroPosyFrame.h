// Composes and melts runes.
#pragma once

#include <cstdint>
#include <vector>

#include "UIKit/FormBase.h"

class ComposeHeroPosyFrame : public FormBase {
public:
    static ComposeHeroPosyFrame* Instance();
    static ComposeHeroPosyFrame* m_pThis;

    void ShowMeltingResult(const std::vector<uint16_t>& itemIds);
    void ShowForMelting(FormBase* owner);
    using FormBase::Show;
    void Show(FormBase* owner);
    void ChangeTab(int tab);
    void Refresh();
};
