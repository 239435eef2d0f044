// The switch between game states: the map on the stage, the music, and what is cleared up on the way home.
#include <utility>
#include <vector>

#include "App/AudioManager.h"
#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/Stage.h"
#include "App/TextUtil.h"
#include "App/VersionManager.h"
#include "Battle/Presentation/GameAIManager.h"
#include "Battle/Replay/GameBattlePlayer.h"
#include "Battle/Simulation/AStarWalk.h"
#include "Data/Records/Competition.h"
#include "Data/StaticDB.h"
#include "Engine/Director.h"
#include "Engine/TextureCache.h"
#include "Guide/StepManager.h"
#include "Model/ChoosePlayer.h"
#include "Model/DungePlayer.h"
#include "Model/Objects/GameObjectManager.h"
#include "Model/Player.h"
#include "Net/NetMessage.h"
#include "SandTable/PuzzlePlayer.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/ArenaScene.h"
#include "Scene/Scenes/BattleScene.h"
#include "Scene/Scenes/EditScene.h"
#include "Scene/Scenes/GuardScene.h"
#include "Scene/Scenes/PuzzleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/TeamScene.h"
#include "Scene/Scenes/TorchScene.h"
#include "UI/Battle/BattleNoticeFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/Guild/FortifiedWarMapFrame.h"
#include "UI/SandTable/SandTableMonsterBattleFrame.h"
#include "UI/Social/HalvexDataTipFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/FrameManager.h"

namespace {

using enum E_Game_State;

// The maps of the battles between heroes alone.
constexpr int kTorchMap = 8;
constexpr int kSandTablePlayerMap = 11;
constexpr int kSandTableBossMap = 14;
constexpr int kBest3Map = 15;
constexpr int kTerritoryMap = 16;

constexpr float kDefenceViewFadeSeconds = 2;

SceneManager& Scenes() {
    return *SceneManager::GetInstance();
}

// No scene leaves the stage empty.
void Show(IScene* scene) {
    Stage::Instance()->ShowMap(scene ? scene->GetMapLayer() : nullptr);
}

void ShowWithMusic(IScene* scene, SoundId music) {
    AudioManager::Instance()->PlayBackground(music, true);
    Show(scene);
}

void EndInterlude() {
    if (g_pInterludeFrame) g_pInterludeFrame->PlayEnd();
}

void ShowCityWithoutFight() {
    BattleScene* scene = Scenes().GetBattleScene();
    ShowWithMusic(scene, kMusicBattle);
    if (scene) scene->HideDefenseView(kDefenceViewFadeSeconds, false);
}

// The cells on which the teams of a best-of-three round stand, both sides.
std::vector<engine::Point> Best3BattleCells() {
    std::vector<engine::Point> cells;
    for (int id = 0; id <= UINT8_MAX; ++id)
        if (const T_Positon* place = StaticDB::Instance()->GetBest3BattlePos(static_cast<uint8_t>(id)))
            cells.emplace_back(static_cast<float>(place->PosX), static_cast<float>(place->PosY));
    return cells;
}

void ShowHeroBattle(int mapId) {
    EndInterlude();
    TorchScene* scene = Scenes().GetTorchScene(mapId);
    if (IsOneOf(mapId, kBest3Map, kTerritoryMap)) scene->ShowMapNode(0);
    ShowWithMusic(scene, kMusicBattle);
    // Two teams of at most five fill the field's middle: the camera stands close enough to see their faces.
    if (mapId == kBest3Map) scene->FrameCells(Best3BattleCells());
}

void ShowSandTable() {
    if (IsShown(SandTableMonsterBattleFrame::m_pThis)) SandTableMonsterBattleFrame::m_pThis->Close(true);
    AudioManager::Instance()->PlayBackground(kMusicHome, true);
    Stage::Instance()->ReplaceMap(Scenes().GetPuzzleScene()->GetMapLayer(),
                                  [] { GetPuzzlePlayer()->OnEnterForeground(); });
}

void ShowSceneOf(E_Game_State state) {
    switch (state) {
        case Visit:
        case DefensiveBattle:
        case HeroTrial: ShowCityWithoutFight(); break;
        case AttackPlayer:
        case Replay:
        case Dungeon:
        case GuildBoss:
        case League:
        case TeamDungeon:
        case SecondDungeon:
        case TeamDefendBattle:
        case GuildBattle:
        case TerritoryBoss:
            EndInterlude();
            ShowWithMusic(Scenes().GetBattleScene(), kMusicBattle);
            break;
        case ArenaBattle:
        case ArenaLineup:
        case ArenaReplay:
        case FriendArena:
            EndInterlude();
            ShowWithMusic(Scenes().GetArenaScene(), kMusicBattle);
            break;
        case TorchDefence:
        case SandTableMonster: ShowHeroBattle(kTorchMap); break;
        case SandTablePlayer: ShowHeroBattle(kSandTablePlayerMap); break;
        case SandTableBoss: ShowHeroBattle(kSandTableBossMap); break;
        case Best3: ShowHeroBattle(kBest3Map); break;
        case TerritoryBattle:
            FortifiedWarMapFrame::Instance()->Close(true);
            ShowHeroBattle(kTerritoryMap);
            break;
        case SandTableMap: ShowSandTable(); break;
        case EditLayout: ShowWithMusic(Scenes().GetEditScene(), kMusicHome); break;
        case TeamDefendEdit: Show(Scenes().GetGuardScene()); break;
        case TeamDefendRoom: Show(Scenes().GetTeamScene()); break;
        case HotUpdate:
        case TeamDefendChoice: Show(nullptr); break;
        default: break;
    }
}

void LeaveBattleBehind() {
    GetChoosePlayer()->ResetAll();
    GetDungePlayer()->ResetAll();
    if (BattleScene* battle = Scenes().GetBattleScene()) battle->ResetAll();
    AStarWalk::Instance()->setMapHandler(nullptr);  // the grid it walked may have gone with the battle's scene
    if (PuzzlePlayer* sandTable = PuzzlePlayer::Existing()) sandTable->OnExit();
    GetMainPlayer()->ClearBattleObj();
    GameAIManager::Instance()->setCurrHome(GetMainPlayer());
    GameBattlePlayer::Instance()->Reset();
}

}  // namespace

