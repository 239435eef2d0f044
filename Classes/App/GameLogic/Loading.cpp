// The way from the game-server login to the city, behind the loading screen.
#include "App/GameLogic.h"

#include <chrono>

#include "App/TextUtil.h"
#include "App/Tinyxml_loader.h"
#include "App/Xml.h"
#include "Battle/Presentation/GameAIManager.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Data/StaticDB.h"
#include "Engine/Clock.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Guide/StepManager.h"
#include "Model/ChoosePlayer.h"
#include "Model/DungePlayer.h"
#include "Model/Player.h"
#include "Net/Messages/Login.h"
#include "Net/NetCenter/Request.h"
#include "SandTable/PuzzlePlayer.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/City/LoadFrame.h"
#include "UI/Shop/ShopFrame.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr double kLoadingFrameMilliseconds = 25;  // of work, before the frame is drawn
constexpr double kStepsMilliseconds = 15;         // of that, for the steps; what is left sends pictures

void ShowProgress(int percent) {
    if (g_pLoadFrame) g_pLoadFrame->SetProgressCur(percent);
}

}  // namespace

void GameLogic::_initLoad(bool) {
    SelfScene* home = SceneManager::GetInstance()->GetSelfScene();
    const int mapPieces = home->Init();
    _resetWorld();
    m_loading.Reset();
    ShowProgress(0);

    RegisterLoad(E_LoadSetup::StaticTables, this, &GameLogic::_load_StaticDB, StaticDB::Instance()->GetTableCount());
    RegisterLoad(E_LoadSetup::Screens, this, &GameLogic::_load_UI, FrameManager::kLoadStages);
    RegisterLoad(E_LoadSetup::HomeMap, home, &SelfScene::LoadMap, mapPieces);
}

void GameLogic::_resetWorld() {
    GameAIManager::Instance()->terminateAI();
    // A battle that was being set up when the world went must not keep units of the buildings that go with it.
    SceneBattleProcessor::Instance()->ClearField();
    SelfScene* home = SceneManager::GetInstance()->GetSelfScene();
    home->ResetAll();
    if (IMap* map = home->GetMapLayer()) map->ShowMapNode();
    SceneManager::GetInstance()->DeleteBattleScene();
    GetMainPlayer()->Init();
    FrameManager::Instance()->CloseAllFrame();
    GetChoosePlayer()->ResetAll();
    GetDungePlayer()->ResetAll();
    GetPuzzlePlayer()->ResetAll();
    StepManager::Instance()->ResetAll();
    _clearNodeObjectCache();
}

void GameLogic::RegisterLoad(E_LoadSetup kind, LoadStep step, int total) {
    m_loading.Register(kind, std::move(step), total);
}

bool GameLogic::LoadGame() {
    const auto start = std::chrono::steady_clock::now();
    const auto spentSoFar = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    // A driven clock, as the tests run on, keeps to a piece a frame, so that the frames of a load do not hang on how
    // fast the machine is.
    const bool complete = engine::Clock::isDriven()
                              ? m_loading.RunPass()
                              : m_loading.RunPass([&] { return spentSoFar() < kStepsMilliseconds; });
    // What the steps loaded goes to the graphics card in what is left of the frame's time, rather than all in the
    // city's first frame.
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    engine::TextureCache::instance().uploadFor(kLoadingFrameMilliseconds - spent.count());
    ShowProgress(m_loading.GetProgress());
    if (!complete) return false;

    _load_Completed();
    SendRequest(MSG_REQUEST_LOADCOMPLETED{});
    SetGameState(E_Game_State::Home);
    return true;
}

bool GameLogic::_load_StaticDB(int& index) {
    if (!StaticDB::Instance()->InitData(index)) return false;
    ShopFrame::Instance()->LoadConfig();
    return true;
}

bool GameLogic::_load_UI(int& index) {
    return FrameManager::Instance()->LoadGameUI(index);
}

void GameLogic::_load_Completed() {
    GameAIManager* villagers = GameAIManager::Instance();
    villagers->setPlayer(GetMainPlayer());
    villagers->setCurrHome(GetMainPlayer());
    villagers->initNPC();
}

// Sheets marked "init" are loaded at once; the others are left to _load_SpriteFrame.
void GameLogic::_initResourceInfo() {
    constexpr int kSheetGroup = 2;
    const XmlDocumentPtr list = Tinyxml_loader::LoadTiXmlCodument("ui/ui_res.xml", true);
    if (!list) return;

    for (const TiXmlElement* group : XmlChildren(list->RootElement())) {
        if (ToInt(XmlAttribute(group, "type")) != kSheetGroup) continue;
        for (const TiXmlElement* sheet : XmlChildren(group)) {
            if (sheet->Attribute("init")) {
                engine::SpriteFrameCache::instance().addSheet(XmlAttribute(sheet, "path"));
            } else {
                m_spriteSheets.push_back(XmlAttribute(sheet, "path"));
            }
        }
    }
}

bool GameLogic::_load_SpriteFrame(int& index) {
    if (index < std::ssize(m_spriteSheets)) D_UI::AddSpriteFramesWithFile(m_spriteSheets[index++]);
    return index >= std::ssize(m_spriteSheets);
}
