/*
 * Runs the settings window with its two tabs, the settings pages and the push preferences. Clicks
 * bound in _initUI lead to small handlers, and SetFrameTab decides which page's panel is seen. An
 * account change is first noted in m_mode, m_kind and m_mail, and DoAccountBind then carries out
 * what they hold. The push preferences are a bit set in m_notices: _fillPushList draws it as
 * checks, and _sendNotices reads the checks back and sends the new set. _initData has to load
 * m_notices before the push tab is drawn.
 */
#include "UI/City/SettingFrame.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "App/AudioManager.h"
#include "App/AuthManager.h"
#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/PlatformImpl.h"
#include "App/Settings.h"
#include "App/UserSettings.h"
#include "Data/Lookup.h"
#include "Data/Records/Help.h"
#include "Data/Records/Language.h"
#include "Data/StaticDB.h"
#include "Model/Player.h"
#include "Net/Messages/Support.h"
#include "Net/Messages/TypedTexts.h"
#include "Net/NetCenter/Role.h"
#include "Net/NetCenter/Support.h"
#include "UI/Social/ChatFrame.h"
#include "UI/Social/SocialFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_EditBox.h"
#include "UIKit/D_Label.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kOn{34076};
constexpr TextId kOff{34088};
constexpr TextId kMusic{173851};
constexpr TextId kSounds{173852};
constexpr TextId kPush{34093};
constexpr TextId kHalvexPush{1706};
constexpr TextId kLowMemoryOn{31659};
constexpr TextId kLowMemoryOff{31638};
constexpr TextId kPlayerId{34073};
constexpr TextId kAccount{773};
constexpr TextId kBindTitle{758};
constexpr TextId kSwitchTitle{759};
constexpr TextId kContactItems[] = {34063, 34064, 34065, 34066};
constexpr TextId kAllNotices{38115};
constexpr TextId kLoginType{746};
constexpr TextId kBindSocial{747};
constexpr TextId kBindSocialTip{761};
constexpr TextId kSwitchSocialTip{762};
constexpr TextId kSwitchMail{753};
constexpr TextId kDeviceGuest{754};
constexpr TextId kSocialPage{755};
constexpr TextId kVersion{42910};
constexpr TextId kFeedbackTips[] = {37329, 37330, 37331};
constexpr TextId kSend{37328};
constexpr TextId kFeedbackSent{31350};
// The first eleven notices take the ids 38101 to 38111 in order; the twelfth has an id apart,
// kLastNotice.
constexpr TextId kFirstNotice{38101};
constexpr TextId kLastNotice{38114};
constexpr TextId kSettingsTab{42911};
constexpr TextId kNoticesTab{42912};
constexpr TextId kBindMail{42913};
constexpr TextId kNoMailAccount{161707};

// How the account was obtained: its name, and what its value line is titled.
struct LoginLook {
    TextId name;
    TextId accountTitle;
};
// A type that is missing here is shown as a device guest: _showAccountInfo finds no entry and
// hides the account line.
const std::map<E_UserType, LoginLook> kLoginLooks{
    {E_UserType::Facebook, {749, 776}}, {E_UserType::GameCenter, {750, 775}}, {E_UserType::Google, {751, 777}}};

// Must divide evenly by the columns, since _fillPushList makes kNotices / kNoticeColumns rows: 12
// / 2 gives 6, but 13 / 2 would give 6 as well and lose the last notice.
constexpr int kNotices = 12;
constexpr const char* kNoticeItems[] = {"ItemCanvs_1", "ItemCanvs_2"};  // the columns of a row
// Follows the array above. Drawing and reading the checks both use it, so a check keeps the same
// bit in _fillPushList and _sendNotices.
constexpr int kNoticeColumns = std::ssize(kNoticeItems);
// In this language _forumClick uses the platform's ShowBBS, and _pushClick registers through
// RegGeTui.
constexpr uint8_t kLanguageWithPlatformForum = 7;
constexpr uint8_t kLanguageWithoutLiveSupport = 3;
// The push button's tag remembers whether this device is registered for notices.
constexpr int kPushOff = 0;
constexpr int kPushOn = 1;
constexpr float kValueGap = 4;

// Paths from the form's root. The language list and the contact menu lie inside the main page.
constexpr const char* kMain = "SettingCanvas.MainCanvas";
constexpr const char* kLangList = "SettingCanvas.MainCanvas.LanListCanvs";
constexpr const char* kContact = "SettingCanvas.MainCanvas.CanvasEmailMenu";
constexpr const char* kPushList = "PushConfCanvas.List.PushListBox";
constexpr const char* kAllCheck = "PushConfCanvas.SACanvs";

