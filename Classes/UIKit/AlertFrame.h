// The one confirmation dialog. What each kind says, and what confirming or dismissing it does, is the game's own:
// UI/Flow/AlertFrameTexts.cpp and UI/Flow/AlertFrameActions.cpp.
#pragma once

#include <string>
#include <vector>

#include "UIKit/AlertType.h"
#include "UIKit/CountDown.h"
#include "UIKit/FormBase.h"

class ShadeFrame;
struct HeroSlotOffer;

class AlertFrame : public FormBase {
public:
    static AlertFrame* Instance();
    static AlertFrame* m_pThis;

    AlertFrame();
    ~AlertFrame() override;

    using FormBase::Show;
    // With the parameters and the owner of the previous alert. The kind that is open is not shown again.
    void Show(E_AlertType type, bool mutex = true, bool shade = true);
    void Show(E_AlertType type, const std::vector<int>& params, FormBase* owner = nullptr, bool mutex = true,
              bool shade = true);
    void Show(const std::string& text, FormBase* owner = nullptr, bool mutex = true, bool shade = true);

    // The kind last shown, whether or not it is still open.
    E_AlertType GetType() const { return m_type; }
    bool IsShowing(E_AlertType type) const { return IsShow() && m_type == type; }
    bool IsQuestion() const override { return true; }
    const BaseFrame* DrawnOver() const override;
    bool IsDialog() const override { return true; }
    void SpeakFor(BaseFrame* window) override;
    // The parameter of the alert last shown, 0 past its last.
    int GetParam(size_t index) const { return _param(index); }
    // True for the alerts with no game behind them, which the close image and the back key end.
    bool DismissingLeavesTheGame() const;

    void SetTip(const std::string& text);
    void SetBtnLabel(const std::string& text);
    void SetGrayBtn(bool gray);

    void Close(bool animate = true) override;
    bool onBackMenuClick() override;

private:
    void _initUI() override;
    void _closeClickEvt(D_Control* sender) override;
    void _doClose() override;
    void _clickEvt(D_Control* sender);
    void _resetControls();
    int _param(size_t index) const { return index < m_params.size() ? m_params[index] : 0; }

    // UI/Flow/AlertFrameTexts.cpp
    void _describe();
    std::string _message(TextId text) const;
    void _showExtras();
    void _showOffers(const char* second);
    void _showSlotOffers();
    void _updateMutlBtnData(const char* canvas, const HeroSlotOffer& offer);
    void _startTimer(float seconds);
    void _stopTimer();

    // UI/Flow/AlertFrameActions.cpp
    // Before the alert is shown.
    void _opening(E_AlertType type);
    void _confirm(const D_Control& button, FormBase* owner);
    // The close image or the back key, on a kind that does not leave the game.
    void _dismiss();
    bool _confirmConnection();
    bool _confirmCity(FormBase* owner);
    bool _confirmHeroes(const D_Control& button, FormBase* owner);
    bool _confirmSocial(FormBase* owner);
    void _confirmRewards(const D_Control& button, FormBase* owner);
    void _runCloseEffect();

    std::vector<int> m_params;
    FormBase* m_pOwner = nullptr;
    // The owner is the window that the alert replaced, not one its caller named: it comes back when the alert is
    // dismissed or a notice is read, while an answer does what it does without it.
    bool m_ownerAdopted = false;
    engine::Ref<ShadeFrame> m_pShade;
    CountDown m_countDown{*this, "countDown"};
    E_AlertType m_type = E_AlertType::None;
};
