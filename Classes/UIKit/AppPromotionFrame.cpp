/*
 * Fetches the picture of a promotion, keeps it in the writable folder and shows it on a screen
 * where a tap opens the promoted page. DownImg settles the local path and sends the request,
 * _downComplete saves the bytes under that path, and _initData draws the file once it exists.
 * These steps share g_AppPromotionInfo rather than members, so a download can finish without a
 * screen.
 */
#include "UIKit/AppPromotionFrame.h"

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/PlatformImpl.h"
#include "App/Storage.h"
#include "App/TimeUtil.h"
#include "Engine/FileUtils.h"
#include "Engine/HttpClient.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr std::chrono::seconds kDownloadTimeout{30};
constexpr int kLeastBattlePower = 300;

bool HasPicture() {
    return engine::FileUtils::instance().exists(g_AppPromotionInfo.imagePath);
}

}  // namespace

AppPromotionFrame* AppPromotionFrame::m_pThis = nullptr;

AppPromotionFrame* AppPromotionFrame::Instance() {
    return GlobalFrame(m_pThis);
}

AppPromotionFrame::AppPromotionFrame() : FormBase("AppPromotion.xml", {.centered = true, .mutex = true}) {}

void AppPromotionFrame::DownImg() {
    T_AppPromotionInfo& promotion = g_AppPromotionInfo;
    // Takes what follows the last slash, so "a/b/pic.png" gives "pic.png". Without a slash, npos +
    // 1 wraps to 0 and the whole string is the name.
    const std::string name = promotion.imageUrl.substr(promotion.imageUrl.rfind('/') + 1);
    if (promotion.state != T_AppPromotionInfo::kValid || name.find('.') == std::string::npos ||
        !engine::staysInFolder(name))
        return;
    // Set before the check for an existing file, since HasPicture and _downComplete both read the
    // path from here.
    promotion.imagePath = GetWritablePath() + "AppPromotion/" + name;
    if (HasPicture()) return;
    engine::HttpClient::instance().send(
        {.url = promotion.imageUrl, .connectTimeout = kDownloadTimeout, .onResponse = _downComplete});
}

// Static, because a change of language may have replaced the screen meanwhile.
void AppPromotionFrame::_downComplete(const engine::HttpResponse& response) {
    if (!response.succeeded) return Log("response failed");
    // An empty body is not saved, because the empty file would count as a picture and stop later
    // downloads.
    if (response.body.empty() || !engine::saveFile(g_AppPromotionInfo.imagePath, response.body)) return;
    if (IsShown(m_pThis)) m_pThis->_initData();
}

void AppPromotionFrame::Show() {
    // Opening the screen this way also uses up the automatic showing. The notice time moves on
    // only if there was a picture to see.
    FormBase::Show();
    m_autoShown = true;
    if (HasPicture()) g_nAppLastNoticeTime = static_cast<int>(NowSeconds());
}

bool AppPromotionFrame::AutoShow() {
    // A layout left by an earlier showing also rules this out. The base class's Show is called
    // below, so neither m_autoShown nor the notice time changes here.
    const bool due = !m_autoShown && !m_pFrame && !StepManager::Instance()->IsGuiding() &&
                     IsAtHome() &&
                     GetMainPlayer()->GetBattlePower() >= kLeastBattlePower &&
                     g_AppPromotionInfo.state == T_AppPromotionInfo::kValid && HasPicture();
    if (due) FormBase::Show();
    return due;
}

void AppPromotionFrame::_initUI() {
    FormBase::_initUI();
    if (D_Control* picture = ui().OnClick("AppImg", this, &AppPromotionFrame::_clickEvt)) picture->SetZoomEnable(false);
}

void AppPromotionFrame::_initData() {
    ui().SetImage("AppImg", HasPicture() ? g_AppPromotionInfo.imagePath : "");
}

void AppPromotionFrame::_clickEvt(D_Control*) {
    PlayClick();
    Close(true);
    PlatformImpl::getInstance()->OpenGrowserSkip(g_AppPromotionInfo.clickUrl);
}

void AppPromotionFrame::_closeClickEvt(D_Control* sender) {
    FormBase::_closeClickEvt(sender);
    // No response handler is given, so the outcome of this request is ignored.
    engine::HttpClient::instance().send({.url = GameLogic::GetAppPromotionUrl()});
}
