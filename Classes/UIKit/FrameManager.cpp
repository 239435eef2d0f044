#include "UIKit/FrameManager.h"

#include <tinyxml.h>

#include <algorithm>
#include <ranges>

#include "App/Globals.h"
#include "App/TextUtil.h"
#include "App/Tinyxml_loader.h"
#include "UI/City/GameFrame.h"
#include "UI/SandTable/STMainFrame.h"
#include "UI/Shop/ShopFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UI/Social/NobilityUpLevelFrame.h"
#include "UI/Social/SocialFrame.h"
#include "UIKit/AnnounceFrame.h"
#include "UIKit/D_Frame.h"
#include "UIKit/D_UI.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/ShadeFrame.h"

bool g_bDoShowFrame = false;

namespace {

std::string TextOf(const TiXmlElement& element, const char* attribute) {
    const char* value = element.Attribute(attribute);
    return value ? value : "";
}

bool IsToast(const BaseFrame* screen) {
    return screen == MsgInfoFrame::m_pThis;
}

// The chat panel and the toasts lie over whatever the player is doing.
bool IsOverlay(const BaseFrame* screen) {
    return IsToast(screen) || screen == ChatFrame::m_pThis;
}

template <class Hud>
void ResetUnlessOpening(Hud* hud, const BaseFrame* opening) {
    if (IsShown(hud) && opening != hud && !IsToast(opening)) hud->ResetControl();
}

}  // namespace

FrameManager* FrameManager::Instance() {
    static auto* instance = new FrameManager;
    return instance;
}

void FrameManager::Init() {
    if (m_designSize.width == 0) m_designSize = D_UI::GetScreenSize();
    _loadFitInfo();
}

bool FrameManager::_loadFitInfo() {
    const XmlDocumentPtr document = Tinyxml_loader::LoadTiXmlCodument("ui/ui_fit.xml", true);
    if (!Tinyxml_loader::IsUsable(document)) return false;
    m_folder = TextOf(*document->RootElement(), "DefaultFolder");
    for (auto* row = document->RootElement()->FirstChildElement(); row; row = row->NextSiblingElement()) {
        if (ToInt(TextOf(*row, "lang")) != g_Lang) continue;
        m_folder = TextOf(*row, "Folder");
        m_designSize = {ToInt(TextOf(*row, "W")), ToInt(TextOf(*row, "H"))};
        break;
    }
    return true;
}

std::unique_ptr<D_Frame> FrameManager::CreateFrame(const std::string& file) const {
    return D_UI::Instance()->LoadFrame(m_folder + file);
}

void FrameManager::AppendShowFrame(BaseFrame* screen) {
    if (screen == g_pShadeFrame) return;

    g_bDoShowFrame = true;
    _withdraw(screen);
    if (screen->IsMutex()) {
        if (const auto rival = std::ranges::find_if(m_shown, &BaseFrame::IsMutex); rival != m_shown.end())
            _withdraw(*rival);
    }
    g_bDoShowFrame = false;
    m_shown.insert(std::ranges::upper_bound(m_shown, screen->GetSerial(), {}, &BaseFrame::GetSerial), screen);

    // Attached anew, the shade comes to lie directly under the screen, whose layout is attached next.
    if (screen->WantsShade() && g_pShadeFrame) {
        g_pShadeFrame->Close();
        if (screen->IsMutex()) g_pShadeFrame->Show();
    }
    if (!IsOverlay(screen)) m_top = screen;
    ResetUnlessOpening(GameFrame::m_pThis, screen);
    ResetUnlessOpening(STMainFrame::m_pThis, screen);
}

void FrameManager::_withdraw(BaseFrame* screen) {
    if (std::erase(m_shown, screen) > 0 && screen->IsShow()) screen->Close(false);
}

void FrameManager::CloseFrame(FormBase* form, bool animate) {
    if (!form->IsShow()) return;
    if (!animate) {
        _doClose();
    } else if (form->IsMutex() && IsShown(g_pShadeFrame)) {
        g_pShadeFrame->FadeAway();
    }
    if (GameFrame::m_pThis) GameFrame::m_pThis->RefreshTipBtn(false);
    if (form == m_top) _chooseTopBesides(form);
    if (STMainFrame::m_pThis) STMainFrame::m_pThis->RefreshTipBtn(false);
    // Back on top, the city asks for the name it may have held back while the screen was open.
    if (m_top && m_top == GameFrame::m_pThis) GameFrame::m_pThis->AskForNameIfDue();
}

void FrameManager::_chooseTopBesides(const BaseFrame* closing) {
    m_top = nullptr;
    for (BaseFrame* screen : std::views::reverse(m_shown)) {
        if (screen == closing || !screen->IsShow() || screen->IsMutex()) continue;
        m_top = screen;
        if (!IsOverlay(screen)) return;
    }
}

void FrameManager::ForgetFrame(const BaseFrame* screen) {
    std::erase(m_shown, screen);
    if (m_top == screen) m_top = nullptr;
}

void FrameManager::_doClose() {
    HideSharedShade();
}

void FrameManager::CloseAllFrame() {
    // A copy, because a closing screen may open another.
    for (BaseFrame* screen : std::vector(m_shown)) {
        if (!IsToast(screen)) screen->Close(true);
    }
    m_shown.clear();
    HideSharedShade();
    m_top = nullptr;
}

void FrameManager::ClearGlobalFrame() {
    for (const auto& release : std::exchange(m_slotReleasers, {})) release();
}

bool FrameManager::IsShowPop() const {
    return (IsShown(m_top) && m_top->WantsShade()) || IsShown(g_pNobilityUpLevelFrame) ||
           IsShown(AnnounceFrame::m_pThis);
}

void FrameManager::LoadFrameData() {
    if (IsShown(m_top)) m_top->LoadFrame();
    ChatFrame::Instance()->LoadFrame();
    if (IsHalvexVersion()) SocialFrame::Instance()->LoadFrame();
}

void FrameManager::LangChange() {
    const auto reopen = [](BaseFrame* screen) {
        screen->Close(true);
        screen->Show();
    };
    for (BaseFrame* screen : std::vector(m_shown.rbegin(), m_shown.rend())) {
        if (screen->IsShow() && !IsToast(screen)) reopen(screen);
    }
    if (IsShown(GameFrame::m_pThis)) ShopFrame::Instance()->RefreshBuildNum(true);
    reopen(MsgInfoFrame::Instance());
}
