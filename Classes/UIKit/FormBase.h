// The base of the modal screens: a title, a close image, the shade, and a little pop on opening and closing.
#pragma once

#include "Data/Text.h"
#include "UIKit/BaseFrame.h"

class D_Control;
class D_Label;
namespace engine {
class Node;
class TextField;
}

// A form that opens over a field takes the caret from it, so that keys typed go to nothing under the form, and gives
// it back as it closes unless the player has typed elsewhere meanwhile.
class FormBase : public BaseFrame {
public:
    explicit FormBase(std::string layoutFile = {}, FrameTraits traits = {});
    ~FormBase() override;

    // Does nothing while the form is shown.
    void Show() override;
    void Close(bool animate = true) override;
    void ShowFrame(int = 0) override;
    bool onBackMenuClick() override;

    void SetTitle(const std::string& title);
    void SetTitle(TextId title);

protected:
    void _initUI() override;
    // The close image, and the back key.
    virtual void _closeClickEvt(D_Control* sender);
    // The form leaves the screen, after the closing animation if there is one.
    virtual void _doClose();

    // A layout may lack either.
    D_Label* m_pTitleLabel = nullptr;
    D_Control* m_pCloseImg = nullptr;
    bool m_animateClose = true;
    bool m_animateShow = true;

private:
    void _popIn();
    // `caret` had the keyboard before the form came up.
    void _coverCaret(engine::TextField* caret, unsigned typings);
    void _giveCaretBack();
    bool _holds(const engine::Node& node) const;

    engine::Ref<engine::TextField> m_coveredField;
    unsigned m_typingsWhenCovered = 0;
};

// The shade takes the touches of every control that keeps a canvas child's priority. Returns its argument, even null.
D_Control* OverShade(D_Control* control);

// Brings back the form that led to a dialog, if there is one, unless the dialog gives way to a window opening over it.
void ReturnTo(FormBase* owner);
