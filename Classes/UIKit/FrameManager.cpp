#include "UIKit/FrameManager.h"

#include <tinyxml.h>

#include <algorithm>
#include <ranges>

#include "App/Globals.h"
#include "App/TextUtil.h"
#include "App/Tinyxml_loader.h"
#include "Model/Player.h"
#include "Model/Player/Battle.h"
#include "UIKit/AnnounceFrame.h"
#include "UIKit/D_Frame.h"
#include "UIKit/D_UI.h"
#include "UIKit/FormBase.h"
#include "UIKit/FormCover.h"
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

bool IsOverlay(const BaseFrame* screen) {
    return screen && screen->IsOverlay();
}

}  // namespace

FrameManager* FrameManager::Instance() {
    static auto* instance = new FrameManager;
    return instance;
}

void FrameManager::Init() {
    InstallModalRule();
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
        if (const auto rival = std::ranges::find_if(m_shown, &BaseFrame::IsMutex); rival != m_shown.end()) {
            BaseFrame* replaced = *rival;
            _speakForReplaced(screen, *replaced);
            _withdraw(replaced);
            _keepDrawnBeneath(screen, replaced);
        }
    }
    g_bDoShowFrame = false;
    m_shown.insert(std::ranges::upper_bound(m_shown, screen->GetSerial(), {}, &BaseFrame::GetSerial), screen);

    // Attached anew, the shade comes to lie directly under the screen, whose layout is attached next.
    if (screen->WantsShade() && g_pShadeFrame) {
        g_pShadeFrame->Close();
        if (screen->IsMutex()) g_pShadeFrame->Show();
    }
    if (!IsOverlay(screen)) m_top = screen;
    _notify(E_TopChange::Opened, screen);
}

void FrameManager::AddTopListener(const BaseFrame* owner, TopListener listener) {
    m_topListeners.emplace_back(owner, std::move(listener));
}

void FrameManager::RemoveTopListener(const BaseFrame* owner) {
    std::erase_if(m_topListeners, [owner](const auto& entry) { return entry.first == owner; });
}

void FrameManager::_notify(E_TopChange change, const BaseFrame* screen) {
    // A copy, because a listener may open a screen whose making registers another.
    for (const auto& [owner, listener] : std::vector(m_topListeners)) listener(change, screen);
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
    _notify(E_TopChange::Closing, form);
    if (form == m_top) _chooseTopBesides(form);
    _notify(E_TopChange::Closed, form);
}

void FrameManager::_chooseTopBesides(const BaseFrame* closing) {
    m_top = nullptr;
    for (BaseFrame* screen : std::views::reverse(m_shown)) {
        if (screen == closing || !screen->IsShow() || screen->IsMutex()) continue;
        m_top = screen;
        if (!IsOverlay(screen)) return;
    }
}

void FrameManager::_speakForReplaced(BaseFrame* dialog, BaseFrame& replaced) {
    if (!dialog->IsDialog() || dialog->DrawnOver() || !replaced.IsShow()) return;
    // A dialog over a dialog speaks for the window beneath both, if that one has any.
    BaseFrame* window = replaced.IsDialog() ? const_cast<BaseFrame*>(replaced.DrawnOver()) : &replaced;
    if (window && window != dialog) dialog->SpeakFor(window);
}

void FrameManager::_keepDrawnBeneath(const BaseFrame* dialog, BaseFrame* replaced) {
    const BaseFrame* window = dialog->DrawnOver();
    if (!window) return;
    // A dialog that follows another for the same window, such as the price after a question, keeps it drawn on.
    for (auto& [over, beneath] : m_drawnBeneath)
        if (beneath == window) over = dialog;
    if (replaced != window || replaced->IsShow()) return;
    replaced->KeepPicture();
    if (replaced->IsPictureKept()) m_drawnBeneath.emplace_back(dialog, replaced);
}

void FrameManager::_letPicturesGo(bool all) {
    std::erase_if(m_drawnBeneath, [all](const std::pair<const BaseFrame*, BaseFrame*>& entry) {
        const auto& [dialog, beneath] = entry;
        if (!beneath->IsPictureKept()) return true;  // shown again, or closed for good
        const D_Frame* layout = dialog->GetFrame();
        if (!all && layout && layout->IsVisible()) return false;  // the dialog stands, or is still closing
        beneath->LetPictureGo();
        return true;
    });
}

void FrameManager::ForgetFrame(const BaseFrame* screen) {
    std::erase_if(m_drawnBeneath, [screen](const std::pair<const BaseFrame*, BaseFrame*>& entry) {
        return entry.first == screen || entry.second == screen;
    });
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
    _letPicturesGo(true);
    HideSharedShade();
    m_top = nullptr;
}

void FrameManager::ClearGlobalFrame() {
    for (const auto& release : std::exchange(m_slotReleasers, {})) release();
}

bool FrameManager::IsShowPop() const {
    // An open question counts, though it brings its own shade: what waits for the city must not start under it.
    return (IsShown(m_top) && m_top->WantsShade()) || _isGamePopUpShown() || IsShown(AnnounceFrame::m_pThis) ||
           IsQuestionUp();
}

bool FrameManager::IsWindowUp() const {
    // A battle asked for and not yet answered, such as a raid's search under its interlude, is about to replace the
    // city: what would open over the city would open over the battle.
    if (GetMainPlayer()->GetBattleRequestInFlight() != BattleState::kNoRequest) return true;
    // Every screen made, not only those in the shown set: the arena's line-up keeps out of it, and replaces the
    // window open all the same.
    return IsShowPop() || std::ranges::any_of(BaseFrame::Existing(), [](const BaseFrame* screen) {
               return screen->IsShow() && screen->IsMutex() && !IsToast(screen);
           });
}

bool FrameManager::IsQuestionUp() const {
    return std::ranges::any_of(m_shown,
                               [](const BaseFrame* screen) { return screen->IsShow() && screen->IsQuestion(); });
}

void FrameManager::LoadFrameData() {
    // Once the dialog has ended, the window beneath it is gone unless the dialog's end brought it back.
    _letPicturesGo(false);
    if (IsShown(m_top)) m_top->LoadFrame();
    _loadGameFrames();
}

void FrameManager::LangChange() {
    const auto reopen = [](BaseFrame* screen) {
        screen->Close(true);
        screen->Show();
    };
    for (BaseFrame* screen : std::vector(m_shown.rbegin(), m_shown.rend())) {
        if (screen->IsShow() && !IsToast(screen)) reopen(screen);
    }
    _refreshGameFramesForLanguage();
    reopen(MsgInfoFrame::Instance());
}
