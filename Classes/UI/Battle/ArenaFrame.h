// The HUD over the arena: both sides' names, badges and strength, the bar of the player's heroes to drop on his camp's
// circles, the fight clock and, at the end, the heroes used on each side with the honour won and the rank. It serves
// the ladder fight and the friend fight (preparation), the placing of the ladder defence, and the replay of a fight.
#pragma once

#include <map>
#include <vector>

#include "Engine/Geometry.h"
#include "Engine/Object.h"
#include "Net/Messages/Racing.h"
#include "UI/Social/HalvexPromptFrame.h"
#include "UIKit/BaseFrame.h"

class D_Control;
class Hero;
class INode;
struct CellTypeInfo;

enum class E_ARANA_STATUS { None = 0, Placement = 1, Prepare = 2, Fight = 3, Result = 4, Replay = 5 };

class ArenaFrame : public BaseFrame, public IHalvexPrompt {
public:
    ArenaFrame();
    static ArenaFrame* Instance();

    using BaseFrame::Show;
    void Show(int status);
    void Close(bool animate = true) override;
    bool onBackMenuClick() override;
    void ShowFrame(int = 0) override;
    // The regional edition's messenger prompt has gone out: the share is done.
    void PromptCompleted() override;

    void SetStatus(E_ARANA_STATUS status);
    E_ARANA_STATUS GetStatus() const { return m_status; }
    // Once a second, with the seconds passed.
    void Update(float dt);
    // The server lets the ladder fight begin.
    // The server's word on the start asked for: begun, or no fight that it granted to begin.
    void RespRacingBegin(bool begun);
    void StartFight();
    // A tap at a map point inside a zone of the arena.
    void SendHero(int x, int y, const CellTypeInfo* zone);
    // A hero that has changed loses its remembered place; -1 forgets every place.
    void RemoveHero(int heroId);
    // `result` 1 for a won fight; `showHonour` 1 when the honour was the player's to win.
    void BattleEnd(int honour, int result, bool showHonour);

    // ---- For the fight and its replay; side 1 is the right-hand bar.
    void InitProgressMax(int side, int hp);
    void SetProgress(int side, int hp);
    // A replay's hero: its figure placed where the replay has it.
    void SetHeroPos(Hero* hero, int x, int y);
    // Side 0 is the player's.
    void SetSendHeroInfo(int side, int heroId, int level);

    static constexpr int kMostPlaced = 6;

private:
    // The arena's guides select and send heroes as the player's taps would.
    friend class ArenaGuide;

    void _initUI() override;
    void _setText() override;

    std::vector<Hero*> _candidates(bool defence) const;
    void _fillHeroBar();
    void _placeOwnHero(D_Control* item, Hero* hero, const CellTypeInfo* zone, int x, int y);
    void _placeEnemies();
    void _setHeroPos(Hero* hero, const CellTypeInfo* zone, int x, int y);
    engine::Point _freePosition(const CellTypeInfo& zone) const;
    RacingEnemyInfo3 _opponent() const;
    void _listClick(D_Control* item);
    void _choose(D_Control* item);
    void _select(D_Control* item, bool selected);
    void _resetPos();
    void _btnClick(D_Control* button);
    void _leave();
    void _shareClick(D_Control* button);
    void _showShare(bool won);
    void _startClick();
    void _restClick();
    void _checkClick();
    void _lastSeconds();
    void _followFight();
    void _showCountdown();
    void _fillResults();
    void _playEffect(const char* path, int effectId);
    void _stopEffects();

    E_ARANA_STATUS m_status = E_ARANA_STATUS::None;
    float m_countdown = 0;
    bool m_practice = false;
    bool m_replay = false;
    bool m_startRequested = false;
    bool m_timeUp = false;  // the clock ended the fight: no keep fell, and the defender holds
    std::map<int, int> m_ownResults;    // static hero id to level
    std::map<int, int> m_enemyResults;
    std::vector<engine::Ref<INode>> m_placedNodes;
    std::map<int, int> m_attackCells;   // hero id to zone; kept for the next fight
    std::map<int, int> m_defenceCells;
    std::map<int, engine::Point> m_positions;  // hero id to map point; kept for the next fight
    D_Control* m_selected = nullptr;
    float m_heroBarY = 0;
    float m_restX = 0;  // the middle of the screen
    int m_barMaxima[2] = {1, 1};
    int m_effects[5] = {-1, -1, -1, -1, -1};
};

extern ArenaFrame* g_pArenaFrame;
