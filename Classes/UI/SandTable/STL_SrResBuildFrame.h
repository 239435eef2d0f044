// A field of the sand table that players hold: its holder, how long it has been held, the protection left before it
// may be attacked, its level, output and stock, and the button that attacks the holder.
#pragma once

#include "Net/Messages/SandTable.h"
#include "UIKit/FormBase.h"

class D_Control;
class D_Label;
class SandTableField;

class STL_SrResBuildFrame : public FormBase {
public:
    static STL_SrResBuildFrame* Instance();
    static STL_SrResBuildFrame* m_pThis;

    STL_SrResBuildFrame();

    using FormBase::Show;
    void Show(SandTableField* field);
    // Shows the field anew when it is the one shown.
    void Reflash(SandTableField* field);
    void Update(float dt);
    bool onBackMenuClick() override;

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _closeClickEvt(D_Control* sender) override;

private:
    void _doInitData();
    void _showAttackable();
    void _clickEvt(D_Control* sender);

    SandTableField* m_field = nullptr;
    const MSG_RESP_SANDTABLEPVPFIELD_TEMP* m_record = nullptr;
    D_Label* m_heldLabel = nullptr;
    D_Label* m_stockLabel = nullptr;
};
