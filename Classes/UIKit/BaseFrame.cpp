/*
 * Builds, shows, hides and drops the layout that a screen owns. The first Show runs _initUI and
 * _setText, and a showing with a layout ends by revealing it and calling _initData; Close only
 * hides it, so the controls keep their state. A change of language makes the next Show build the
 * layout anew. m_shown means open, while m_pictureKept means closed but still drawn.
 */
#include "UIKit/BaseFrame.h"

#include "App/Globals.h"
#include "Engine/SpriteFrameCache.h"
#include "Model/Player.h"
#include "UIKit/Controls.h"
#include "UIKit/D_LayoutSwitch.h"
#include "UIKit/FrameManager.h"
#include "UIKit/LabelUtils.h"

namespace {

// Every screen shows these, so they keep their textures.
constexpr const char* kSharedBackgrounds[] = {"FrameBkgCanvs.FrameBkg_L", "FrameBkgCanvs.FrameBkg_R",
                                              "TitleBkgCanvs.TitleBkg_L", "TitleBkgCanvs.TitleBkg_R"};

unsigned g_nScreensMade = 0;

// A function-local static is built on first use, so the list is there even for a screen that is
// constructed during static initialisation.
std::vector<BaseFrame*>& Made() {
    static std::vector<BaseFrame*> screens;
    return screens;
}

}  // namespace

BaseFrame::BaseFrame(std::string layoutFile, FrameTraits traits)
    : m_layoutFile(std::move(layoutFile)),
      m_centered(traits.centered),
      m_mutex(traits.mutex),
      m_serial(++g_nScreensMade) {
    Made().push_back(this);
}

BaseFrame::~BaseFrame() {
    std::erase(Made(), this);
    FrameManager::Instance()->ForgetFrame(this);
    FrameManager::Instance()->RemoveTopListener(this);
    _dropLayout();
}

const std::vector<BaseFrame*>& BaseFrame::Existing() {
    return Made();
}

Controls BaseFrame::ui() const {
    return Controls(m_pFrame.get());
}

void BaseFrame::Show() {
    if (m_layoutFile.empty()) return;  // a frame made without a layout has nothing to show
    _register();
    // The flag is set before _initUI runs, so a Show called from inside the set-up does not start
    // it again.
    if (!std::exchange(m_initialised, true)) {
        _initUI();
        if (m_centered) Center();
        _setText();
    }
    if (m_textLanguage != g_Lang) {
        _reloadUI();
        if (m_centered) Center();
    }
    // _reloadUI leaves m_textLanguage at the old value, so a rebuilt layout comes through here for
    // its texts. A change of font mode alone gets here without a rebuild.
    if (m_textLanguage != g_Lang || m_textFontIsTtf != g_IsFontTTF) {
        _reflashFont();
        _setText();
    }
    if (!m_pFrame) return;
    _reveal();
    _initData();
    // The screen has written and styled its tabs by now.
    if (m_pFrame) ShareTabCaptionType(m_pFrame->GetRoot());
    // Comes after _initData, which may still need the account of the previous showing.
    m_lastUserId = GetMainPlayer()->GetUserId();
}

void BaseFrame::Close(bool) {
    m_shown = false;
    m_pictureKept = false;
    if (m_pFrame) m_pFrame->SetVisible(false);
}

void BaseFrame::ShowFrame(int) {
    if (m_shown || !m_pFrame) return;
    // A layout that is still on screen needs only the flag. A hidden one or a kept picture is
    // registered first, so that the manager acts before it is revealed.
    if (!_isLayoutVisible()) {
        _register();
        _reveal();
    }
    m_shown = true;
}

void BaseFrame::SetZOrder(int zOrder) {
    m_zOrder = zOrder;
    if (m_pFrame) m_pFrame->ZOrder(zOrder);
}

void BaseFrame::KeepPicture() {
    if (!m_pFrame || m_shown) return;
    // m_shown stays false, so IsShow goes on reporting the screen as closed while its layout is
    // drawn.
    m_pictureKept = true;
    m_pFrame->SetVisible(true);
    m_pFrame->GetRoot()->reloadTexture();
}

void BaseFrame::LetPictureGo() {
    if (!std::exchange(m_pictureKept, false)) return;
    if (m_pFrame && !m_shown) m_pFrame->SetVisible(false);
}

void BaseFrame::Center() {
    if (m_pFrame) m_pFrame->Center();
}

void BaseFrame::SetEnabled(bool enabled) {
    if (m_pFrame) m_pFrame->SetEnabled(enabled);
}

void BaseFrame::_initUI() {
    // With a layout present this does nothing, which is why _reloadUI drops the old one first.
    if (m_pFrame) return;
    m_pFrame = FrameManager::Instance()->CreateFrame(m_layoutFile);
    // The order may have been set before there was a layout, as AnnounceFrame's constructor does
    // with 10, so the stored value is applied now.
    if (m_zOrder != 0) SetZOrder(m_zOrder);
    for (const char* path : kSharedBackgrounds) {
        if (D_Control* background = ui().FindOptional(path)) background->SetReleaseTexture(false);
    }
}

// Overrides must call this: Show compares the two values noted here, and with stale ones it would
// rebuild the layout or rewrite the texts again.
void BaseFrame::_setText() {
    m_textLanguage = g_Lang;
    m_textFontIsTtf = g_IsFontTTF;
    if (m_pFrame) D_LayoutSwitch::Instance()->SwitchLayout(m_layoutFile, m_pFrame.get());
}

void BaseFrame::_beginShow() {
    g_bUiInit = true;
}

void BaseFrame::_endShow() {
    // Cleared before the reload, which would otherwise run while textures are still held back.
    g_bUiInit = false;
    if (m_pFrame) m_pFrame->GetRoot()->reloadTexture();
}

void BaseFrame::_reflashFont() {
    if (m_pFrame) m_pFrame->GetRoot()->ReflashFont();
}

// The call to _initUI is virtual, so the screen's own bindings are made again too. Pointers to
// controls of the old layout are dead after this.
void BaseFrame::_reloadUI() {
    if (!m_pFrame) return;
    _dropLayout();
    _initUI();
}

bool BaseFrame::_isOtherUser() const {
    return m_lastUserId != GetMainPlayer()->GetUserId();
}

bool BaseFrame::_isLayoutVisible() const {
    // A kept picture is no screen closing: showing it again opens it as from closed.
    return m_pFrame && m_pFrame->IsVisible() && !m_pictureKept;
}

void BaseFrame::_register() {
    if (m_registers) FrameManager::Instance()->AppendShowFrame(this);
}

void BaseFrame::_reveal() {
    // A kept picture is attached again, so that it comes to lie over the shade that the manager just placed.
    if (std::exchange(m_pictureKept, false)) m_pFrame->SetVisible(false);
    m_pFrame->SetVisible(true);
    m_pFrame->GetRoot()->reloadTexture();
    m_shown = true;
}

void BaseFrame::_dropLayout() {
    // The sheet's name is read from the layout, so the sheet has to go before the layout does.
    if (m_pFrame && !m_pFrame->GetSpriteSheet().empty()) {
        engine::SpriteFrameCache::instance().removeSheet(m_pFrame->GetSpriteSheet());
    }
    m_pFrame.reset();
}
