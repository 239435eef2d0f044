// The bag.
#pragma once

#include "UIKit/FormBase.h"

class BagFrame : public FormBase {
public:
    static BagFrame* Instance();
    static BagFrame* m_pThis;

    void updateShow();
    void goShow(int tab);
    void newShow();
};