// Every page's panel, by the page that shows it; several pages share one.
const std::map<E_SettingFrameTab, const char*> kPages{
    {E_SettingFrameTab::Main, "MainCanvas"},
    {E_SettingFrameTab::BindMail, "AccountBindCanvas"},
    {E_SettingFrameTab::SwitchMail, "AccountBindCanvas"},
    {E_SettingFrameTab::Feedback, "FeedBackCanvs"},
    {E_SettingFrameTab::Help, "HelpCanvs"},
    {E_SettingFrameTab::IosAccount, "AccountIosMenuCanvas"},
    {E_SettingFrameTab::AndroidAccount, "AccountAndroidMenuCanvas"},
    {E_SettingFrameTab::SocialAccount, "AccountCrossMenuCanvas"},
};

// The lists that open over the main page take the taps before the buttons under them.
D_Control* OverPage(D_Control* control) {
    if (control) control->SetEvtPriority(TouchPriority::kList - 1);
    return control;
}

std::string UserIdText() {
    return Format("%lld", GetMainPlayer()->GetUserId());
}

// Puts `value` 4 points after the end of the title's text: to its right, or in Arabic to its left.
void PlaceAfter(const Controls& page, const char* title, const char* value) {
    auto* label = page.Find<D_Label>(title);
    D_Control* next = page.Find(value);
    if (!label || !next) return;
    // The width of the drawn text, not of the label's box, which can be wider.
    const float width = label->getFontContentSize().width;
    if (IsArial()) {
        // The Arabic text ends at the right edge of its box. With the label at 100, its box 200
        // wide, its text 80 and the value 50, this gives 100 + 200 - 80 - 4 - 50 = 166: the value
        // ends at 216, and the text begins at 220.
        next->setPositionX(label->getPositionX() + label->Width() - width - kValueGap - next->Width());
    } else {
        // With the label at 100 and a text 80 wide, the value starts at 184.
        next->setPositionX(label->getPositionX() + width + kValueGap);
    }
}

// One edition lets the player switch only when it has more than one language.
bool LanguageSwitchEnabled() {
    // For any other edition the first half is already true, and the number of languages does not
    // matter.
    return g_GameID != Settings().editionWithOneLanguageUnlessMore || StaticDB::Instance()->GetLanguages().size() > 1;
}

}  // namespace

SettingFrame* g_pSettingFrame = nullptr;

SettingFrame* SettingFrame::Instance() {
    return GlobalFrame(g_pSettingFrame);
}

SettingFrame::SettingFrame() : FormBase("setting.xml", {.centered = true, .mutex = true}) {}

void SettingFrame::_initUI() {
    FormBase::_initUI();
    // Without a frame there are no controls to bind.
    if (!m_pFrame) return;
    const Controls main = ui().In(kMain);
    // Holds only handlers without a parameter. _pushClick needs its sender for the tag, so it is
    // bound apart from the table.
    struct Binding {
        const char* path;
        void (SettingFrame::*click)();
    };
    const Binding bindings[] = {
        {"MusicCanvs.BtnCanvs", &SettingFrame::_musicClick},
        {"SoundCanvs.BtnCanvs", &SettingFrame::_soundClick},
        {"MidCanvs.LangCanvs", &SettingFrame::_langListClick},
        {"SwitchLangBtn", &SettingFrame::_langListClick},
        {"MidCanvs.LowCanvs", &SettingFrame::_lowConfigClick},
        {"MidCanvs.ForumCanvs", &SettingFrame::_forumClick},
        {"EmailCanvs", &SettingFrame::_contactClick},
        {"LiveSupportCanvs", &SettingFrame::_bugClick},
        {"SubMitBugCanvs", &SettingFrame::_bugClick},
        {"TermsServiceCanvs", &SettingFrame::_termsClick},
        {"PrivacyPalicyCanvs", &SettingFrame::_privacyClick},
        {"FBFansCanvs", &SettingFrame::_fansClick},
        {"TWFansCanvs", &SettingFrame::_newsClick},
        {"OvkCanvs.SwitchCanvs", &SettingFrame::_accountClick},
    };
    for (const Binding& binding : bindings) OverShade(main.OnClick(binding.path, this, binding.click));
    OverShade(main.OnClick("GCMCanvs", this, &SettingFrame::_pushClick));
    // Tags 0 to 3 belong to the controls Canvas_1 to Canvas_4.
    for (int tag = 0; tag < 4; ++tag)
        OverPage(ui().In(kContact).OnClick(Format("Canvas_%d", tag + 1), this, &SettingFrame::_supportClick, tag));
    OverShade(ui().OnClick("BackImg", this, &SettingFrame::_backClick));
    OverShade(ui().OnClick("SettingCanvas.FeedBackCanvs.SendCanvs", this, &SettingFrame::_sendFeedback));
    const Controls android = ui().In("SettingCanvas.AccountAndroidMenuCanvas.ButtonCanvs");
    OverShade(android.OnClick("BindGPCanvs", this, &SettingFrame::_bindMailPage));
    OverShade(android.OnClick("SwitchGPPlatCanvs", this, &SettingFrame::_switchMailPage));
    OverShade(android.OnClick("DeviceCanvs", this, &SettingFrame::_deviceClick));
    OverShade(android.OnClick("CrossPlatCanvs", this, &SettingFrame::_socialPage));
    const Controls social = ui().In("SettingCanvas.AccountCrossMenuCanvas");
    OverShade(social.OnClick("BindCanvs.BtnCanvs", this, &SettingFrame::_socialBind));
    OverShade(social.OnClick("LoginCanvs.BtnCanvs", this, &SettingFrame::_socialSwitch));
    // The last argument becomes the button's tag, and _tabBtnClick takes it as the number of the
    // tab to show. ChangeTab depends on these tags too.
    OverShade(ui().OnClick("CanvasTab_1", this, &SettingFrame::_tabBtnClick, 0));
    OverShade(ui().OnClick("CanvasTab_2", this, &SettingFrame::_tabBtnClick, 1));
    OverShade(ui().In(kAllCheck).OnClick("", this, &SettingFrame::_pushAllClick));
    if (auto* box = ui().Find<D_EditBox>("SettingCanvas.FeedBackCanvs.ContentEdit")) {
        box->setInputMaxBytes(kFieldBytes<decltype(MSG_REQUEST_FEEDBACK::text)>);  // so that nothing is cut on its way
        OverShade(box);
    }
}

