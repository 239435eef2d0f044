// A label that takes typed text while it has the keyboard.
#pragma once

#include <string>
#include <string_view>

#include "Engine/Label.h"

namespace engine {

class TextField;

// Returning true means "handled": the field then does not attach, detach or change its text itself.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool onTextFieldAttach(TextField* /*field*/) { return false; }
    virtual bool onTextFieldDetach(TextField* /*field*/) { return false; }
    // The return key arrives as a piece of its own, "\n"; unless handled, it closes the keyboard.
    virtual bool onTextFieldInsert(TextField* /*field*/, std::string_view /*piece*/) { return false; }
    // `last` is the last character of the field's string. Not called while that is empty.
    virtual bool onTextFieldDeleteBackward(TextField* /*field*/, std::string_view /*last*/) { return false; }
};

// It gives the keyboard up when it leaves the stage.
class TextField : public Label {
public:
    explicit TextField(std::string fontName = kDefaultFont, float fontSize = 12, Size dimensions = {},
                       HAlign horizontal = HAlign::Left, VAlign vertical = VAlign::Top);
    ~TextField() override;

    // The field that has the keyboard, or null. Tests type by calling `insertText` and `deleteBackward` on it.
    static TextField* focused();
    // How many times any field has been typed in, or typed back, so far: tells whether the player has typed meanwhile.
    static unsigned typings();

    void setDelegate(TextFieldDelegate* delegate) { m_delegate = delegate; }
    // The real text, also while bullets are shown.
    void setString(const std::string& text) override;
    const std::string& getString() const override { return m_entered; }
    void setSecureEntry(bool secure);

    // False when a delegate refused.
    bool attachKeyboard();
    bool detachKeyboard();
    bool hasKeyboard() const { return focused() == this; }

    void insertText(std::string_view text);
    void deleteBackward();

    void onExit() override;

private:
    bool delegateInserts(std::string_view piece);

    TextFieldDelegate* m_delegate = nullptr;
    std::string m_entered;
    bool m_secure = false;
};

}  // namespace engine
