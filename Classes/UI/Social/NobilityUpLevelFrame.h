// The regional edition's celebration of a new title of nobility or a new achievement level, with a share button.
#pragma once

#include "UIKit/EffectSlot.h"
#include "UIKit/FormBase.h"

enum class HalvexShowType { Nobility = 1, Achievement = 2 };

class NobilityUpLevelFrame : public FormBase {
public:
    static NobilityUpLevelFrame* Instance();

    NobilityUpLevelFrame();

    using FormBase::Show;
    void Show(HalvexShowType kind, int id);

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

private:
    void _btnClick(D_Control* sender);
    void _exit();
    void _share();

    EffectSlot m_effect;
    int m_kind = 0;
    int m_id = 0;
};

extern NobilityUpLevelFrame* g_pNobilityUpLevelFrame;