void SettingFrame::_setText() {
    FormBase::_setText();
    SetTitle(kSettingsTab);
    ui().SetTextId("CanvasTab_1.Label", kSettingsTab);
    ui().SetTextId("CanvasTab_2.Label", kNoticesTab);
    for (int index = 0; index < 4; ++index)
        ui().In(kContact).SetTextId(Format("Canvas_%d.Label", index + 1), kContactItems[index]);
    ui().In(kAllCheck).SetTextId("TitleLabel", kAllNotices);
    const Controls pages = ui().In("SettingCanvas");
    // Both account pages name these labels alike, which also lets _showAccountInfo serve either of
    // them.
    for (const char* page : {"AccountIosMenuCanvas", "AccountAndroidMenuCanvas"}) {
        pages.In(page).SetTextId("InfoCanvs.LoginTypeTitleLabel", kLoginType);
        pages.In(page).SetTextId("InfoCanvs.IdTitleLabel", kPlayerId);
    }
    const Controls social = pages.In("AccountCrossMenuCanvas");
    social.SetTextId("BindCanvs.BtnCanvs.TxtLabel", kBindSocial);
    social.SetTextId("BindCanvs.TipLabel", kBindSocialTip);
    social.SetTextId("LoginCanvs.TipLabel", kSwitchSocialTip);
    social.SetTextId("LoginCanvs.BtnCanvs.TxtLabel", kSocialPage);
    const Controls android = pages.In("AccountAndroidMenuCanvas.ButtonCanvs");
    android.SetTextId("BindGPCanvs.TxtLabel", kBindMail);
    android.SetTextId("SwitchGPPlatCanvs.TxtLabel", kSwitchMail);
    android.SetTextId("DeviceCanvs.TxtLabel", kDeviceGuest);
    android.SetTextId("CrossPlatCanvs.TxtLabel", kSocialPage);
    if (auto* mails = pages.In("AccountBindCanvas.List").Find<D_ListBox>("ListBoxAccountBind"))
        mails->SetEmptyText(GetTextInfo(kNoMailAccount));
    const Controls main = ui().In(kMain);
    main.SetTextId("OvkCanvs.SwitchCanvs.TxtLabel", kAccount);
    main.SetTextId("OvkCanvs.OvkLabel", kPlayerId);
    main.SetText("InfoCanvs.Version",
                 Format("%s %s", GetTextInfo(kVersion), PlatformImpl::getInstance()->GameVersion()));
    const Controls feedback = pages.In("FeedBackCanvs");
    feedback.SetTextId("TipLabel", kFeedbackTips[0]);
    feedback.SetTextId("TipLabel_2", kFeedbackTips[1]);
    feedback.SetTextId("TipLabel_3", kFeedbackTips[2]);
    feedback.SetTextId("SendCanvs.Label", kSend);
    // Each switch says what it switches beside whether it is on.
    main.SetTextId("MusicCanvs.BtnCanvs.NameLabel", kMusic);
    main.SetTextId("SoundCanvs.BtnCanvs.NameLabel", kSounds);
    // A path added to this list needs an entry in kCaptions below, because at() throws
    // std::out_of_range for a key it does not have.
    for (const char* path : {"EmailCanvs", "LiveSupportCanvs", "SubMitBugCanvs", "TermsServiceCanvs",
                             "PrivacyPalicyCanvs", "FBFansCanvs", "TWFansCanvs", "MidCanvs.ForumCanvs"})
        main.SetTextId(Format("%s.TxtLabel", path), [&] {
            static const std::map<std::string, TextId> kCaptions{
                {"EmailCanvs", 42914},        {"LiveSupportCanvs", 42915},   {"SubMitBugCanvs", 42916},
                {"TermsServiceCanvs", 42917}, {"PrivacyPalicyCanvs", 42918}, {"FBFansCanvs", 42919},
                {"TWFansCanvs", 42920},       {"MidCanvs.ForumCanvs", 42921}};
            return kCaptions.at(path);
        }());
}

