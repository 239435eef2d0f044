// A building's figures, and its upgrade.
#pragma once

#include <optional>

#include "UIKit/FormBase.h"

class Building;
struct T_BuildInfo;
struct T_BuildLvlInfo;

class BuildUpgradeFrame : public FormBase {
public:
    static BuildUpgradeFrame* Instance();
    BuildUpgradeFrame();

    using FormBase::Show;
    // A building at its highest level gets the information page in any case.
    void Show(Building* building, bool upgrade);
    // Both refill the form if it shows that building.
    void Reflash(int buildingId);
    void ReflashByBaseId(int baseId);
    void Update(float dt);
    // Over the team defence's layout editor it takes the place of no other screen: the editor stays beneath it.
    bool IsMutex() const override;

private:
    void _initUI() override;
    void _setText() override;
    void _initData() override;
    void _closeClickEvt(D_Control* sender) override;

    // Null once its record is gone.
    Building* _building() const;
    void _showPicture(const Building& building, int level);
    void _showFigures(const Building& building, const T_BuildLvlInfo& now);
    void _showSoldiers(const Building& building);
    void _showAllowances(const T_BuildLvlInfo& now);
    void _initBindHeroLevelInfo(const Building& building);
    void _setHeroInfo(const Building& building);
    void _showPrice(const Building& building);
    void _showTeamDefendPrice(const Building& building);
    void _showAboutAtTheFoot(const T_BuildInfo& info);

    void _upgradeClickEvt();
    void _teamDefendUpgradeClickEvt();
    void _teamDefendSpeedClickEvt();
    void _dismissClickEvt(D_Control* cross);
    void _ballClickEvt(D_Control* ball);
    void _hideBallPop();

    Building* m_building = nullptr;
    bool m_upgrade = false;
    const T_BuildLvlInfo* m_next = nullptr;  // on the upgrade page only
    std::optional<int> m_pictureLevel;
    D_Label* m_countdownLabel = nullptr;
    bool m_roomUpgradeAffordable = false;
};

extern BuildUpgradeFrame* g_pBuildUpgradeFrame;
