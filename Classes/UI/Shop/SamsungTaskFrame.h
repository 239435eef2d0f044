// The tasks of the partner store.
#pragma once

#include "UIKit/FormBase.h"

class SamsungTaskFrame : public FormBase {
public:
    static SamsungTaskFrame* Instance();
    static SamsungTaskFrame* m_pThis;

    void TaskCompleted();
    void CheckIcoShow();
    void Refresh();
};
