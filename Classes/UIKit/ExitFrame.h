// The two-button confirmation.
#pragma once

#include <cstdint>
#include <vector>

#include "UIKit/FormBase.h"

// Tells `ExitFrame::Show` which question is being asked.
enum class E_ExitFrameType {
    QuitGame = 1,
    ExpelMember = 2,
    ExpelMember2 = 3,
    ExpelMember3 = 4,
    HandOverGuild = 5,
    UpgradeGuild = 6,
    OpenGuildBoss = 7,
    StartArenaFight = 8,
    DifferentAccount = 9,
    OpenSocialPanel = 10,
    RefuseGifts = 11,
};

class ExitFrame : public FormBase {
public:
    static ExitFrame* Instance();
    static ExitFrame* m_pThis;

    using FormBase::Show;
    // The using declaration above keeps the inherited `Show()` callable, which this overload would
    // otherwise hide; `params` and `owner` may be left out.
    void Show(E_ExitFrameType type, const std::vector<int64_t>& params = {}, FormBase* owner = nullptr);
};
