// A field of the sand table that players hold: its holder, how long it has been held, and the button that attacks
// the holder.
#pragma once

#include "UIKit/FormBase.h"

class STL_SrResBuildFrame : public FormBase {
public:
    // Made on first use and kept, outside the screen manager's list.
    static STL_SrResBuildFrame* Instance();
    static STL_SrResBuildFrame* m_pThis;
};
