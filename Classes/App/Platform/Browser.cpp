// Links into the two browsers, and the mask that covers the game while the in-app one is open.
#include "App/AuthManager.h"
#include "App/Format.h"
#include "App/Globals.h"
#include "App/Platform/HostMethods.h"
#include "App/PlatformImpl.h"
#include "App/TextUtil.h"
#include "App/VersionManager.h"
#include "Engine/Actions.h"
#include "Engine/Director.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/TextureCache.h"
#include "Model/Player.h"
#include "UIKit/D_Control.h"
#include "UIKit/D_UI.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr size_t kMaxQueryLength = 511;
constexpr int kMaskPriority = -9999;
constexpr int kMaskZOrder = 999;
constexpr int kSpinnerFrames = 8;
constexpr TextId kPageNotOpened{164000};
constexpr TextId kNoBrowserHere{171900};
constexpr float kSpinnerFrameSeconds = 0.12f;

std::string StandardQuery() {
    const Player* player = GetMainPlayer();
    const std::string version = UrlEncode(VersionManager::Instance()->GetVersion());
    const std::string device = UrlEncode(g_strDeviceInfo);
    return Format(g_strUrlPara, UrlEncode(AuthManager::Instance()->GetAccessKey()), std::to_string(player->GetUserId()),
                  UrlEncode(player->GetName()), version, device, UrlEncode(g_strDeviceSysVersion), device, version,
                  LanguageCode())
        .substr(0, kMaxQueryLength);
}

void AddShade(engine::Node& mask) {
    engine::Sprite* shade = engine::Sprite::fromFile("ui/res/shade.png.pvr.ccz");
    if (!shade) return;
    shade->setAnchorPoint({0, 0});
    shade->setScaleX(mask.getContentSize().width / shade->getContentSize().width);
    shade->setScaleY(mask.getContentSize().height / shade->getContentSize().height);
    mask.addChild(shade);
}

void AddSpinner(engine::Node& mask) {
    std::vector<engine::SpriteFrame*> frames;
    for (int index = 0; index < kSpinnerFrames; ++index) {
        engine::Texture* texture = engine::TextureCache::instance().load(Format("ui/res/interlude/%02d.png", index));
        if (!texture) return;
        frames.push_back(engine::make<engine::SpriteFrame>(texture, engine::Rect{{}, texture->getSize()}));
    }
    auto* spinner = engine::make<engine::Sprite>(frames.front());
    spinner->setPosition({mask.getContentSize().width / 2, mask.getContentSize().height / 2});
    spinner->runAction(engine::actions::repeatForever(engine::actions::animate(frames, kSpinnerFrameSeconds)));
    mask.addChild(spinner);
}

}  // namespace

void PlatformImpl::UrlAddParam(std::string_view url, std::string& out) {
    std::string link(url);
    const bool hasQuery = url.find('?') != std::string_view::npos;
    if (!IsHalvexVersion() && !(hasQuery && url.ends_with('&'))) link += (hasQuery ? "&" : "?") + StandardQuery();
    out = std::move(link);
}

void PlatformImpl::BrowserToJump(std::string_view url) {
    std::string link;
    UrlAddParam(url.starts_with('*') ? g_strSubmitBugUrl : url, link);
    android_BrowserToJump(link);
}

void PlatformImpl::OpenGrowserSkip(std::string_view url) {
    std::string link;
    UrlAddParam(url, link);
    ShowMask();
    android_OpenBrowserSkip(link);
}

void PlatformImpl::ShowMask() {
    if (m_mask) return;
    m_mask = engine::make<D_Control>();
    m_mask->SetTouchEnable(true);
    m_mask->SetEvtPriority(kMaskPriority);
    m_mask->setContentSize(engine::Director::instance().getWinSize());
    AddShade(*m_mask);
    AddSpinner(*m_mask);
    D_UI::Instance()->GetLayer()->addChild(m_mask, kMaskZOrder);
}

void PlatformImpl::HideMask() {
    if (m_mask) std::exchange(m_mask, nullptr)->removeFromParent();
}

// The player is told the page's address, to type it into a browser, without the query: that carries the access key.
// A page of the game's own server on this computer has no address worth typing anywhere else: it is only said that
// no browser was found.
void PlatformImpl::PageNotOpened(std::string_view url) {
    HideMask();
    const std::string_view address = url.substr(0, url.find('?'));
    const size_t scheme = address.find("://");
    const std::string_view host = scheme == std::string_view::npos ? address : address.substr(scheme + 3);
    if (host.starts_with("127.") || host.starts_with("localhost") || host.starts_with("[::1]"))
        return Toast(kNoBrowserHere);
    Toast(kPageNotOpened, std::string(address));
}

void PlatformImpl::WebColosedNotice() {
    HideMask();
    GetMainPlayer()->CheckNotify();
}
