// The outline of the ground on which attackers cannot be dropped, and the range of a picked tower.
#pragma once

#include <functional>
#include <string>

#include "Scene/Maps/AreaBase.h"

class Building;
class DefenseGrid;

class DefenseView : public engine::Node {
public:
    // Fades up to full and down again, each way in `seconds` at most, and then calls back.
    void SetFadeOutCallback(float seconds, std::function<void()> onEnd, int startOpacity);
    bool IsFading() const { return m_fadeStep != 0; }
    void update(float dt) override;

private:
    void _Update(float opacity);

    float m_shownOpacity = 0;
    float m_fadeStep = 0;  // per second
    std::function<void()> m_onFadeEnd;
};

class DefenseViewManager {
public:
    static DefenseViewManager* GetInstance();

    // White, and made afresh.
    DefenseView* GetSelfDefenseView(const DefenseGrid& grid, const AreaInfo& area);
    // Red, and kept until Clear: it does not shrink as buildings fall.
    DefenseView* GetBattleDefenseView(const DefenseGrid& grid, const AreaInfo& area);
    void Clear() { m_battleView.reset(); }

private:
    static DefenseView* CreateDefenseView(const std::string& picture, const DefenseGrid& grid, const AreaInfo& area);

    engine::Ref<DefenseView> m_battleView;
};

class EllipseBase : public AdditionalBase {
public:
    // Null for a building without a range.
    static EllipseBase* GetEllipseBase(const Building* building);

    // The widths, in cells, of the range and of the blind spot inside it.
    void SetBuildingInfo(int outer, int inner);
};