void SettingFrame::_initData() {
    const Controls main = ui().In(kMain);
    // Outside this edition the button's visibility is left as it is.
    if (g_bAmazonLanguage) main.SetVisible("LiveSupportCanvs", g_Lang != kLanguageWithoutLiveSupport);
    _showSwitch("MusicCanvs.BtnCanvs", AudioManager::Instance()->IsPlayBackgroundAudio());
    _showSwitch("SoundCanvs.BtnCanvs", AudioManager::Instance()->IsPlayEffectAudio());
    ui().SetVisible(kContact, false);
    PlatformImpl& platform = *PlatformImpl::getInstance();
    // In this version the button opens the help page instead of switching notices, so it gets
    // neither a shade nor a tag.
    if (IsHalvexVersion()) {
        main.SetTextId("GCMCanvs.TxtLabel", kHalvexPush);
    } else {
        const bool registered = platform.IsRegisterGCM();
        main.SetTextId("GCMCanvs.TxtLabel", kPush);
        main.SetGray("GCMCanvs.ImgBkg", !registered);
        // _pushClick goes by this tag and does not ask the platform again, so the tag and the
        // shade have to start out in agreement.
        main.SetTag("GCMCanvs", registered ? kPushOn : kPushOff);
    }
    main.SetTextId("MidCanvs.LowCanvs.TxtLabel", g_bLowConfig ? kLowMemoryOn : kLowMemoryOff);
    main.SetVisible("MidCanvs.LowCanvs", !g_bAmazonLanguage);
    // A link without an address is not offered; the same goes for the fan page below.
    main.SetVisible("MidCanvs.ForumCanvs", !g_strForumUrl.empty());
    main.SetVisible("FBFansCanvs", !g_strFackBookUrl.empty());
    main.SetVisible("GCMCanvs", true);
    // Also drops an account change left over from an earlier visit, through
    // _clearAccountOperation.
    SetFrameTab(E_SettingFrameTab::Main);
    main.SetText("OvkCanvs.IdLabel", UserIdText());
    // PlaceAfter measures the title's text, so OvkLabel must have been given its text by _setText
    // before this runs.
    PlaceAfter(main.In("OvkCanvs"), "OvkLabel", "IdLabel");
    _hideLangList();
    _langInit();
    // A copy to work on: the push tab is drawn from it, and _sendNotices replaces it after each
    // tap.
    m_notices = GetMainPlayer()->GetNotifyConfig();
    ChangeTab(0);
}

void SettingFrame::ShowFrame(int value) {
    FormBase::ShowFrame(value);
    // With -1 a pending account change is forgotten, so that a later DoAccountBind does nothing.
    if (value == -1) _clearAccountOperation();
}

// Every control but the lists' own closes the open list.
void SettingFrame::_click() {
    PlayClick();
    _hideLangList();
}

void SettingFrame::_clearAccountOperation() {
    // None is what disarms DoAccountBind; the other two values only go back to their defaults.
    m_mode = AccountMode::None;
    m_kind = AccountKind::Mail;
    m_mail.clear();
}

// ---- Pages

void SettingFrame::SetFrameTab(E_SettingFrameTab tab) {
    m_page = tab;
    _clearAccountOperation();
    const Controls pages = ui().In("SettingCanvas");
    // Throws std::out_of_range for a tab without an entry in kPages, so a new page has to be added
    // there first.
    const char* shown = kPages.at(tab);
    // Compares panels, not pages, because BindMail and SwitchMail share one. For BindMail both
    // entries answer true and the panel stays visible; a comparison by page would show it for one
    // entry and hide it again for the other.
    for (const auto& [page, panel] : kPages) pages.SetVisible(panel, std::string_view(panel) == shown);
    // onBackMenuClick takes this button's visibility as the sign that there is a page to go back
    // from.
    ui().SetVisible("BackImg", tab != E_SettingFrameTab::Main);
    // Asked for again at every page change, so the bind and switch pages list the accounts the
    // platform reports at that moment.
    _fillMailAccounts();
    // Only pages whose content depends on the page or on the player are filled here; the others
    // keep the texts from _setText.
    switch (tab) {
        case E_SettingFrameTab::BindMail: return pages.SetTextId("AccountBindCanvas.TitleLabel", kBindTitle);
        case E_SettingFrameTab::SwitchMail: return pages.SetTextId("AccountBindCanvas.TitleLabel", kSwitchTitle);
        case E_SettingFrameTab::Help: return _fillHelp();
        case E_SettingFrameTab::IosAccount: return _showAccountInfo("AccountIosMenuCanvas");
        case E_SettingFrameTab::AndroidAccount: return _showAccountInfo("AccountAndroidMenuCanvas");
        default: return;
    }
}

