// The staged start-up, and what happens to the game as a whole: reload, change of language, exit.
#include <utility>

#include "App/AudioManager.h"
#include "App/AuthManager.h"
#include "App/CmdMgr.h"
#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/PlatformImpl.h"
#include "App/Stage.h"
#include "App/Tinyxml_loader.h"
#include "App/UserSettings.h"
#include "Data/Records/Language.h"
#include "Data/StaticDB.h"
#include "Engine/Audio.h"
#include "Engine/Director.h"
#include "Engine/FileUtils.h"
#include "Guide/PlayerGuide.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "Net/NetMessage.h"
#include "SandTable/PuzzlePlayer.h"
#include "Scene/Effects/UIEffectPlayer.h"
#include "Scene/Nodes/ActionManager.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/City/LoginFrame.h"
#include "UI/City/UpdateFrame.h"
#include "UIKit/D_CustomCache.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"

namespace {

// Here the expansion files are part of the packaged resources, and the tables' index stands for them all.
bool AreExpansionFilesPresent() {
    constexpr const char* kWitness = "zt_data/sb.data";
    if (engine::FileUtils::instance().exists(kWitness)) return true;
    engine::reportMissing("file", kWitness);
    return false;
}

// The label is gone at the end of the statement; it exists only to have the font loaded.
void PreloadFont(const char* file) {
    constexpr int kLabelSize = 10;
    engine::makeRef<D_Label>(kLabelSize, kLabelSize)->SetBmpFont(file);
}

// The home scene is not among these: ReloadGame() resets it through _initLoad() instead of
// deleting it.
void DeleteModeScenes() {
    SceneManager* scenes = SceneManager::GetInstance();
    scenes->DeleteArenaScene();
    scenes->DeleteBattleScene();
    scenes->DeleteEditScene();
    scenes->DeletePuzzleScene();
    scenes->DeleteGuardScene();
    scenes->DeleteTeamScene();
}

// Everything that holds a text of the old language goes, and with it what listens on its behalf.
void DropScreens() {
    // The listeners go before Init(), so that any which the new frames add are not swept away with
    // the old ones.
    PuzzlePlayer::Release();
    NC::CmdMgr::GetInstance()->RemoveAllListeners();
    FrameManager* frames = FrameManager::Instance();
    frames->CloseAllFrame();
    frames->ClearGlobalFrame();
    frames->Init();
    UIEffectPlayer::GetInstance()->CleanRunningEffect();
}

// g_Lang chooses the push service, so the new language must be adopted before this runs. The old
// key is cleared first, since the service may have changed with the language.
void RegisterPushAgain() {
    PlatformImpl* platform = PlatformImpl::getInstance();
    const std::string userId = Format("%lld", GetMainPlayer()->GetUserId());
    platform->ClearRegisterdKey();
    if (g_Lang == kLangPartnerMarket) {
        platform->RegGeTui(userId);
    } else {
        platform->RegisterGCM(userId);
    }
}

}  // namespace

// Never deleted, so it stays usable while other static objects are destroyed at exit.
GameLogic* GameLogic::Instance() {
    static auto* instance = new GameLogic;
    return instance;
}

// Meant to be called again and again until IsInited(). A step that returns false is not passed,
// and the next call resumes at m_initStep.
void GameLogic::DoInit(bool all) {
    if (m_inited || !g_bFileUtilsInit || _awaitsExpansionDownload()) return;
    while (_runInitStep() && !m_inited) {
        // Relies on the enumerators of InitStep standing in the order in which they run. The last
        // step sets m_inited, which ends the loop before the value can run past the end.
        m_initStep = static_cast<InitStep>(static_cast<int>(m_initStep) + 1);
        if (!all) return;
    }
}

bool GameLogic::_awaitsExpansionDownload() {
    PlatformImpl* platform = PlatformImpl::getInstance();
    bool downloading = platform->IsDownApkExpansion();
    // True only on the first call after a download has ended. The files are then reported once
    // more and the state is asked again, as that report can change the answer.
    if (m_awaitingExpansion && !downloading) {
        platform->ApkExpansionFileExist(false);
        downloading = platform->IsDownApkExpansion();
    }
    m_awaitingExpansion = downloading;
    return downloading;
}

// False when the start-up cannot go on in this frame.
bool GameLogic::_runInitStep() {
    switch (m_initStep) {
        case InitStep::ReportExpansionFiles: PlatformImpl::getInstance()->ApkExpansionFileExist(false); break;
        case InitStep::CheckExpansionFiles:
            if (IsHalvexVersion() || AreExpansionFilesPresent()) break;
            // Goes back a step, so the next call reports the files again before it checks them.
            // Returning false also ends a run with `all`, which would otherwise spin here within
            // one call.
            m_initStep = InitStep::ReportExpansionFiles;
            PlatformImpl::getInstance()->ApkExpansionFileExist(true);
            return false;
        case InitStep::FirstFont: PreloadFont("font_1.fnt"); break;
        case InitStep::SecondFont: PreloadFont("font_2.fnt"); break;
        case InitStep::Services: _initServices(); break;
        case InitStep::AwaitHost:
            // Only editions other than Halvex wait for the host. Halvex goes on without it and
            // shows the account splash if the host is not ready yet.
            if (!IsHalvexVersion() && !g_bPavsk_Inited) return false;
            m_inited = true;
            SetGameState(g_bPavsk_Inited ? E_Game_State::Login : E_Game_State::AccountSplash);
            break;
    }
    return true;
}

