// The game controller: start-up, the game states, the road to the servers, loading and the web look-ups.
// Each of these has its own source file in App/GameLogic/.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "App/GameState.h"
#include "App/LoadPipeline.h"
#include "App/ServerConfig.h"
#include "Data/Text.h"

class GameObject;
struct T_LangInfo;
class PlayerBase;
struct MSG_CLIENT_LOGINTOLRESP;
namespace engine {
struct HttpResponse;
}

enum class E_ConSrvStep { Idle = 0, LoginServer = 1, GameServer = 2 };

class GameLogic {
public:
    static GameLogic* Instance();

    // ---- Start-up and the game as a whole

    // Runs the next start-up step, or with `all` every step that need not wait for the host.
    void DoInit(bool all = false);
    bool IsInited() const { return m_inited; }
    // The host's SDK layer is ready.
    void Pavsk_Inited();

    // Drops the session and goes back to the login state.
    void ReloadGame();
    // Takes on the language and logs in again.
    void LangChange(uint8_t language);
    // Takes on the language where the player stands, keeping the login, the game state and a running tutorial.
    void SwitchLanguageInPlace(uint8_t language);
    void Exit();

    // Regional edition: the host has noticed another account (1 or 2); the main tick tells the player.
    void ShowDiffAccountFrame(uint8_t kind);
    bool TakeDiffAccountPrompt();
    // Regional edition: logs out of the platform and offers the messenger logins again.
    void LogoutToLoginScreen();

    // Hooks for other platforms' editions; this one has nothing to do in them.
    void Update(float) {}
    void CreateURL() {}
    void SetGameCenterId(const char*) {}

    // ---- Game states

    // False for None and for the current state, which only has its screens shown again.
    bool SetGameState(E_Game_State state);
    E_Game_State GetState() const { return m_state; }
    E_Game_State GetPreviousState() const { return m_previousState; }
    // The opponent of the current state.
    PlayerBase* GetBattlePlayer() const;
    // Keeps a map object until the game returns home.
    void PushNodeObjectCache(GameObject* object);

    // ---- Logging in

    bool LoadConfigFile();
    // Does nothing while a login is under way.
    void ConnectLoginSrv(bool skipVersionCheck = false);
    void ConnectGameSrv();
    // Idle with `reset` also forgets the server configuration, so that the next login fetches it again.
    void SetConSrvStep(E_ConSrvStep step, bool reset);
    E_ConSrvStep GetConSrvStep() const { return m_conSrvStep; }
    // SetConSrvStep(Idle, true), then ConnectLoginSrv.
    void RestartLogin();
    // The login server has refused the account.
    void RespClientLogin(const MSG_CLIENT_LOGINTOLRESP* answer);

    void DirectLogin(const std::string& userId, const std::string& accessKey, bool bound);
    void RequestOvkIDByGuest();
    void RequestOvkIDByThird();
    void RequestOvkIDByIOS();

    // ---- Loading

    void RegisterLoad(E_LoadSetup kind, LoadStep step = {}, int total = 0);
    template <class Object>
    void RegisterLoad(E_LoadSetup kind, Object* object, bool (Object::*step)(int&), int total) {
        RegisterLoad(kind, std::bind_front(step, object), total);
    }
    // One frame's share of the loading; true once the city has been entered.
    bool LoadGame();

    // ---- Web look-ups

    void CheckShopInfoInfo();
    void CheckGiftBagUrl();
    // The store has verified the purchase of this product.
    void OnVerifyPurchaseBack(int productId);
    // The address at which the promotion service knows this player and device.
    static std::string GetAppPromotionUrl();

private:
    enum class InitStep { ReportExpansionFiles, CheckExpansionFiles, FirstFont, SecondFont, Services, AwaitHost };
    enum class ServerInfo { None, Requested, Answered };

    GameLogic() = default;

    bool _awaitsExpansionDownload();
    bool _runInitStep();
    // Its font, texts and page addresses; the choice is saved.
    void _adoptLanguage(uint8_t language, const T_LangInfo& info);
    void _initServices();

    static bool _isOlderThan(const std::string& version);
    void _prepareState(E_Game_State state);
    bool _enterHome();
    void _checkPopUps();
    void _clearNodeObjectCache();

    void _requestSrvInfo();
    void _completeSrvInfo(const engine::HttpResponse& response);
    bool _readSrvInfo(const std::string& xml);
    void _followSrvInfo(const ServerConfig& config);
    void _readCachedSrvInfo();
    void _connectNextLoginSrv(bool skipVersionCheck);
    void _connectLoginSrv(const std::string& address, int port, bool skipVersionCheck);
    void _abandonLogin(TextId status);
    void _finishRequestOVKID();

    void _initLoad(bool unused = false);
    void _resetWorld();
    void _initResourceInfo();
    bool _load_SpriteFrame(int& index);
    bool _load_StaticDB(int& index);
    bool _load_UI(int& index);
    void _load_Completed();

    void _requestConfigInfo();
    void _requestActivities();
    // After a change of language, logged in or not.
    void _activitiesInNewLanguage();
    void _requestAppPromotion();
    static void _completeActivityInfo(const std::string& body);
    static void _completeActivityInfoEx(const std::string& body);
    static void _completeShopInfo(const std::string& body);
    static void _completeGiftBagUrl(const std::string& body);
    static void _completeAppPromotion(const std::string& body);

    E_Game_State m_state = E_Game_State::None;
    E_Game_State m_previousState = E_Game_State::None;
    std::vector<GameObject*> m_nodeObjectCache;
    bool m_diffAccountPrompt = false;

    bool m_inited = false;
    InitStep m_initStep = InitStep::ReportExpansionFiles;
    bool m_awaitingExpansion = false;

    E_ConSrvStep m_conSrvStep = E_ConSrvStep::Idle;
    ServerInfo m_serverInfo = ServerInfo::None;
    size_t m_attempts = 0;
    unsigned m_latestSrvInfoRequest = 0;
    std::vector<std::string> m_srvInfoUrls;
    std::vector<LoginServer> m_loginServers;
    std::optional<size_t> m_loginServerIndex;

    LoadPipeline m_loading;
    std::vector<std::string> m_spriteSheets;

    std::optional<double> m_lastLookUpMs;
    std::optional<double> m_lastShopRequestMs;
};

// True while the player is in their own city, and not visiting, fighting, watching a replay or laying out the walls.
inline bool IsAtHome() {
    return GameLogic::Instance()->GetState() == E_Game_State::Home;
}
