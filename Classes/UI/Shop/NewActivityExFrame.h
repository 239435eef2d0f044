// The extended activity page: the current web events and, for the one chosen, its lines of text and of icons, and
// buttons that lead to a page or to a screen of the game.
#pragma once

#include <cstdint>
#include <vector>

#include "UIKit/FormBase.h"

class NewActivityExFrame : public FormBase {
public:
    static NewActivityExFrame* Instance();
    static NewActivityExFrame* m_pThis;

    NewActivityExFrame();

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

private:
    void _selItem(D_Control* item);
    void _itemClick(D_Control* item);
    void _onClick(D_Control* sender);
    // The first pooled control of the kind (1 text line, 2 icon, 3 button), taken out of the pool and shown; null
    // when none is pooled.
    D_Control* _getContentTmp(uint8_t kind);

    D_Control* m_selected = nullptr;
    std::vector<D_Control*> m_pool;
};
