// Guides the player through the first real dungeon battle: a spell cast on the barracks, then the hero laid where
// the hand marks the ground. While it shows, the battle's clock stands.
#pragma once

#include "UI/Guide/FeatureGuide.h"

class GuideFrameBattle : public FeatureGuide {
public:
    static GuideFrameBattle* Instance();
    static GuideFrameBattle* m_pThis;
    GuideFrameBattle();

    bool CheckBegin() override;

protected:
    void _initUI() override;
    void _initData() override;
    void _doStep() override;

private:
    void _stepClicked(D_Control* sender);
};
