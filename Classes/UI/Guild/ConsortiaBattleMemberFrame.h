// The members of one opposing guild of the guild battle, eight to a page and strongest first, with those the player
// has beaten greyed out; a member is chosen and challenged from here.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "Net/Messages/GuildBattle.h"
#include "UIKit/FormBase.h"

class ConsortiaBattleMemberFrame : public FormBase {
public:
    static ConsortiaBattleMemberFrame* Instance();
    static ConsortiaBattleMemberFrame* m_pThis;

    ConsortiaBattleMemberFrame();

    // Closes at once, without the closing animation.
    void Close(bool animate = true) override;
    // Nothing unless the guild battle may be fought.
    void Show(unsigned int guildId);
    void ShowFrame(int = 0) override;
    bool onBackMenuClick() override;
    // A part of the member list; the last part shows them all.
    void RespMsg(const MSG_RESP_CONSORTIA_BATTLE_MEMBER& msg);
    void UpdateAddTimeBtn();

    static constexpr int kPerPage = 8;
    static constexpr int kMostPages = 10;

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _doClose() override;
    void _closeClickEvt(D_Control* sender) override;

    void _rebuildBeaten();
    void _buildPages();
    void _fillCell(const Controls& cell, int index);
    void _refillCells();
    void _initPage();
    void _updatePageUI();
    void _updateTopUI();
    void _updateBtnCanvas();
    void _select(D_Control* cell);
    void _stopEffects();

    void _cellClick(D_Control* cell);
    void _pageClick(D_Control* button);
    void _challengeClick();
    void _addClick();

    uint32_t m_guildId = 0;
    std::vector<ConsortiaBattleMember> m_members;
    std::set<int64_t> m_beaten;
    int m_page = 0;
    int m_lastPage = 0;
    std::vector<D_Control*> m_dots;  // the dots shown, left to right
    D_Control* m_selected = nullptr;
    int m_backEffect = -1;
    int m_bannerEffects[2] = {-1, -1};
};
