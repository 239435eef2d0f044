// The mailbox: the reports of battles against the player's city, with their replays, and the mails with something
// to take. The player model pushes what arrives; the form never waits for an answer.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Net/Messages/Mail.h"
#include "UIKit/FormBase.h"

class D_Canvas;
class D_ListBox;
struct MSG_RESP_HALVEXFRIENDINFO;

class EmailFrame : public FormBase {
public:
    static constexpr int kGoodsMailLimit = 40;
    static constexpr int kNoTarget = -1;

    static EmailFrame* Instance();
    EmailFrame();

    // Also on coming back from a replay or a report, which shows the form without building it again.
    void ShowFrame(int = 0) override;

    // Once for each report of each page that arrives.
    void AppendItem(const MSG_RESP_EMAILINFO_TEMP& mail);
    void ReflashGoodsItems();
    void RemoveGoodsItem(int mailId);
    void ReflashGoodsEmailCount();
    // The player model has been reset.
    void ResetAll();
    // The battle reports are paged in again, as new ones have come: the list is emptied, and asked for at once when
    // the mailbox is open, else when it next opens.
    void ForgetReports();
    void Update(float dt);
    // 0: the replay of a report has ended; 1: it could not be fetched.
    void ReplayBack(int failed);
    void ReflashHalvexFriendInfo(const MSG_RESP_HALVEXFRIENDINFO* info);
    void ReflashHalvexFriendFace(const MSG_RESP_HALVEXFRIENDINFO* info);

    // For the tests.
    const std::map<int, MSG_RESP_EMAILINFO_TEMP>& GetStoredMails() const { return m_mails; }
    int64_t GetTarget() const { return m_target; }

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _closeClickEvt(D_Control* sender) override;

    void _selectTab(size_t index);
    void _tabClick(D_Control* tab);
    void _listClick(D_Control* sender);
    void _forgetTap(float);
    void _itemClick(D_Control* centre);
    void _menuClick(D_Control* button);
    void _reportBtnClick(D_Control* button);
    void _replayBtnClick(D_Control* button);
    void _goodsItemClick(D_Control* button);
    void _socialClick(D_Control* button);
    void _initGoodsList();
    void _appendRow(const MSG_RESP_EMAILINFO_TEMP& mail);
    void _fillMailRow(D_Control* row, const MSG_RESP_EMAILINFO_TEMP& mail);
    // How long ago each report came, as of now.
    void _refreshTimes();
    static void _showTime(D_Control* row, const MSG_RESP_EMAILINFO_TEMP& mail);
    void _appendGoodsItem(const MSG_RESP_GOODSEMAILINFO_TEMP& goods);
    void _showGoodsAttachment(D_Control* row, const MSG_RESP_GOODSEMAILINFO_TEMP& goods);
    static std::string _prizeWords(uint8_t code, std::string_view number);
    static void _setItemQualityEffect(D_Control* row, int quality);
    void _reflashSocialList();
    static std::string _cachedFace(int64_t userId);
    void _reflashSocialNum();

    std::vector<D_Control*> m_tabs;
    D_Control* m_socialBadge = nullptr;
    D_Control* m_mailPage = nullptr;
    D_ListBox* m_mailList = nullptr;
    D_Control* m_menu = nullptr;
    D_Control* m_visitButton = nullptr;
    D_Control* m_attackButton = nullptr;
    D_Control* m_socialPage = nullptr;
    D_ListBox* m_socialList = nullptr;
    D_Control* m_socialInfo = nullptr;
    D_Control* m_countdownLabel = nullptr;
    D_Control* m_goodsPage = nullptr;
    D_ListBox* m_goodsList = nullptr;

    std::map<int, MSG_RESP_EMAILINFO_TEMP> m_mails;
    int64_t m_target = kNoTarget;
    std::map<D_Control*, int64_t> m_friendRows;
    int m_replayMailId = 0;
    float m_countdown = 0;
    bool m_goodsListReady = false;
    bool m_menuOpenAtTap = false;
    size_t m_tab = 0;
};

extern EmailFrame* g_pEmailFrame;
