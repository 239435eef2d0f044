#include "UIKit/D_TextField.h"

#include <algorithm>
#include <cmath>

#include "App/Globals.h"
#include "Engine/Actions.h"
#include "Engine/Image.h"
#include "Engine/Sprite.h"
#include "Engine/Texture.h"
#include "UIKit/D_Types.h"
#include "UIKit/FormCover.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr float kLineHeightPerFontSize = 1.3f;
constexpr int kCaretWidth = 4;
constexpr float kCaretFadeSeconds = 0.25f;
constexpr engine::Color3 kSelectedColor{40, 90, 200};
constexpr TextId kTextIsFull = 174400;

void toastTextIsFull() {
    Toast(kTextIsFull);
}

D_TextField::RefusalNotice g_refusalNotice = toastTextIsFull;

constexpr int kContinuationBits = 6;
constexpr unsigned char kContinuationMask = 0x3F;

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The bytes of the character that this byte begins; 0 when it begins none that fits 16 bits, and so is not counted.
size_t countedLength(char byte) {
    const auto lead = static_cast<unsigned char>(byte);
    if (lead < 0x80) return 1;
    if (lead >= 0xC0 && lead < 0xE0) return 2;
    return lead >= 0xE0 && lead < 0xF0 ? 3 : 0;
}

std::vector<std::string_view> countedCharacters(std::string_view text) {
    std::vector<std::string_view> characters;
    for (size_t at = 0; at < text.size();) {
        const size_t length = countedLength(text[at]);
        if (length > 0) characters.push_back(text.substr(at, length));
        at += std::max<size_t>(length, 1);
    }
    return characters;
}

// Where each character of the text begins, of any width: a limit of characters counts them all, as the server does,
// so that a letter beyond 16 bits neither slips past the limit nor is cut short of it.
std::vector<size_t> characterStarts(std::string_view text) {
    std::vector<size_t> starts;
    for (size_t at = 0; at < text.size(); ++at)
        if (!isContinuation(text[at])) starts.push_back(at);
    return starts;
}

char16_t decodeCharacter(std::string_view bytes) {
    const size_t length = countedLength(bytes.front());
    unsigned code = static_cast<unsigned char>(bytes.front());
    if (length > 1) code &= 0xFFu >> (length + 1);
    for (const char byte : bytes.substr(1)) code = code << kContinuationBits | (byte & kContinuationMask);
    return static_cast<char16_t>(code);
}

size_t nextBoundary(std::string_view text, size_t offset) {
    do ++offset;
    while (offset < text.size() && isContinuation(text[offset]));
    return offset;
}

size_t boundaryAtOrBefore(std::string_view text, size_t offset) {
    while (offset > 0 && offset < text.size() && isContinuation(text[offset])) --offset;
    return offset;
}

// A mark that belongs to the letter before it: an Arabic vowel sign or shadda, a Latin accent, a joiner or a variant
// selector. A text cut before one leaves its letter bare, half of what was typed.
bool belongsToTheLetterBefore(std::string_view text, size_t at) {
    if (at >= text.size() || countedLength(text[at]) == 0) return false;
    const char16_t c = decodeCharacter(text.substr(at, countedLength(text[at])));
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 || c == 0x200D ||
           (c >= 0xFE00 && c <= 0xFE0F);
}

// The last place at or before `offset` between two letters, each whole with its marks.
size_t letterBoundaryAtOrBefore(std::string_view text, size_t offset) {
    offset = boundaryAtOrBefore(text, offset);
    while (offset > 0 && belongsToTheLetterBefore(text, offset)) offset = boundaryAtOrBefore(text, offset - 1);
    return offset;
}

}  // namespace

// A field whose font is given and whose box holds two lines of it or more wraps its text from the top; any other field
// holds one line, in the middle of its box, and keeps the caret's end of a longer one in view.
D_TextField::D_TextField(int width, int height, float fontSize)
    : m_box(width, height), m_fixedBox(fontSize >= 1 && height >= 2 * fontSize * kLineHeightPerFontSize) {
    setFontSize(fontSize >= 1 ? fontSize : std::trunc(m_box.height / kLineHeightPerFontSize));
    setHorizontalAlignment(IsArial() ? engine::HAlign::Right : engine::HAlign::Left);
    setVerticalAlignment(m_fixedBox ? engine::VAlign::Top : engine::VAlign::Center);
    setAnchorPoint({});
    setColor(engine::kBlack);
    setDimensions(m_box);
    setDelegate(this);
    if (!m_fixedBox) makeCaret();
}

int D_TextField::Utf82Unicode(std::span<char16_t> out, std::string_view utf8) {
    const std::vector characters = countedCharacters(utf8);
    if (characters.size() > out.size()) return -1;
    std::ranges::transform(characters, out.begin(), decodeCharacter);
    return static_cast<int>(characters.size());
}

void D_TextField::makeCaret() {
    using namespace engine::actions;
    const engine::Image bar(kCaretWidth, std::max(1, static_cast<int>(getFontSize())), engine::kWhite);
    m_caret = engine::make<engine::Sprite>(engine::make<engine::Texture>(bar));
    m_caret->setAnchorPoint({IsArial() ? 1 : 0, 0.5f});
    m_caret->setPosition(IsArial() ? m_box.width : 0, m_box.height / 2);
    m_caret->runAction(repeatForever(sequence({fadeOut(kCaretFadeSeconds), fadeIn(kCaretFadeSeconds)})));
    m_caret->setVisible(false);
    addChild(m_caret);
}

void D_TextField::showCaret(bool show) {
    if (m_caret) m_caret->setVisible(show);
}

