// The HUD of the sand-table map: the essences, the table's level and its experience, the stamina with its clock and
// purchase, the team, the way home, the world boss and the shop, and under the map the buttons of the chosen field.
#pragma once

#include <map>
#include <vector>

#include "Engine/Geometry.h"
#include "Model/UpdatePlayerType.h"
#include "UI/SandTable/STPlayerInfoFrame.h"

class Controls;
class D_Control;
class SandTableField;

// The canvas's tag holds the value.
enum class E_ST_BtnFuncType {
    Info = 1,
    Move = 2,
    Collect = 3,
    Attack = 4,
    Upgrade = 5,
    Build = 6,
    HeroIn = 7,
    Exchange = 8,
    Function = 9,
};

enum ST_TIP_TYPE { ST_TIP_BLUE = 0, ST_TIP_RED = 1, ST_TIP_LEVEL = 2 };

class STMainFrame : public STPlayerInfoFrame {
public:
    static STMainFrame* Instance();
    static STMainFrame* m_pThis;

    // Follows the other screens: resets its field tip when one opens, and its buttons when one closes.
    STMainFrame();

    void Show() override;
    void Close(bool animate = true) override;
    bool onBackMenuClick() override;

    void ResetControl();
    void RefreshTipBtn(bool animate);
    bool IsRefreshTipBtnShow() const;
    void UpdatePlayerInfoData(E_UpdatePlayerType changed, bool animate) override;
    // The number of the team that goes out on the table.
    void RefreshHeroTeamNum();
    // As a tap on the team.
    void OnDeployTeam();
    // The controller's tick.
    void Update(float dt);
    // Level, stamina and their clock.
    void UpdateSTInfo();
    void OpenBoss(bool confirmed);
    void RefreshBoss();
    void _hideTipBtn(bool animate);

    const std::vector<E_ST_BtnFuncType>& ShownButtons() const { return m_shown; }

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

private:
    Controls _button(E_ST_BtnFuncType button) const;
    void _setBtnFunc();
    void _updateInfo();
    void _playUpdateExpAnim(int exp);
    void _showFieldTipBtn(SandTableField* field, bool animate);
    void _showPathOKTipBtn(SandTableField* field);
    void _showSamePosTipBtn(SandTableField* field);
    void _showAdvancedFunction(SandTableField* field);
    void _showFunction(const char* image, int text);
    void _showUpgradeInfo(SandTableField* field);
    void _layOut(SandTableField* field, bool animate);
    void _tipBtnShowCallback(D_Control* button);
    void _tipBtnHideCallback();
    void _tipBtnUp(D_Control* sender);
    void _tipBtnAnimEnd(D_Control* frameImg);
    void _spImgClick();
    void _teamBtnClick();
    void _homeBtnClick();
    void _bossBtnClick();
    void _showShopClick();
    void _essenceTipClick(D_Control* sender);
    void _levelTipClick();
    void _showTip(ST_TIP_TYPE kind);
    void _hideTip();
    bool _isTipShown() const;

    std::map<E_ST_BtnFuncType, D_Control*> m_buttons;
    std::vector<E_ST_BtnFuncType> m_shown;
    engine::Point m_addExpStart;
};