void GameLogic::_initServices() {
    UpdateFrame::Instance()->Init();
    // _adoptLanguage() reads this later to decide whether the host is told of a new language.
    g_bAmazonLanguage = PlatformImpl::getInstance()->IsAmazon();
    StaticDB::Instance()->Init();
    AudioManager::Instance()->Init();
    FrameManager::Instance()->Init();
    g_RemoveUnusedTextures = true;
    g_bDoCheckNotify = false;
    // The global is set before Init(), so code that runs during Init() can already use it.
    g_pNetMessage = NetMessage::Instance();
    g_pNetMessage->Init();
    GetMainPlayer()->Init();
}

// May come before or after the start-up reaches AwaitHost, which looks at the flag on each try.
// The two install flags are read in the Halvex edition alone.
void GameLogic::Pavsk_Inited() {
    g_bPavsk_Inited = true;
    if (!IsHalvexVersion()) return;
    g_bHalvex_InstallZub = PlatformImpl::getInstance()->IsInstallZub();
    g_bHalvex_InstallKiv = PlatformImpl::getInstance()->IsInstallNarvi();
}

void GameLogic::ReloadGame() {
    // Ignored during a hot update; LangChange() and LogoutToLoginScreen() still carry on with
    // their own remaining steps.
    if (m_state == E_Game_State::HotUpdate) return;

    Tinyxml_loader::resetDataLoadedFlag();
    GetMainPlayer()->SetLogined(false);
    // Resets the world and registers the loading steps afresh, so that the next LoadGame() starts
    // from zero.
    _initLoad(false);
    Stage::Instance()->SetConnected(false);
    AuthManager::Instance()->SetState(AuthManager::State::Idle);
    DeleteModeScenes();
    SetGameState(E_Game_State::Login);
    SAME_NAME::ActionManager::GetInstance()->ReloadConfig();
    g_bGiftBagData = {};
    D_CustomCache::Instance()->Clear();
}

// An unknown language or the current one changes nothing. The language is adopted before the
// screens are dropped, because DropScreens() sets the frames up again and they need the new texts.
// RestartLogin() sets the step to Idle first, as ConnectLoginSrv() does nothing while a login is
// under way.
void GameLogic::LangChange(uint8_t language) {
    const T_LangInfo* info = StaticDB::Instance()->GetLangInfo(language);
    if (language == g_Lang || !info) return;

    _adoptLanguage(language, *info);
    DropScreens();
    ReloadGame();
    RestartLogin();
    RegisterPushAgain();
}

// Nothing is dropped: each open window, the overlay and the words over the city are made again in the language,
// and a window that is closed now does so when it next shows.
void GameLogic::SwitchLanguageInPlace(uint8_t language) {
    const T_LangInfo* info = StaticDB::Instance()->GetLangInfo(language);
    if (language == g_Lang || !info) return;

    _adoptLanguage(language, *info);
    // Emptied before the windows are made again, so that they cannot pick up anything cached in
    // the old language.
    D_CustomCache::Instance()->Clear();
    FrameManager* frames = FrameManager::Instance();
    frames->Init();
    frames->LangChange();
    PlayerGuide::Instance()->Reword();
    if (SelfScene* home = HomeScene()) home->RewordTips();
    RegisterPushAgain();
    // Comes last, so that the tutorial step is checked against the windows as they are after the
    // change.
    StepManager::Instance()->checkStep();
}

// Callers have already ruled out a missing `info`. g_Lang is set before SaveLocalFile(), or the
// old choice would be saved. `info` comes from StaticDB, and its last field is read before
// LoadTextInfo() loads the texts again.
void GameLogic::_adoptLanguage(uint8_t language, const T_LangInfo& info) {
    D_UI::Instance()->SetFontName(info.Font);
    g_Lang = language;
    if (g_bAmazonLanguage) PlatformImpl::getInstance()->setLanguage(language);
    SaveLocalFile();
    LoadConfigFile();
    g_FontFixed = info.FontFixed;
    StaticDB::Instance()->LoadTextInfo();
    _activitiesInNewLanguage();
}

// Settings are saved before anything else but the sound is shut down, and ExitGame() stands last
// because it may not return.
void GameLogic::Exit() {
    engine::Audio::instance().end();
    SaveLocalFile();
    NetMessage::Instance()->CloseConnect();
    engine::Director::instance().end();
    PlatformImpl::getInstance()->ExitGame();
}

// Kinds other than 1 and 2 are ignored. The kind itself is not kept, and several calls before the
// next tick make one prompt.
void GameLogic::ShowDiffAccountFrame(uint8_t kind) {
    if (IsOneOf(kind, 1, 2)) m_diffAccountPrompt = true;
}

bool GameLogic::TakeDiffAccountPrompt() {
    // Reads and clears in one go, so each notice is handed out once.
    return std::exchange(m_diffAccountPrompt, false);
}

void GameLogic::LogoutToLoginScreen() {
    PlatformImpl::getInstance()->Logout();
    ReloadGame();
    // Also forgets the server configuration. Unlike LangChange(), this method does not call
    // ConnectLoginSrv() itself but leaves the choice of login to the player.
    SetConSrvStep(E_ConSrvStep::Idle, true);
    if (g_pLoginFrame) g_pLoginFrame->ShowHalvexBtn(true);
}