void D_TextField::SetText(const std::string& text) {
    const std::vector starts = characterStarts(text);
    const auto allowed = static_cast<size_t>(std::max(m_maxLength, 0));
    dropSelection(false);
    m_text = fittedBytes(starts.size() > allowed ? text.substr(0, starts[allowed]) : text);
    m_refused = false;
    m_scrollOffset = 0;
    showText();
}

void D_TextField::setInputMaxBytes(size_t bytes) {
    m_maxBytes = bytes;
    m_text = fittedBytes(m_text);
    showText();
}

// The longest start of `text` that ends between two letters, each with its marks, and fits the byte limit.
std::string D_TextField::fittedBytes(std::string_view text) const {
    if (m_maxBytes == 0 || text.size() <= m_maxBytes) return std::string(text);
    return std::string(text.substr(0, letterBoundaryAtOrBefore(text, m_maxBytes)));
}

void D_TextField::SelectAll() {
    if (m_text.empty() || m_allSelected) return;
    m_allSelected = true;
    m_plainColor = m_shownFull ? m_plainColor : getColor();
    setColor(kSelectedColor);
}

void D_TextField::dropSelection(bool clearText) {
    if (!m_allSelected) return;
    m_allSelected = false;
    setColor(m_plainColor);
    m_shownFull = false;
    if (clearText) {
        m_text.clear();
        m_scrollOffset = 0;
    }
}

void D_TextField::SetEditEnable(bool enable) {
    m_editEnabled = enable;
    showCaret(enable);
}

void D_TextField::SetBoxSize(engine::Size size) {
    m_box = size;
    setDimensions(size);
}

void D_TextField::showText() {
    if (IsFull() != m_shownFull) {
        if (!m_shownFull) m_plainColor = getColor();
        m_shownFull = IsFull();
        setColor(m_shownFull ? engine::kRed : m_plainColor);
    }
    if (m_fixedBox) {
        setString(m_text);
    } else {
        scrollToEnd();
    }
    if (m_onChange) m_onChange(this);
}

void D_TextField::scrollToEnd() {
    setDimensions({});
    setString(m_text.substr(m_scrollOffset));
    // The last character always stays in view: with nothing shown, nothing could be deleted.
    while (getContentSize().width > m_box.width && nextBoundary(m_text, m_scrollOffset) < m_text.size()) {
        m_scrollOffset = nextBoundary(m_text, m_scrollOffset);
        setString(m_text.substr(m_scrollOffset));
    }
    const float shownWidth = getContentSize().width;
    setDimensions(IsArial() || m_text.empty() ? m_box : engine::Size(std::ceil(shownWidth) + 1, m_box.height));
    m_caret->setPositionX(IsArial() ? std::max(0.0f, m_box.width - shownWidth) : shownWidth);
}

bool D_TextField::onTextFieldAttach(TextField*) {
    showCaret(true);
    return false;
}

bool D_TextField::onTextFieldDetach(TextField*) {
    showCaret(false);
    return false;
}

bool D_TextField::onTextFieldInsert(TextField*, std::string_view piece) {
    dropSelection(true);
    std::string taken;
    std::ranges::copy_if(piece, std::back_inserter(taken),
                         [this](char c) { return m_digitsOnly ? c >= '0' && c <= '9' : c != '\n'; });
    if (taken.empty()) return true;
    // Once a key has been refused the box takes nothing more until something is deleted: a short character that
    // still fits must not slip in after the letters that did not, as if they had been typed.
    if (m_refused || std::ssize(characterStarts(m_text)) >= m_maxLength) {
        refuseKey();
        return true;
    }
    const std::string wanted = m_text + taken;
    // A refused mark leaves the letter that was typed before it.
    if (std::string fitted = fittedBytes(wanted); fitted.size() >= m_text.size()) m_text = std::move(fitted);
    if (m_text.size() < wanted.size()) {
        refuseKey();
        return true;
    }
    showText();
    return true;
}

// The player is told, every time, that what he typed was not taken.
void D_TextField::refuseKey() {
    m_refused = true;
    showText();
    g_refusalNotice();
}

void D_TextField::SetRefusalNotice(RefusalNotice notice) {
    g_refusalNotice = notice ? notice : toastTextIsFull;
}

bool D_TextField::onTextFieldDeleteBackward(TextField*, std::string_view last) {
    if (m_allSelected) {
        dropSelection(true);
        showText();
        return true;
    }
    m_text.resize(m_text.size() - std::min(last.size(), m_text.size()));
    m_refused = false;
    m_scrollOffset = boundaryAtOrBefore(m_text, m_scrollOffset - std::min(last.size(), m_scrollOffset));
    showText();
    return true;
}

void D_TextField::onEnter() {
    engine::TouchDispatcher::instance().addDelegate(this, TouchPriority::kTextField, true);
    TextField::onEnter();
}

void D_TextField::onExit() {
    engine::TouchDispatcher::instance().removeDelegate(this);
    TextField::onExit();
}

bool D_TextField::contains(const engine::Touch& touch) const {
    return engine::Rect({}, m_box).contains(convertToAnchorSpace(touch.location));
}

bool D_TextField::onTouchBegan(const engine::Touch& touch) {
    if (!isVisible() || !m_editEnabled) return false;
    // Its priority puts it before every other control, so a field of a screen under the shade, or under a later form,
    // would take the taps meant for the form on top.
    if (contains(touch) && !IsCoveredByLaterForm(*this, touch.location)) return true;
    closeKeyboard();
    return false;
}

void D_TextField::onTouchEnded(const engine::Touch& touch) {
    if (contains(touch)) {
        attachKeyboard();
    } else {
        closeKeyboard();
    }
}

void D_TextField::closeKeyboard() {
    showCaret(false);
    detachKeyboard();
}
