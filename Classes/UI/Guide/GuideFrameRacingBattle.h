// The two arena guides that walk a hero onto the arena's ground: one through the first ladder fight, one through
// setting up the defence. While the fight's guide is shown, the arena's clock stands still.
#pragma once

#include "UI/Guide/FeatureGuide.h"

class ArenaFrame;

// What both arena guides share: the arena screen's controls, and pointing at one of its zones.
class ArenaGuide : public FeatureGuide {
public:
    using FeatureGuide::FeatureGuide;
    void Close(bool animate = true) override;

protected:
    // The arena screen's control; null when the screen or the control is not there.
    static D_Control* _arenaControl(const char* path);
    // The first hero of the arena screen's hero bar.
    static D_Control* _firstHero();
    // Selects the first hero, as a tap on it would.
    static void _chooseFirstHero();
    // Sends the selected hero to the middle of the zone, as a tap there would.
    static void _sendToZone(int side, int zone);
    // Saves the placed defence, as its button would, with the toast that says so.
    static void _saveDefence();
    // A text beside the zone, a round focus on it, and the hand.
    void _pointAtZone(D_Canvas* box, TextId text, int side, int zone);

private:
    D_Control* m_zoneSpot = nullptr;  // the touch target over the zone, a child of the guide's layout
};

class GuideFrameRacingBattle : public ArenaGuide {
public:
    static GuideFrameRacingBattle* Instance();
    static GuideFrameRacingBattle* m_pThis;
    GuideFrameRacingBattle();

    bool CheckBegin() override;

protected:
    void _doStep() override;
};

class GuideFrameRacingSet : public ArenaGuide {
public:
    static GuideFrameRacingSet* Instance();
    static GuideFrameRacingSet* m_pThis;
    GuideFrameRacingSet();

    bool CheckBegin() override;
    void CheckStep() override;

protected:
    void _doStep() override;
};