void SettingFrame::_backClick() {
    _click();
    // These three pages are reached from the account page and return there; the rest return to the
    // main page. From the social page it takes two steps back: first the account page, then the
    // main one. m_page must be read before SetFrameTab overwrites it.
    const bool fromAccountPage = m_page == E_SettingFrameTab::BindMail || m_page == E_SettingFrameTab::SwitchMail ||
                                 m_page == E_SettingFrameTab::SocialAccount;
    SetFrameTab(fromAccountPage ? E_SettingFrameTab::AndroidAccount : E_SettingFrameTab::Main);
}

bool SettingFrame::onBackMenuClick() {
    const D_Control* back = ui().FindOptional("BackImg");
    // The back key goes up one page at a time while the back button shows. On the main page the
    // button is hidden, and the key is left to the base class.
    if (back && back->isVisible()) {
        _backClick();
        return true;
    }
    return FormBase::onBackMenuClick();
}

// ---- Music, sound and the language

void SettingFrame::_showSwitch(const char* path, bool on) {
    const Controls button = ui().In(kMain).In(path);
    button.SetTextId("TxtLabel", on ? kOn : kOff);
    button.SetGray("ImgBkg", !on);
}

void SettingFrame::_musicClick() {
    _click();
    AudioManager& audio = *AudioManager::Instance();
    audio.SetPlayBackgroundAudio(!audio.IsPlayBackgroundAudio(), true);
    // The state is read back from the audio manager, so the button shows what is really set and
    // not what was asked for.
    _showSwitch("MusicCanvs.BtnCanvs", audio.IsPlayBackgroundAudio());
}

void SettingFrame::_soundClick() {
    AudioManager& audio = *AudioManager::Instance();
    audio.SetPlayEffectAudion(!audio.IsPlayEffectAudio(), true);
    // Comes after the change, unlike in _musicClick, so that the click sound is asked for under
    // the new setting.
    _click();
    _showSwitch("SoundCanvs.BtnCanvs", audio.IsPlayEffectAudio());
}

void SettingFrame::_langInit() {
    const Controls language = ui().In(kMain).In("MidCanvs.LangCanvs");
    const T_LangInfo* current = StaticDB::Instance()->GetLangInfo(g_Lang);
    // A language that is not in the table leaves the name empty and hides the picture.
    language.SetText("NameLabel", current ? current->Name : std::string());
    const bool hasImage = current && !current->Icon.empty();
    language.SetVisible("ImgBk", hasImage);
    if (hasImage) language.SetImage("ImgBk", current->Icon);
    const bool enabled = LanguageSwitchEnabled();
    // The name field and the arrow beside it open the same list, so both are switched off
    // together; only the arrow turns gray.
    if (D_Control* button = language.Root()) button->SetTouchEnable(enabled);
    if (D_Control* arrow = ui().In(kMain).Find("SwitchLangBtn")) arrow->SetTouchEnable(enabled);
    ui().In(kMain).SetGray("SwitchLangBtn.ImgBk", !enabled);
}

void SettingFrame::_langListClick() {
    // Not _click(), which would hide the list first: the visibility test below would then always
    // find it closed, and a second tap would open it again instead of closing it.
    PlayClick();
    D_Control* list = ui().Find(kLangList);
    if (!list) return;
    ui().SetVisible(kContact, false);
    if (list->isVisible()) return _hideLangList();
    list->setVisible(true);
    std::vector<const T_LangInfo*> others;
    // The language in use is left out, so the list offers only real changes.
    for (const auto& [id, language] : StaticDB::Instance()->GetLanguages())
        if (id != g_Lang) others.push_back(&language);
    ui().In(kLangList).FillList("LangListBox", others, [&](Controls item, const T_LangInfo* language) {
        const Controls button = item.In("ItemCanvs");
        button.SetText("NameLabel", language->Name);
        button.SetVisible("Icon", !language->Icon.empty());
        if (!language->Icon.empty()) button.SetImage("Icon", language->Icon);
        // The row's tag carries the language id to _langChosen. The rows lie over the page's
        // buttons and need the higher touch priority.
        OverPage(button.OnClick("", this, &SettingFrame::_langChosen, language->Id));
    });
}

void SettingFrame::_hideLangList() {
    // Closes the contact menu as well, so one call clears whatever is open over the main page.
    ui().SetVisible(kLangList, false);
    ui().SetVisible(kContact, false);
}

