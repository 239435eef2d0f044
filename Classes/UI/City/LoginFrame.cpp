/*
 * Starts the login when the screen is filled and takes in the answer of a messenger login.
 * _initData asks for an account, or in the regional edition tries the platform's own login and
 * falls back on the messenger buttons. A tap on one of these goes to PlatformImpl, and
 * Login_Halvex takes the result, stores it in the main player and raises g_bHalvexReadyToLogin.
 */
#include "UI/City/LoginFrame.h"

#include "App/AuthManager.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/PlatformImpl.h"
#include "App/TextUtil.h"
#include "App/UserSettings.h"
#include "Engine/Audio.h"
#include "Model/Player.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr const char* kNarvoButton = "Halvex.NarvoCanvs";
constexpr const char* kZubButton = "Halvex.ZubCanvs";
constexpr int kLoginCancelled = 255;
constexpr int kLastLoginType = 6;

// Logins 1 and 3 come through the Zub messenger, 2 and 4 through the Narvi messenger.
void ChooseHalvexServer() {
    // A login through neither messenger leaves the server address and port as they were.
    if (!LoggedInByZub() && !LoggedInByNarvi()) return;
    g_strLoginSrvIP = LoggedInByZub() ? Settings().halvexZubLoginServer : Settings().halvexNarvoLoginServer;
    g_nLoginSrvPort = Settings().halvexLoginPort;
}

}  // namespace

LoginFrame* g_pLoginFrame = nullptr;

LoginFrame* LoginFrame::Instance() {
    return GlobalFrame(g_pLoginFrame);
}

LoginFrame::LoginFrame() : TitleScreen("login.xml") {}

void LoginFrame::_initUI() {
    TitleScreen::_initUI();
    ui().OnClick("CanvasLogin.PlayBtn", this, &LoginFrame::_playClicked);
    ui().OnClick(kNarvoButton, this, &LoginFrame::_messengerClicked);
    ui().OnClick(kZubButton, this, &LoginFrame::_messengerClicked);
    ui().SetVisible("ChatCanvas", !IsHalvexVersion() && !IsArial());
    ui().SetVisible("LoadCanvs.LoadProBkImg", !IsHalvexVersion());
    ui().SetVisible("CanvasLogin.AccountEdit", false);
    ui().SetVisible("CanvasLogin.PlayBtn", false);
    ShowHalvexBtn(IsHalvexVersion() && g_bShowHalvexLoginBtn);
}

void LoginFrame::_initData() {
    if (g_bAmazonLanguage) _showVersion();
    SetTips("");
    if (IsHalvexVersion()) {
        // The buttons stay hidden while the platform tries by itself and come back only if
        // ThirdLogin returns false.
        ShowHalvexBtn(false);
        if (!PlatformImpl::getInstance()->ThirdLogin()) ShowHalvexBtn(true);
    } else if (g_Lang == kLangPartnerMarket) {
        GameLogic::Instance()->RequestOvkIDByThird();
    } else {
        GameLogic::Instance()->RequestOvkIDByGuest();
    }
}

// Calls the base class directly, because this class's own Close does nothing.
void LoginFrame::CloseEx() {
    BaseFrame::Close(false);
}

void LoginFrame::SetTips(const std::string& text) {
    ui().SetText("LoadCanvs.TipLabel", text);
}

void LoginFrame::_playClicked() {
    const std::string account = ui().GetText("CanvasLogin.AccountEdit");
    Player* player = GetMainPlayer();
    player->SetUserType(static_cast<uint8_t>(E_UserType::None));
    player->SetUserName(account);
    // The typed account serves as both name and numeric id, and both are set before the connection
    // starts.
    player->SetUserId(ToInt64(account));
    GameLogic::Instance()->ConnectLoginSrv();
    SaveLocalFile();
}

void LoginFrame::_messengerClicked(D_Control* sender) {
    ShowHalvexBtn(false);
    PlatformImpl* platform = PlatformImpl::getInstance();
    // One handler serves both buttons and tells them apart by comparing the sender with the
    // control found.
    sender == ui().Find(kNarvoButton) ? platform->NarvoLogin() : platform->ZubLogin();
}

// Outside the regional edition a request to show counts as one to hide. Each button also needs its
// own flag. Music and effects are silenced only on showing; hiding does not resume them.
void LoginFrame::ShowHalvexBtn(bool show) {
    show = show && IsHalvexVersion();
    ui().SetVisible(kNarvoButton, show && g_bHalvexNarvoBtn);
    ui().SetVisible(kZubButton, show && g_bHalvexZubBtn);
    if (!show) return;
    engine::Audio::instance().pauseMusic();
    engine::Audio::instance().stopAllEffects();
}

void LoginFrame::Login_Halvex(const std::string& openId, const std::string& token, const std::string& pf,
                              const std::string& pfKey, const std::string& payToken, int loginType) {
    // A cancelled login brings the buttons back for another try, while a type outside 1 to 6 is
    // dropped without changing anything.
    if (loginType == kLoginCancelled) return ShowHalvexBtn(true);
    if (loginType < 1 || loginType > kLastLoginType) return;
    if (PlatformImpl::getInstance()->IsDiffAccount()) return ShowHalvexBtn(true);

    // The type is set before the server is chosen, since that choice depends on which messenger
    // was used.
    g_btHalvexLoginType = static_cast<uint8_t>(loginType);
    ChooseHalvexServer();
    Player* player = GetMainPlayer();
    player->SetHalvexOpenID(openId);
    player->SetHalvexAccessToken(token);
    player->SetHalvexPF(pf);
    player->SetHalvexPFKey(pfKey);
    player->SetHalvexPayToken(payToken);
    // Raised only after the player holds all the login data.
    g_bHalvexReadyToLogin = true;
    ShowHalvexBtn(false);
}

void LoginFrame::HalvexLogin() {
    PlatformImpl::getInstance()->ThirdLogin();
}
