// A field of the sand table that players hold: its holder, how long it has been held, and the button that attacks
// the holder.
#pragma once

#include "UIKit/FormBase.h"

class SandTableField;

class STL_SrResBuildFrame : public FormBase {
public:
    static STL_SrResBuildFrame* Instance();
    static STL_SrResBuildFrame* m_pThis;
    // Shows the field anew when it is the one shown.
    void Reflash(SandTableField* field);
    void Update(float dt);
};
