// The feature guides, each of which walks the player once through a feature when it is first reached.
#pragma once

#include <optional>

#include "Guide/GuideFrameMainTask.h"
#include "Guide/GuideFrameMainTaskCompleted.h"
#include "UI/Guide/FeatureGuide.h"
#include "UI/Guide/GuideFrameBattle.h"
#include "UI/Guide/GuideFrameConsortiaBuff.h"
#include "UI/Guide/GuideFrameTraining.h"

class Hero;
enum class HomeArea;
enum class HomeLandmark;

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

private:
    bool m_hallExplained = false;  // the card that says what the hall is for was shown on this walk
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

// Leads from the attack button through the dungeon map into the first real dungeon battle, and has a last word when the
// player is back in the city from it.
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
    // The last word goes on from where the battle left the guide.
    bool _startsItself() const override { return !m_comingBack; }

private:
    bool m_fought = false;      // the battle that the guide led into has begun
    bool m_comingBack = false;  // the last word is being shown
};

// Buys the first hero with hero shards, in the shard shop.
class GuideFrameHeroClip : public FeatureGuide {
public:
    static GuideFrameHeroClip* Instance();
    static GuideFrameHeroClip* m_pThis;
    GuideFrameHeroClip();

    bool CheckBegin() override;

protected:
    void _doStep() override;
};

// Shows a hero's page and feeds a fodder hero to the first hero, in the hero screen.
class GuideFrameHeroDevour : public FeatureGuide {
public:
    static GuideFrameHeroDevour* Instance();
    static GuideFrameHeroDevour* m_pThis;
    GuideFrameHeroDevour();

    bool CheckBegin() override;
    void CheckStep() override;

protected:
    void _doStep() override;

    Hero* m_hero = nullptr;  // the one being fed
};

// Says what the heroes of a tower do, in the tower's hero screen.
class GuideFrameHeroTower : public FeatureGuide {
public:
    static GuideFrameHeroTower* Instance();
    static GuideFrameHeroTower* m_pThis;
    GuideFrameHeroTower();

    bool CheckBegin() override;

protected:
    void _doStep() override;
};

// From the finished arena to its ladder and the line-ups.
class GuideFrameRacing : public FeatureGuide {
public:
    static GuideFrameRacing* Instance();
    static GuideFrameRacing* m_pThis;
    GuideFrameRacing();

    bool CheckBegin() override;
    void CheckStep() override;

protected:
    void _doStep() override;
    const char* _hudControl() const override { return "ButtomCanvas.FunctionBtn"; }
};

// From the finished guild house to the guild screen's list of guilds and its page for founding one.
class GuideFrameConsortia : public FeatureGuide {
public:
    static GuideFrameConsortia* Instance();
    static GuideFrameConsortia* m_pThis;
    GuideFrameConsortia();

    bool CheckBegin() override;
    // Ends the guide once the player belongs to a guild, as a leader's answer to an earlier request may make them.
    void CheckStep() override;

protected:
    void _doStep() override;
    const char* _hudControl() const override { return "ButtomCanvas.ConsortiaBtn"; }
};

// A new member's walk through the own guild's pages: its members, its donations and its research.
class GuideFrameMyConsortia : public FeatureGuide {
public:
    static GuideFrameMyConsortia* Instance();
    static GuideFrameMyConsortia* m_pThis;
    GuideFrameMyConsortia();

    bool CheckBegin() override;

protected:
    void _doStep() override;
};

// From the city centre's new level to the bulletin board and the first bounty.
class GuideFrameRewardTask : public FeatureGuide {
public:
    static GuideFrameRewardTask* Instance();
    static GuideFrameRewardTask* m_pThis;
    GuideFrameRewardTask();

    bool CheckBegin() override;
    void CheckStep() override;

    // The sub-steps; the bounty board's screens move the guide on at the two that wait for them.
    enum SubStep {
        kText = 0,
        kBoardHand = 1,
        kOpen = 2,
        kConfirmHand = 3,
        kConfirm = 4,    // waits for the board's opening
        kBoardText = 5,  // waits for the board's list
        kBountyHand = 6,
        kGoHand = 7,
        kGo = 8,
    };

protected:
    void _doStep() override;
    bool _startsItself() const override { return false; }
};

