// The two-button confirmation.
#pragma once

#include <cstdint>
#include <vector>

#include "UIKit/FormBase.h"

// The values run from 1 without gaps because Show uses value minus one as an index into the
// question texts. A new type needs its text at the matching place there.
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

    ExitFrame();

    using FormBase::Show;
    void Show(E_ExitFrameType type, const std::vector<int64_t>& params = {}, FormBase* owner = nullptr);
    void Close(bool animate = true) override;
    bool IsQuestion() const override { return true; }

private:
    void _initUI() override;
    void _setText() override;
    void _closeClickEvt(D_Control* sender) override;
    void _clickEvt(D_Control* sender);
    void _confirm();
    void _sendGuildRequest() const;
    void _afterCancel();
    // A parameter the caller left out reads as 0: with m_params holding one value, _param(1) gives
    // 0.
    int64_t _param(size_t index) const { return index < m_params.size() ? m_params[index] : 0; }

    E_ExitFrameType m_type = E_ExitFrameType::QuitGame;
    std::vector<int64_t> m_params;
    // Not owned; null when the question was asked without an owner.
    FormBase* m_pOwner = nullptr;
    // Recorded by Show and read by _afterCancel.
    bool m_coversBattleReport = false;
};
