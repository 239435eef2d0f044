// The territory buffs that the player's guild holds, with their values.
#pragma once

#include <string>

#include "UIKit/FormBase.h"

class FortifiedBuffFrame : public FormBase {
public:
    static FortifiedBuffFrame* Instance();
    static FortifiedBuffFrame* m_pThis;

    FortifiedBuffFrame();

    // A buff's value as its text shows it: a plain number for one type, else hundredths, whole when they divide.
    static std::string ValueText(int buffType, int value);

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _closeClicked();
};