// From a finished tower that can change its kind to the list of kinds it may become.
class GuideFrameTowerEvolution : public FeatureGuide {
public:
    static GuideFrameTowerEvolution* Instance();
    static GuideFrameTowerEvolution* m_pThis;
    GuideFrameTowerEvolution();

    // The tower whose completion offers the guide.
    void SetBuilding(Building* building) { m_building = building; }
    bool CheckBegin() override;

protected:
    void _doStep() override;
    const char* _hudControl() const override { return "ButtomCanvas.EvolutionBtn"; }
};

// From the arena to the league, once the battle power is enough for it.
class GuideFrameExpedition : public FeatureGuide {
public:
    static GuideFrameExpedition* Instance();
    static GuideFrameExpedition* m_pThis;
    GuideFrameExpedition();

    bool CheckBegin() override;

protected:
    void _doStep() override;
};

// From the arena to best of three, once the battle power is enough for it.
class GuideFrameLostBattleField : public FeatureGuide {
public:
    static GuideFrameLostBattleField* Instance();
    static GuideFrameLostBattleField* m_pThis;
    GuideFrameLostBattleField();

    bool CheckBegin() override;

protected:
    void _doStep() override;
};

// From the gate on the city map into the sand table, to its team, once the battle power opens the mode.
class GuideFrameLostRealm : public FeatureGuide {
public:
    static GuideFrameLostRealm* Instance();
    static GuideFrameLostRealm* m_pThis;
    GuideFrameLostRealm();

    bool CheckBegin() override;
    void CheckStep() override;

protected:
    void _doStep() override;
};

// Walks from a site on the city map to one of its modes, once the battle power opens it: the monster camp to the
// monster siege or the hero trial, the team site to the team dungeons or the team defence. The intro beside the site,
// a hand on the site and one on the mode's button come first, then the mode's own steps.
class GuideFrameSiteMode : public FeatureGuide {
public:
    bool CheckBegin() override;

protected:
    static constexpr int kModeScreen = 3;  // the first of the mode's own steps

    GuideFrameSiteMode(int32_t guideBit, HomeLandmark site, HomeArea area, TextId intro, size_t button);
    void _doStep() override;
    // The mode's own steps, from the one after the site's button; false once they are over.
    virtual bool _doModeStep() = 0;

    HomeLandmark m_site;  // on the map
    HomeArea m_area;      // whose touch opens the site's buttons
    TextId m_intro;
    size_t m_button;  // among the site's buttons
};

// The monster siege's levels and where to start one.
class GuideFrameDefensiveBattle : public GuideFrameSiteMode {
public:
    static GuideFrameDefensiveBattle* Instance();
    static GuideFrameDefensiveBattle* m_pThis;
    GuideFrameDefensiveBattle();
    // Its first card asks for full barracks before the first defence, and its steps lead straight on to Defend: it
    // waits until every finished barracks is full or has the soldiers queued that fill it.
    bool CheckBegin() override;
    // The board's first row or line comes with the server's answer, after the card about the levels stood, and its
    // row takes its place in the list after that: the card moves off it.
    void CheckStep() override;

protected:
    bool _doModeStep() override;

private:
    void _explainLevels();
    // Where the board's first row or line stood when the card was last placed off it.
    std::optional<engine::Rect> m_boardExplained;
};

// The hero trial's levels, the first of them chosen, and where to start it.
class GuideFrameHeroTrial : public GuideFrameSiteMode {
public:
    static GuideFrameHeroTrial* Instance();
    static GuideFrameHeroTrial* m_pThis;
    GuideFrameHeroTrial();

protected:
    bool _doModeStep() override;
};

// The team dungeons' screen and the editor of the team that they take.
class GuideFrameTeamAttack : public GuideFrameSiteMode {
public:
    static GuideFrameTeamAttack* Instance();
    static GuideFrameTeamAttack* m_pThis;
    GuideFrameTeamAttack();

protected:
    bool _doModeStep() override;
};

// The team defence's screen, its layout editor and the palette of the mode's buildings.
class GuideFrameTeamDefend : public GuideFrameSiteMode {
public:
    static GuideFrameTeamDefend* Instance();
    static GuideFrameTeamDefend* m_pThis;
    GuideFrameTeamDefend();

protected:
    bool _doModeStep() override;
};