void SettingFrame::_langChosen(D_Control* sender) {
    PlayClick();
    // Read before Close, while the row that was tapped is still in use. The id has to fit into
    // eight bits, as g_Lang's values do here.
    const auto language = static_cast<uint8_t>(sender->getTag());
    Close(false);
    GameLogic::Instance()->LangChange(language);
}

void SettingFrame::_lowConfigClick() {
    _click();
    // The flag is flipped before SaveLocalFile and ReloadGame, so that both work with the new
    // value.
    g_bLowConfig = !g_bLowConfig;
    // The chat, the social window in one version, and this window are closed before the game is
    // reloaded.
    if (IsShown(ChatFrame::m_pThis)) ChatFrame::m_pThis->Close(false);
    if (IsHalvexVersion() && IsShown(SocialFrame::m_pThis)) SocialFrame::m_pThis->Close(false);
    SaveLocalFile();
    Close(false);
    GameLogic& game = *GameLogic::Instance();
    game.ReloadGame();
    // The connection step goes back to Idle before the login server is contacted anew.
    game.SetConSrvStep(E_ConSrvStep::Idle, true);
    game.ConnectLoginSrv(false);
}

// ---- The operator's pages

void SettingFrame::_forumClick() {
    _click();
    PlatformImpl& platform = *PlatformImpl::getInstance();
    // Either condition is enough: the language, whatever the edition, or an edition listed in the
    // settings.
    if (g_Lang == kLanguageWithPlatformForum || Settings().editionsWithPlatformForum.contains(g_GameID)) {
        platform.ShowBBS();
        return;
    }
    // The standard query of every link carries the player's signed access to the forum.
    platform.BrowserToJump(g_strForumUrl);
}

void SettingFrame::_contactClick() {
    // Not _click(), for the same reason as in _langListClick: it would hide the menu, and the
    // toggle below would always open it.
    PlayClick();
    ui().SetVisible(kLangList, false);
    D_Control* menu = ui().Find(kContact);
    if (menu) menu->setVisible(!menu->isVisible());
}

void SettingFrame::_supportClick() {
    _click();
    ui().SetVisible(kContact, false);
    PlatformImpl::getInstance()->BrowserToJump(g_strLiveChatSupportUrl);
}

void SettingFrame::_bugClick() {
    _click();
    PlatformImpl::getInstance()->BrowserToJump(g_strSubmitBugUrl);
}

void SettingFrame::_termsClick() {
    _click();
    PlatformImpl::getInstance()->OpenGrowserSkip(g_strTermsofServiceUrl);
}

void SettingFrame::_privacyClick() {
    _click();
    PlatformImpl::getInstance()->OpenGrowserSkip(g_strPrivacyPolicyUrl);
}

void SettingFrame::_fansClick() {
    _click();
    PlatformImpl::getInstance()->BrowserToJump(g_strFackBookUrl);
}

void SettingFrame::_newsClick() {
    _click();
    PlatformImpl::getInstance()->BrowserToJump(g_strTwitterUrl);
}

void SettingFrame::_pushClick(D_Control* sender) {
    _click();
    if (IsHalvexVersion()) return SetFrameTab(E_SettingFrameTab::Help);
    PlatformImpl& platform = *PlatformImpl::getInstance();
    const Controls main = ui().In(kMain);
    // The tag holds the state before the tap: off means register now, on means unregister.
    if (sender->getTag() == kPushOff) {
        if (g_Lang == kLanguageWithPlatformForum)
            platform.RegGeTui(UserIdText());
        else
            platform.RegisterGCM(UserIdText());
        main.SetGray("GCMCanvs.ImgBkg", false);
        // Tag and shade change together and at once, without waiting for an answer, so the next
        // tap does the opposite.
        sender->setTag(kPushOn);
    } else {
        platform.UnRegisterGCM();
        main.SetGray("GCMCanvs.ImgBkg", true);
        sender->setTag(kPushOff);
    }
}

// ---- Feedback and help

void SettingFrame::_sendFeedback() {
    _click();
    auto* box = ui().Find<D_EditBox>("SettingCanvas.FeedBackCanvs.ContentEdit");
    // An empty text is not sent, and the player sees no thanks for it.
    if (!box || box->GetText().empty()) return;
    RequestFeedback(box->GetText());
    // Emptied once the text is handed over, so a second tap does not send it twice.
    box->SetText("");
    Toast(kFeedbackSent);
}

void SettingFrame::_fillHelp() {
    ui().In("SettingCanvas.HelpCanvs.List")
        .FillList("LangListBox", StaticDB::Instance()->GetHelp(), [](Controls item, const T_HelpInfo& entry) {
            item.SetTextId("TitleLabel", entry.NameID);
            item.SetTextId("ContentLabel", entry.TextID);
        });
}

// ---- Accounts

void SettingFrame::_accountClick() {
    _click();
    SetFrameTab(E_SettingFrameTab::AndroidAccount);
}