bool GameLogic::SetGameState(E_Game_State state) {
    if (state == None) return false;
    if (state == m_state) {
        FrameManager::Instance()->SetGameState(state);
        return false;
    }

    _prepareState(state);
    if (state == Home && !IsHalvexVersion() &&
        _isOlderThan(VersionManager::Instance()->GetPublished().requiredVersion)) {
        Exit();
        return true;
    }

    m_previousState = std::exchange(m_state, state);
    FrameManager::Instance()->SetGameState(state);
    Scenes().InitCurScene();

    if (state != Home) {
        if (IsShown(BattleNoticeFrame::m_pThis)) BattleNoticeFrame::m_pThis->DoHide();
        if (m_previousState == SandTableMap) GetPuzzlePlayer()->OnEnterBackground();
    } else if (!_enterHome()) {
        return true;
    }

    if (!IsOneOf(state, AccountSplash, Login, Loading, HideGuide, Reserved14, HotUpdate)) _checkPopUps();
    Stage::Instance()->ResetAITime();
    return true;
}

bool GameLogic::_isOlderThan(const std::string& version) {
    return Version_StrToInt(VersionManager::Instance()->GetVersion()) < Version_StrToInt(version);
}

void GameLogic::_prepareState(E_Game_State state) {
    switch (state) {
        case Login:
            NetMessage::Instance()->NetClientFree();
            AudioManager::Instance()->StopBackground();
            StepManager::Instance()->ResetAll();
            break;
        case Loading:
            _initLoad(false);
            AudioManager::Instance()->PlayBackground(kMusicLoading, false);
            Stage::Instance()->LoadGame();
            break;
        case Home: CheckGiftBagUrl(); break;
        default: ShowSceneOf(state); break;
    }
}

// False when the session expired while the player was away, and the game is back at the login.
bool GameLogic::_enterHome() {
    LeaveBattleBehind();
    ShowWithMusic(nullptr, kMusicHome);
    Scenes().DeleteBattleScene();
    Show(Scenes().GetSelfScene());
    _clearNodeObjectCache();
    GetMainPlayer()->UpdateBarrackSpace();

    if (AlertFrame::Instance()->IsShowing(E_AlertType::SessionExpired)) {
        LogoutToLoginScreen();
        return false;
    }
    if (m_previousState == Loading) {
        // What the start-up's time is measured to.
        engine::Director::instance().afterNextShowing([] { Log("The city is shown."); });
    }
    if (m_previousState != Loading && (g_bLowConfig || g_RemoveUnusedTextures)) {
        engine::TextureCache::instance().removeUnused();
    }
    return true;
}

void GameLogic::_checkPopUps() {
    StepManager::Instance()->checkStep();
    if (StepManager::Instance()->IsGuiding()) {
        Scenes().GetSelfScene()->Reshow();
        return;
    }
    // The regional edition's daily tip opens the raids' notices as it closes; here they open by themselves.
    if (IsHalvexVersion()) HalvexDataTipFrame::Instance()->Show();
    else if (IsAtHome() && !GetMainPlayer()->GetBattleNotices().empty()) BattleNoticeFrame::Instance()->Show();
    if (!FrameManager::Instance()->IsShowPop()) GetMainPlayer()->CheckNotify();
}

PlayerBase* GameLogic::GetBattlePlayer() const {
    if (HasDungeonOpponent(m_state)) return GetDungePlayer();
    return GetChoosePlayer();
}

void GameLogic::PushNodeObjectCache(GameObject* object) {
    if (object) m_nodeObjectCache.push_back(object);
}

void GameLogic::_clearNodeObjectCache() {
    for (GameObject* object : std::exchange(m_nodeObjectCache, {}))
        GameObjectManager::Instance()->DestoryObject(object);
}
