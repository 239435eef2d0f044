// The feature guides, each of which walks the player once through a feature when it is first reached.
#pragma once

#include "Guide/GuideFrameMainTask.h"
#include "Guide/GuideFrameMainTaskCompleted.h"
#include "UI/Guide/FeatureGuide.h"
#include "UI/Guide/GuideFrameBattle.h"
#include "UI/Guide/GuideFrameConsortiaBuff.h"
#include "UI/Guide/GuideFrameTraining.h"

class Hero;

// Builds the spell room, buys the first spell and leaves the room. The first of the four after the steps.
class GuideFrameMagic : public FeatureGuide {
public:
    static GuideFrameMagic* Instance();
    static GuideFrameMagic* m_pThis;
    GuideFrameMagic();

    bool CheckBegin() override;
    void CheckStep() override;

protected:
    void _doStep() override;
    bool _isDungenBattleGuide() const override { return true; }
};

// Raises the city centre, builds the hero altar and recruits the first hero there.
class GuideFrameHeroAltar : public FeatureGuide {
public:
    static GuideFrameHeroAltar* Instance();
    static GuideFrameHeroAltar* m_pThis;
    GuideFrameHeroAltar();

    bool CheckBegin() override;
    void CheckStep() override;
    bool IsFinish() override;

protected:
    void _doStep() override;
    bool _isDungenBattleGuide() const override { return true; }
    const char* _hudControl() const override { return "ButtomCanvas.FunctionBtn"; }
};

// Builds the hero site and places the first hero on it.
class GuideFrameHeroSite : public FeatureGuide {
public:
    static GuideFrameHeroSite* Instance();
    static GuideFrameHeroSite* m_pThis;
    GuideFrameHeroSite();

    bool CheckBegin() override;
    void CheckStep() override;
    void Close(bool animate = true) override;

protected:
    void _initData() override;
    void _doStep() override;
    bool _isDungenBattleGuide() const override { return true; }
    const char* _hudControl() const override { return "ButtomCanvas.FunctionBtn"; }
};

// Leads from the attack button through the dungeon map into the first real dungeon battle.
class GuideFrameDungenSub : public FeatureGuide {
public:
    static GuideFrameDungenSub* Instance();
    static GuideFrameDungenSub* m_pThis;
    GuideFrameDungenSub();

    bool CheckBegin() override;
    void CheckStep() override;

protected:
    void _doStep() override;
    bool _isDungenBattleGuide() const override { return true; }
};