void SettingFrame::_showAccountInfo(const char* page) {
    const Controls info = ui().In("SettingCanvas").In(page).In("InfoCanvs");
    const auto type = static_cast<E_UserType>(GetMainPlayer()->GetUserType());
    // Null for a type without an entry, which is then treated as a device guest throughout this
    // method.
    const LoginLook* look = Find(kLoginLooks, type);
    info.SetTextId("LoginTypeValueLabel", look ? look->name : kDeviceGuest);
    info.SetVisible("AccountTypeTitleLabel", look != nullptr);
    info.SetVisible("AccountValueLabel", look != nullptr);
    if (look) {
        const AuthManager::Saved& saved = AuthManager::Instance()->GetSaved();
        info.SetTextId("AccountTypeTitleLabel", look->accountTitle);
        // Game Center shows the name saved at login; the other two types show the player's id, the
        // same as in the id line.
        info.SetText("AccountValueLabel", type == E_UserType::GameCenter ? saved.gameCenterName : UserIdText());
    }
    info.SetText("IdLabel", UserIdText());
    // Has to come after all texts are set, because each value is placed by the measured width of
    // its title, and in Arabic by its own width too.
    PlaceAfter(info, "LoginTypeTitleLabel", "LoginTypeValueLabel");
    PlaceAfter(info, "AccountTypeTitleLabel", "AccountValueLabel");
    PlaceAfter(info, "IdTitleLabel", "IdLabel");
}

