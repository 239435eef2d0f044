// The typing area of an edit box. Given a font size it lays the text into its box; without one it is a single line
// that scrolls to keep the end in view, with a blinking caret.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "Engine/TextField.h"
#include "Engine/Touch.h"
#include "UIKit/D_Callback.h"

class D_TextField : public engine::TextField, public engine::TextFieldDelegate, public engine::TouchDelegate {
public:
    using ChangeHandler = D_Handler<void, D_TextField>;
    using RefusalNotice = void (*)();
    static constexpr int kDefaultMaxLength = 512;

    D_TextField(int width, int height, float fontSize);

    // The number of characters written, or -1 when they do not fit. Characters beyond 16 bits are skipped.
    static int Utf82Unicode(std::span<char16_t> out, std::string_view utf8);

    // Cut to the maximum length.
    void SetText(const std::string& text);
    // The whole text; `getString` is the part in view.
    const std::string& GetText() const { return m_text; }
    // In characters of any width. Typing stops there, but a pasted piece is taken whole. A refused key is told in a
    // toast, and the box then takes nothing until something is deleted.
    void setInputMaxLength(int length) { m_maxLength = length; }
    // In bytes, for a text that travels in a fixed field: typing and SetText stop at the last whole character that
    // fits, and a full field (one that has refused a key) shows its text in red. 0 sets no such limit.
    void setInputMaxBytes(size_t bytes);
    // What tells the player that a key was refused: a toast, unless a screen without toasts sets another.
    static void SetRefusalNotice(RefusalNotice notice);
    // The whole text is marked, drawn in the marking colour, and the next key typed replaces it, as does a deletion.
    void SelectAll();
    bool IsAllSelected() const { return m_allSelected; }
    bool IsFull() const { return m_refused || (m_maxBytes > 0 && m_text.size() >= m_maxBytes); }
    void SetNumberOnly(bool digitsOnly) { m_digitsOnly = digitsOnly; }
    void SetEditEnable(bool enable);
    void SetBoxSize(engine::Size size);
    void setTextChangedHandler(const ChangeHandler& handler) { m_onChange = handler; }

    bool onTextFieldAttach(TextField* field) override;
    bool onTextFieldDetach(TextField* field) override;
    bool onTextFieldInsert(TextField* field, std::string_view piece) override;
    bool onTextFieldDeleteBackward(TextField* field, std::string_view last) override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    bool contains(const engine::Touch& touch) const;
    void closeKeyboard();
    void makeCaret();
    void showCaret(bool show);
    void showText();
    void scrollToEnd();
    std::string fittedBytes(std::string_view text) const;
    void dropSelection(bool clearText);
    void refuseKey();

    std::string m_text;
    engine::Size m_box;
    engine::Node* m_caret = nullptr;
    ChangeHandler m_onChange;
    size_t m_scrollOffset = 0;  // bytes, always at the start of a character
    int m_maxLength = kDefaultMaxLength;
    size_t m_maxBytes = 0;
    engine::Color3 m_plainColor = engine::kBlack;
    bool m_shownFull = false;
    bool m_refused = false;  // the last key typed did not fit
    bool m_allSelected = false;
    bool m_fixedBox;
    bool m_editEnabled = true;
    bool m_digitsOnly = false;
};
