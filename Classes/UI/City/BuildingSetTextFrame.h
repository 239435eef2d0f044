// Edits the text on a sign, for a fixed price in crystal.
#pragma once

#include <string>

#include "UIKit/FormBase.h"

class Building;

class BuildingSetTextFrame : public FormBase {
public:
    static BuildingSetTextFrame* Instance();
    static BuildingSetTextFrame* m_pThis;

    BuildingSetTextFrame();

    using FormBase::Show;
    virtual void Show(Building* sign);
    // Sends what is typed, unless that is nothing.
    void DoRequestChangeBuildingStr();

private:
    void _initUI() override;
    void _initData() override;
    void _textChanged();
    void _confirmClicked();
    std::string _typed() const;

    int m_buildingId = 0;
    int m_maxCharacters = 0;
    std::string m_currentText;
};