void SettingFrame::_fillMailAccounts() {
    std::vector<std::string> accounts;
    const std::string list = PlatformImpl::getInstance()->GMailAccount();
    // Splits the list at the semicolons and skips empty parts: "a;;b" gives "a" at 0, nothing at 2
    // and "b" at 3, and then start is 5, past the size of 4. An empty list passes through once and
    // adds nothing.
    for (size_t start = 0; start <= list.size();) {
        // find returns npos after the last semicolon; min turns that into the end of the text, so
        // the last address needs no semicolon behind it.
        const size_t end = std::min(list.find(';', start), list.size());
        if (end > start) accounts.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    ui().In("SettingCanvas.AccountBindCanvas.List")
        .FillList("ListBoxAccountBind", accounts, [&](Controls item, const std::string& mail) {
            const Controls address = item.In("ItemCanvas");
            address.SetText("LabelName", mail);
            OverShade(address.OnClick("", this, &SettingFrame::_mailChosen, 2));
        });
}

void SettingFrame::_bindMailPage() {
    _click();
    SetFrameTab(E_SettingFrameTab::BindMail);
}

void SettingFrame::_switchMailPage() {
    _click();
    SetFrameTab(E_SettingFrameTab::SwitchMail);
}

void SettingFrame::_socialPage() {
    _click();
    SetFrameTab(E_SettingFrameTab::SocialAccount);
}

void SettingFrame::_deviceClick() {
    _click();
    // The text takes the place of an address here; DoAccountBind does not use m_mail for a guest.
    _confirm(AccountMode::Switch, AccountKind::Guest, GetTextInfo(kDeviceGuest));
}

void SettingFrame::_mailChosen(D_Control* sender) {
    _click();
    // The address is taken from the row's label, so the label must hold it whole and unaltered.
    const std::string mail = Controls(sender).GetText("LabelName");
    // One panel and one list serve both pages; only m_page tells whether the tap means switching
    // or binding.
    _confirm(m_page == E_SettingFrameTab::SwitchMail ? AccountMode::Switch : AccountMode::Bind, AccountKind::Mail,
             mail);
}

void SettingFrame::_confirm(AccountMode mode, AccountKind kind, const std::string& mail) {
    // Stored before the question is shown, since the choice must be in place by the time
    // DoAccountBind runs.
    m_mode = mode;
    m_kind = kind;
    m_mail = mail;
    // The alert gets 1 for switching and 0 for binding.
    AlertFrame::Instance()->Show(E_AlertType::ConfirmBind, std::vector<int>{mode == AccountMode::Switch ? 1 : 0}, this);
}

void SettingFrame::_socialBind() {
    _click();
    m_mode = AccountMode::Bind;
    m_kind = AccountKind::Social;
    // Binding goes ahead without a question, whereas _socialSwitch below asks first.
    DoAccountBind();
}

void SettingFrame::_socialSwitch() {
    _click();
    m_mode = AccountMode::Switch;
    m_kind = AccountKind::Social;
    AlertFrame::Instance()->Show(E_AlertType::ConfirmAccountChange, std::vector<int>{}, this);
}

void SettingFrame::DoAccountBind() {
    AuthManager& accounts = *AuthManager::Instance();
    switch (m_mode) {
        // Nothing was chosen, or the choice was cleared by a change of page.
        case AccountMode::None: return;
        case AccountMode::Bind:
            // Every kind but Social is bound as mail here. The shown handlers use Guest only
            // together with Switch.
            return m_kind == AccountKind::Social ? accounts.BindFacebookAccount() : accounts.BindGMailAccount(m_mail);
        case AccountMode::Switch:
            if (m_kind == AccountKind::Guest) return accounts.ChangeAccountByGuest();
            if (m_kind == AccountKind::Social) return accounts.ChangeAccountByFacebook();
            return accounts.ChangeAccountByGMail(m_mail);
    }
}

// ---- The push preferences

void SettingFrame::ChangeTab(int tab) {
    // Goes through the same path as a tap. Any number but 1 leads to the first tab.
    _tabBtnClick(ui().Find(tab == 1 ? "CanvasTab_2" : "CanvasTab_1"));
}

void SettingFrame::_tabBtnClick(D_Control* sender) {
    if (!sender) return;
    const int chosen = sender->getTag();
    for (int tab = 0; tab < 2; ++tab) {
        const Controls button = ui().In(tab == 0 ? "CanvasTab_1" : "CanvasTab_2");
        button.SetVisible("ImgSelected", tab == chosen);
        button.SetVisible("Img", tab != chosen);
    }
    ui().SetVisible("SettingCanvas", chosen == 0);
    ui().SetVisible("PushConfCanvas", chosen == 1);
    // Drawn afresh from m_notices each time the tab is opened, so it shows the set as last sent.
    if (chosen == 1) _fillPushList();
}

void SettingFrame::_fillPushList() {
    ui().FillList(kPushList, kNotices / kNoticeColumns, [&](Controls row, int index) {
        for (int column = 0; column < kNoticeColumns; ++column) {
            // Notices are counted along the rows: row 2, column 1 is 2 * 2 + 1 = 5, which means
            // bit 5 of the set and text 38106. _sendNotices must count the same way.
            const int notice = index * kNoticeColumns + column;
            const Controls item = row.In(kNoticeItems[column]);
            OverShade(item.OnClick("", this, &SettingFrame::_pushItemClick, notice + 1));
            item.SetVisible("CheckCanvas.CheckImg", (m_notices >> notice) & 1);
            // Notices 0 to 10 add their number to the first id; notice 11 takes kLastNotice.
            item.SetTextId("TitleLabel", notice < kNotices - 1 ? TextId(kFirstNotice + notice) : kLastNotice);
        }
    });
    // Lit as soon as one notice is on, not only when all are. _pushAllClick relies on this
    // reading.
    ui().In(kAllCheck).SetVisible("CheckCanvas.CheckImg", m_notices != 0);
}

void SettingFrame::_pushItemClick(D_Control* sender) {
    _click();
    const Controls item(sender);
    const D_Control* check = item.Find("CheckCanvas.CheckImg");
    // The check on the screen is the state itself: it is flipped here, and _sendNotices then works
    // out the set from it. A check that is not found counts as off.
    item.SetVisible("CheckCanvas.CheckImg", !(check && check->isVisible()));
    _sendNotices();
}

void SettingFrame::_pushAllClick() {
    _click();
    const D_Control* all = ui().In(kAllCheck).Find("CheckCanvas.CheckImg");
    // With even one notice on, the check is lit, so the first tap turns all of them off and the
    // next turns all of them on.
    const bool on = !(all && all->isVisible());
    auto* list = ui().Find<D_ListBox>(kPushList);
    for (int row = 0; list && row < list->Count(); ++row)
        for (const char* item : kNoticeItems) Controls(list->Data(row)).In(item).SetVisible("CheckCanvas.CheckImg", on);
    _sendNotices();
}

// The set is read back from the visible checks, so that it is what the player sees.
void SettingFrame::_sendNotices() {
    uint64_t notices = 0;
    auto* list = ui().Find<D_ListBox>(kPushList);
    for (int row = 0; list && row < list->Count(); ++row) {
        for (int column = 0; column < kNoticeColumns; ++column) {
            const Controls item = Controls(list->Data(row)).In(kNoticeItems[column]);
            // An item that is absent or hidden adds no bit, whatever its check shows.
            if (!item.Root() || !item.Root()->isVisible()) continue;
            const D_Control* check = item.Find("CheckCanvas.CheckImg");
            // The 1 is 64 bits wide to match the set; a plain int could not be shifted past bit
            // 31. The check in row 3, column 0 sets bit 6, which is 64.
            if (check && check->isVisible()) notices |= uint64_t{1} << (row * kNoticeColumns + column);
        }
    }
    // Kept so that the list is drawn with the same checks when the tab is opened again.
    m_notices = notices;
    ui().In(kAllCheck).SetVisible("CheckCanvas.CheckImg", notices != 0);
    // The whole set goes out after every tap, not just the notice that changed.
    RequestUpdateNotifyConfig(notices);
}
