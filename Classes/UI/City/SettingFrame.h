// The settings: music and sound, the language, the low-memory mode, the operator's pages, feedback, help, the push
// preferences that the server keeps, and the pages that bind a guest account or switch to another one.
#pragma once

#include <cstdint>
#include <string>

#include "UIKit/FormBase.h"

enum class E_SettingFrameTab {
    Main = 0,
    BindMail = 1,
    SwitchMail = 2,
    Feedback = 3,
    Help = 4,
    IosAccount = 5,
    AndroidAccount = 6,
    SocialAccount = 7,
};

class SettingFrame : public FormBase {
public:
    static SettingFrame* Instance();

    // 0 none, 1 bind, 2 switch.
    enum class AccountMode { None = 0, Bind = 1, Switch = 2 };
    // 0 the device's guest account, 2 a mail account, 3 a social network.
    enum class AccountKind { Guest = 0, Mail = 2, Social = 3 };

    SettingFrame();

    void SetFrameTab(E_SettingFrameTab tab);
    // 0 the settings, 1 the push preferences.
    void ChangeTab(int tab);
    // Starts the account operation that the player chose and confirmed.
    void DoAccountBind();

    void ShowFrame(int value = 0) override;
    bool onBackMenuClick() override;

    E_SettingFrameTab GetFrameTab() const { return m_page; }
    uint64_t GetNotifyConfig() const { return m_notices; }

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

    void _click();
    void _showSwitch(const char* path, bool on);
    void _musicClick();
    void _soundClick();
    void _langInit();
    void _langListClick();
    void _langChosen(D_Control* sender);
    void _hideLangList();
    void _lowConfigClick();
    void _forumClick();
    void _contactClick();
    void _supportClick();
    void _bugClick();
    void _termsClick();
    void _privacyClick();
    void _fansClick();
    void _newsClick();
    void _pushClick(D_Control* sender);
    void _accountClick();
    void _backClick();
    void _sendFeedback();
    void _fillHelp();
    void _fillMailAccounts();
    void _showAccountInfo(const char* page);
    void _bindMailPage();
    void _switchMailPage();
    void _deviceClick();
    void _socialPage();
    void _mailChosen(D_Control* sender);
    void _socialBind();
    void _socialSwitch();
    void _confirm(AccountMode mode, AccountKind kind, const std::string& mail);
    void _tabBtnClick(D_Control* sender);
    void _fillPushList();
    void _pushItemClick(D_Control* sender);
    void _pushAllClick();
    void _sendNotices();
    void _clearAccountOperation();

    E_SettingFrameTab m_page = E_SettingFrameTab::Main;
    AccountMode m_mode = AccountMode::None;
    AccountKind m_kind = AccountKind::Mail;
    std::string m_mail;
    uint64_t m_notices = 0;
};

extern SettingFrame* g_pSettingFrame;
