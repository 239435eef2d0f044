// Edits the text on a sign.
#pragma once

#include "UIKit/FormBase.h"

class Building;

class BuildingSetTextFrame : public FormBase {
public:
    static BuildingSetTextFrame* Instance();
    static BuildingSetTextFrame* m_pThis;
    using FormBase::Show;
    void Show(Building* sign);
    void DoRequestChangeBuildingStr();
};
