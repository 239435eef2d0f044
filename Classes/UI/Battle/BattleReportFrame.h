// The outcome of a battle, a mailed battle report or a sweep: victory or defeat, the rewards, what both sides used,
// and the way back to where the battle was started, or to the next sweep.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Geometry.h"
#include "Net/Messages/Fwd.h"
#include "UIKit/FormBase.h"

struct WinFlag;

class BattleReportFrame : public FormBase {
public:
    static BattleReportFrame* Instance();

    // The sections of a battle detail: "id,count" entries split by "#", sections by ";".
    struct DetailEntry {
        int id = 0;
        int count = 1;
    };
    using DetailSection = std::vector<DetailEntry>;
    static std::vector<DetailSection> ParseBattleDetail(std::string_view detail);

    BattleReportFrame();

    using FormBase::Show;
    void Close(bool animate = true) override;
    bool onBackMenuClick() override { return true; }

    // The end of a defensive-battle run (defeat 0 won, 1 lost).
    virtual void Show(int defeat, int experience, int money, int crystal, int heroClips);
    virtual void Show(const MSG_RESP_FINISHBATTLE& result, bool again);
    virtual void Show(const MSG_RESP_READEMAIL& report);
    void ShowDungeonCleanInfo(const MSG_RESP_ECTYPE_CLEAN& sweep);
    void ShowInstanceCleanInfo(const MSG_RESP_INSTANCE_CLEAN& sweep);
    void ShowFortifiedBossBattleInfo(const MSG_CENTERSERVER_ATTACKJUDIANBOSSHP& fight);

    bool IsFromMail() const { return m_fromMail; }
    int GetSweepKind() const { return m_sweepKind; }

protected:
    void _initUI() override;
    void _initData() override;
    // Closes the window round a siege's result, or gives it back the layout's size.
    void _fitWindow(bool closeRound);
    void _setText() override;

private:
    static constexpr int kEffects = 5;

    void _open();
    void _chooseTitle();
    void _title(const char* name);
    // The stars earned, lit, beside the ones missed, greyed.
    void _showStars(int stars);
    // What a mailed report tells at its top: who raided whom, and how it went.
    void _headline(const std::string& rival, bool ownAttack, bool attackerWon, const WinFlag& flag);
    void _victory(int stars, bool starEffects, bool music);
    void _defeat(bool music);
    void _playEffect(const char* path, int effectId);
    void _stopEffects(int upTo = kEffects);
    void _pulseHeroClips(int clips);
    // A defence's report puts the defender's side, the player's own, on the left.
    void _setBattleInfo(std::string_view detail, bool fromMail, bool defence);
    void _addDetailCells(const char* list, const DetailSection& section, int kind, bool fromMail);
    // A side that lost nothing says so, rather than leaving its panel blank.
    void _tellEmptySides();
    void _showResources(int money, int crystal, int experience, int honor);
    // The rewards shown stand in the grid's places in their order, each line centred, or all where the layout has them.
    void _closeRewardGaps(bool close);
    void _stackLastLines();
    void _exitClicked();
    void _sweepClicked();
    void _leaveSweep();

    D_Control* m_titleCanvas = nullptr;
    bool m_fromMail = false;
    int m_sweepKind = 0;
    std::array<int, kEffects> m_effects{-1, -1, -1, -1, -1};
    int m_shownMoney = 0;
    int m_shownCrystal = 0;
    float m_centreY = 0;  // where the layout puts the title and the prizes
    // The window, the flag above it and the buttons below as the layout places them, for every result but a siege's.
    engine::Rect m_windowBox;
    float m_flagY = 0;
    float m_exitY = 0;
    float m_sweepY = 0;
    float m_sidesShift = 0;  // down to the middle of the room that the two sides leave
    // Where the layout places each reward and the lines over the first two, and the prizes' canvas they were read from.
    std::vector<engine::Point> m_rewardPlaces;
    const D_Control* m_rewardsOf = nullptr;
    std::optional<float> m_leftBehindY;  // where the layout puts the line of the loot left behind
    engine::Rect m_cardBox;  // the card behind the prizes of a result without sides, where the layout has it
};

extern BattleReportFrame* g_pBattleReportFrame;
