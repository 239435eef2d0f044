// The city HUD.
#pragma once

#include <string>

#include "Model/UpdatePlayerType.h"
#include "UIKit/BaseFrame.h"

class GameFrame : public BaseFrame {
public:
    static GameFrame* Instance();
    static GameFrame* m_pThis;

    void UnExpandAll();
    void ReflashGiftBag();

    void ResetAll();
    void SetPlayerName(const std::string& name);
    void UpdateRegressionCanvasVisible();
    void ResetControl();
    void RefreshTipBtn(bool show);
    void UpdatePlayerInfoData(E_UpdatePlayerType changed, bool animate);
    void Update(float dt);
    void NobilityUpLevel(int level);
    void UpdateNobilityIcon();
    void UpdateFortifiedBuff();
    void ClearTip(int tip);
    void SetEditBtnEnable(bool enable);
};
