/*
 * Edits the entered text and shows it through the label, as one bullet per character in secure
 * entry. At most one field has the keyboard, and taking it makes the previous holder let go first.
 * Delegates can refuse either step, and are offered typed changes before the field makes them.
 */
#include "Engine/TextField.h"

#include "Engine/Utf8.h"

namespace engine {
namespace {

constexpr char32_t kBullet = 0x2022;

// Not a counted reference, so the destructor has to clear it.
TextField* g_focused = nullptr;
unsigned g_typings = 0;

}  // namespace

TextField::TextField(std::string fontName, float fontSize, Size dimensions, HAlign horizontal, VAlign vertical)
    : Label("", std::move(fontName), fontSize, dimensions, horizontal, vertical) {}

TextField::~TextField() {
    if (hasKeyboard()) g_focused = nullptr;
}

TextField* TextField::focused() {
    return g_focused;
}

unsigned TextField::typings() {
    return g_typings;
}

void TextField::setString(const std::string& text) {
    m_entered = text;
    Label::setString(m_secure ? encodeUtf8(std::u32string(decodeUtf8(text).size(), kBullet)) : text);
}

void TextField::setSecureEntry(bool secure) {
    m_secure = secure;
    // Setting the same text again redraws it as bullets or as plain text.
    TextField::setString(m_entered);
}

bool TextField::attachKeyboard() {
    if (hasKeyboard()) return true;
    if (g_focused && !g_focused->detachKeyboard()) return false;
    if (m_delegate && m_delegate->onTextFieldAttach(this)) return false;
    g_focused = this;
    return true;
}

bool TextField::detachKeyboard() {
    if (!hasKeyboard()) return true;
    // Given up first, so that a delegate that closes the keyboard itself is not told twice.
    g_focused = nullptr;
    if (!m_delegate || !m_delegate->onTextFieldDetach(this)) return true;
    g_focused = this;
    return false;
}

void TextField::insertText(std::string_view text) {
    ++g_typings;
    // A delegate may drop the last other reference to the field during its call.
    const Ref<TextField> keepAlive = this;
    const size_t newline = text.find('\n');
    // Only the part before the first newline is entered: "ab\ncd" gives "ab", then the return key,
    // and "cd" is dropped.
    const std::string_view piece = text.substr(0, newline);
    if (!piece.empty() && !delegateInserts(piece)) setString(m_entered + std::string(piece));
    if (newline != std::string_view::npos && !delegateInserts("\n")) detachKeyboard();
}

bool TextField::delegateInserts(std::string_view piece) {
    return m_delegate && m_delegate->onTextFieldInsert(this, piece);
}

void TextField::deleteBackward() {
    ++g_typings;
    if (m_entered.empty()) return;
    const Ref<TextField> keepAlive = this;
    // Steps back over UTF-8 continuation bytes, so that a two-byte "é" goes as a whole.
    size_t start = m_entered.size() - 1;
    while (start > 0 && (m_entered[start] & 0xC0) == 0x80) --start;

    const std::string last = m_entered.substr(start);
    if (!m_delegate || !m_delegate->onTextFieldDeleteBackward(this, last)) setString(m_entered.substr(0, start));
}

void TextField::onExit() {
    // On leaving the stage, a delegate's refusal does not count.
    if (!detachKeyboard()) g_focused = nullptr;
    Label::onExit();
}

}  // namespace engine
