/*
 * Draws one text in a control, as a TTF node or a bitmap font node, of which at most one exists at
 * a time. SetText stores the words and makes or updates the node; placeText then fits it to the
 * box, or the box to it, and positions it. The setters of size, alignment and wrapping store their
 * value and run placeText again. Text, colours, fonts and borders are stored apart from the node,
 * so reloadTexture can rebuild it after releaseTexture. Opacity and fades act on the node itself.
 */
#include "UIKit/D_Label.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "App/Globals.h"
#include "Engine/Actions.h"
#include "Engine/FileUtils.h"
#include "Engine/Log.h"
#include "Engine/OpacityCascade.h"
#include "UIKit/D_TextNodes.h"
#include "UIKit/D_UI.h"
#include "UIKit/LabelUtils.h"
#include "UIKit/Pictures.h"

namespace {

constexpr int kTextZOrder = 999;
constexpr int kFadeOutTag = 1;
constexpr int kFadeInTag = 2;
constexpr float kShrinkStep = 0.02f;
constexpr uint8_t kLanguagesWithoutSpaces[] = {1, 6, 7, 9, 10};
constexpr std::string_view kArabicPercent = "\u066A";

// What a label draws of its text: in Arabic a percent is written with the Arabic sign, whoever wrote the figure (a
// text of the tables, a format of a screen), so that one page never mixes the two. The text itself stays as given.
std::string drawnText(const std::string& text) {
    if (!IsArial() || text.find('%') == std::string::npos) return text;
    std::string drawn;
    // Going byte by byte works because in UTF-8 no byte of a longer character equals '%'. The sign
    // takes two bytes, so the drawn text can be longer than m_text.
    for (const char c : text) c == '%' ? drawn += kArabicPercent : drawn += c;
    return drawn;
}

std::optional<std::string> findBitmapFont(const std::string& name) {
    const D_UI* ui = D_UI::Instance();
    for (const std::string& folder : {ui->GetFontName(), ui->GetFontFolder()}) {
        if (engine::FileUtils::instance().exists(folder + name)) return folder + name;
    }
    engine::reportMissing("font", name);
    return std::nullopt;
}

// The type of wrapped words gets smaller, a step at a time and down to this share of its size, before they shrink
// whole.
constexpr float kSmallestTypeShare = 0.7f;

// Starts again from the full type, so shorter words get their size back. At a size of 20 it tries
// 19 down to 14; if the text is then still 50 high in a room of 40, it is scaled to 0.8.
void fitLines(engine::Label& text, float fontSize, float height) {
    text.setScale(1);
    text.setFontSize(fontSize);
    for (float size = fontSize - 1; text.getContentSize().height > height && size >= fontSize * kSmallestTypeShare;
         --size)
        text.setFontSize(size);
    const float tall = text.getContentSize().height;
    if (tall > height && tall > 0) text.setScale(height / tall);
}

// `measured` is the text's size at a scale of 1: its box, or with the strokes that reach out of it.
void shrinkToFit(engine::Node& text, float fullScale, engine::Size measured, engine::Size room) {
    text.setScale(fullScale);
    const auto overflows = [&] {
        const engine::Size size = measured * text.getScale();
        return size.width > room.width || size.height > room.height;
    };
    // Counts down from fullScale rather than from the last scale, so rounding errors do not add
    // up. Text 105 wide in a room of 100 tries 0.98 and 0.96 and stops at 0.94, which gives 98.7.
    // A room of zero ends at a scale of 0.
    for (int step = 1; text.getScale() > 0 && overflows(); ++step) {
        text.setScale(std::max(0.0f, fullScale - static_cast<float>(step) * kShrinkStep));
    }
}

// Wrapped words on a ground of their own, such as a dark plate over a picture, keep clear of its edges; design points.
constexpr float kGroundPaddingX = 4;
constexpr float kGroundPaddingY = 4;

engine::Size GroundPadding(const D_Label& label) {
    if (!label.IsMultline() || label.GetBackgroundFile().empty()) return {};
    const float scale = D_UI::Instance()->GetScale();
    return {kGroundPaddingX * scale, kGroundPaddingY * scale};
}

}  // namespace

D_Label::D_Label(int width, int height) : D_Control(D_CtrlType::Label, width, height) {
    SetFontSize(static_cast<float>(height));
    // Its words and their outline fade with the label, as well as by their own fades.
    engine::setCascadeOpacityEnabled(*this, true);
}

// ---- The text

bool D_Label::acceptText(const std::string& text, bool force) {
    // An empty text counts as forced, so a label can be cleared even while textures may not be
    // made.
    force = force || text.empty();
    if (!force && text == m_text) return false;
    m_text = text;
    // The text is already stored, so reloadTexture can draw it later.
    if (!force && !canMakeTextures()) return false;
    // SetHorizontalAlignment ends in placeText, not in SetText, so this does not recurse. Centred
    // text stays centred.
    if (IsArial() && m_multiLine && m_horizontal == D_TextAlignmentH::Left) {
        SetHorizontalAlignment(D_TextAlignmentH::Right);
    }
    return true;
}

void D_Label::SetText(const std::string& text, bool force) {
    if (!acceptText(text, force)) return;
    // A label shown for its text brings its ground along, even where its form was loaded hidden.
    reloadBackImg();
    if (m_bmpNode) {
        m_bmpNode->setString(m_text);
    } else if (IsBmpFont()) {
        // SetBmpFont calls SetText again once it has made its node; that call takes the branch
        // above, which ends the recursion.
        SetBmpFont(m_bmpFontName, true);
    } else if (m_ttfNode) {
        m_ttfNode->setString(drawnText(m_text));
    } else if (!m_text.empty()) {
        makeTtfNode();
    }
    placeText();
}

engine::Node* D_Label::GetTextNode() const {
    if (m_ttfNode) return m_ttfNode;
    return m_bmpNode;
}

engine::Size D_Label::getFontContentSize() {
    if (!GetTextNode()) SetText(m_text, true);
    const engine::Node* text = GetTextNode();
    return text ? text->getContentSize() * text->getScale() : getContentSize();
}

// The height is left at 0, so that the text takes the height it needs and placeText can measure
// it; a single line gets no width either and does not wrap.
engine::Size D_Label::ttfDimensions() const {
    return {m_multiLine ? getContentSize().width - 2 * GroundPadding(*this).width : 0, 0};
}

void D_Label::makeTtfNode() {
    const float size = std::min(m_fontSize, getContentSize().height);
    const auto node = engine::makeRef<D_CustomLabelTTF>(drawnText(m_text), engine::Label::kDefaultFont, size,
                                                        ttfDimensions(), m_horizontal, m_vertical);
    node->setColor(m_ttfColor);
    m_ttfNode = node;
    attachTextNode(node);
}

// The caller has to store the node in its member first, because applyBorder finds it through
// GetTextNode. A new node knows nothing of the stored border.
void D_Label::attachTextNode(engine::Node* node) {
    node->setAnchorPoint({});
    addChild(node, kTextZOrder);
    applyBorder();
}

engine::Point D_Label::alignedOrigin(engine::Size content) const {
    const engine::Size padding = GroundPadding(*this);
    const engine::Size box(getContentSize().width - 2 * padding.width, getContentSize().height - 2 * padding.height);
    // Spare room is split by the leading share. y grows upward, so the vertical share is turned
    // round: for content 20 high in a box of 40, a share of 0 gives y = 20, against the top edge.
    return {padding.width + (box.width - content.width) * engine::leadingShare(m_horizontal),
            padding.height + (box.height - content.height) * (1 - engine::leadingShare(m_vertical))};
}

void D_Label::placeText() {
    engine::Node* text = GetTextNode();
    if (!text) return;
    const float fullScale = m_bmpNode ? bmpScale() : 1;
    if (m_multiLine && m_ttfNode && !m_mayRunOn) {
        const float room = getContentSize().height - 2 * GroundPadding(*this).height;
        float size = std::min(m_fontSize, getContentSize().height);
        if (m_typeCeiling > 0) size = std::min(size, m_typeCeiling);
        fitLines(*m_ttfNode, size, room);
    } else if (m_multiLine) {
        text->setScale(fullScale);
    } else {
        if (m_ttfNode) {
            // A line is drawn no taller than its box, whichever came first, the words or their style, in the type
            // that it shares with labels beside it where it has one.
            const float type = std::min(m_lineType > 0 ? m_lineType : m_fontSize, getContentSize().height);
            if (type > 0 && m_ttfNode->getFontSize() != type) m_ttfNode->setFontSize(type);
        }
        engine::Size measured = text->getContentSize(), room = getContentSize();
        if (m_growsToFit) {
            // The box follows the words both ways but not below m_leastWidth. With a least width
            // of 50, words 72.3 wide give 73 and words 30 wide give 50.
            room.width = std::max(m_leastWidth, std::ceil(measured.width * fullScale));
            if (room.width != getContentSize().width) widenKeepingAlignment(room);
        }
        if (!m_fitsHeight) {
            // With no limit on the height, the width alone decides the scale.
            room.height = std::numeric_limits<float>::infinity();
        } else if (m_ttfNode) {
            // The strokes are fitted and centred, not the line's box, which the face leaves tall enough for any script.
            measured.height = m_ttfNode->getInkedArea().size.height;
        }
        shrinkToFit(*text, fullScale, measured, room);
    }
    text->setPosition(alignedOrigin(text->getContentSize() * text->getScale()));
    if (m_fitsHeight && m_ttfNode && !m_multiLine) {
        const engine::Rect ink = m_ttfNode->getInkedArea();
        // Moves the middle of the strokes to where the middle of the node's box would be. For a
        // box 40 high with strokes from 6 to 26, lift is 20 - 16 = 4, then scaled like the text.
        const float lift = text->getContentSize().height / 2 - (ink.minY() + ink.maxY()) / 2;
        text->setPositionY(text->getPositionY() + lift * text->getScale());
    }
}

// The side that the words are aligned to stays where it was: a line aligned to its start widens toward its end, a
// centred one both ways alike, whatever the box's anchor.
void D_Label::widenKeepingAlignment(engine::Size size) {
    const engine::Rect before = getBoundingBox();
    D_Control::setContentSize(size);
    const engine::Rect after = getBoundingBox();
    // A centred box that grows from 100 to 140 with its left edge at 10 should begin at -10; the
    // next line makes up for whatever the anchor did to that edge.
    const float left = before.minX() - (after.size.width - before.size.width) * engine::leadingShare(m_horizontal);
    setPositionX(getPositionX() + left - after.minX());
}

// ---- Bitmap fonts

bool D_Label::IsBmpFont() const {
    return (m_ignoreGlobalFont || !g_IsFontTTF) && !m_bmpFontName.empty();
}

float D_Label::bmpScale() const {
    return m_fontSize / m_bmpLineHeight;
}

void D_Label::SetBmpFont(const std::string& name, bool force) {
    // From here on IsBmpFont holds only where m_ignoreGlobalFont is set, for as long as this flag
    // stays true.
    g_IsFontTTF = true;
    if (m_bmpFontName.empty()) m_bmpFontName = name;
    if (!m_ignoreGlobalFont || (m_bmpNode && name == m_bmpFontName)) return;

    m_bmpFontName = name;
    const engine::Point place = m_bmpNode ? m_bmpNode->getPosition() : engine::Point();
    Discard(m_bmpNode);
    if (m_bmpFontName.empty() || !(force || canMakeTextures())) return;

    const std::optional<std::string> file = findBitmapFont(m_bmpFontName);
    if (!file || !makeBmpNode(*file)) {
        // Without a name IsBmpFont is false, so the next SetText falls back to a TTF node.
        m_bmpFontName.clear();
    } else if (force) {
        SetText(m_text, true);
    } else {
        m_bmpNode->setString(m_text);
        m_bmpNode->setPosition(place);
    }
}

bool D_Label::makeBmpNode(const std::string& file) {
    const auto node = engine::makeRef<D_LabelBMFont>();
    if (!node->setFontFile(file)) return false;
    // One digit measures the line; a font of figures may lack the first choice.
    node->setString("1");
    if (node->getContentSize().height == 0) node->setString("0");
    // bmpScale divides by this, so it may not be zero. For a digit 24 high and a font size of 30
    // the scale is 1.25; the height has to be known before setScale below.
    m_bmpLineHeight = std::max(1.0f, node->getContentSize().height);

    node->setLineWidth(getContentSize().width);
    node->setColor(m_color);
    node->setAlignment(m_horizontal);
    node->setScale(bmpScale());
    node->setMultiLine(m_bmpAutoMultiLine);
    node->setBreakAnywhere(m_multiLine && std::ranges::count(kLanguagesWithoutSpaces, g_Lang) > 0);
    Discard(m_ttfNode);
    m_bmpNode = node;
    attachTextNode(node);
    return true;
}

void D_Label::SetBmpAutoMultiLine(bool wrap) {
    m_bmpAutoMultiLine = wrap;
    if (!m_bmpNode) return;
    m_bmpNode->setMultiLine(wrap);
    SetText(m_text, true);
}

void D_Label::ReflashFont() {
    if (!m_bmpNode && !IsBmpFont()) return;
    if (!IsBmpFont()) Discard(m_bmpNode);
    SetFontSize((m_designFontSize + g_FontFixed) * D_UI::Instance()->GetScale());
    if (IsBmpFont()) SetBmpFont(m_bmpFontName, true);
}

// ---- The look

void D_Label::SetFontSize(float size) {
    // The inverse of the sum in ReflashFont, so the design size survives repeated calls: 20 with a
    // g_FontFixed of 2 and a scale of 1.5 gives 33, and 33 / 1.5 - 2 is 20 again.
    m_designFontSize = size / D_UI::Instance()->GetScale() - g_FontFixed;
    m_fontSize = size;
    if (m_ttfNode) m_ttfNode->setFontSize(size);
    placeText();
}

float D_Label::GetFittedFontSize() const {
    // Leaves out the scale by which fitLines may shrink the text further; GetDrawnTypeSize
    // includes it.
    return m_multiLine && m_ttfNode ? m_ttfNode->getFontSize() : m_fontSize;
}

float D_Label::GetDrawnTypeSize() const {
    if (m_ttfNode) return m_ttfNode->getFontSize() * m_ttfNode->getScale();
    // The node's scale over the full scale is the share left after shrinking: a size of 30, a full
    // scale of 1.25 and a node at 1 give 24. The lower bound avoids dividing by zero at a font
    // size of 0.
    if (m_bmpNode) return m_fontSize * m_bmpNode->getScale() / std::max(bmpScale(), 0.001f);
    return std::min(m_fontSize, getContentSize().height);
}

// Affects a single TTF line; 0 goes back to m_fontSize.
void D_Label::SetLineType(float size) {
    if (size == m_lineType) return;
    m_lineType = size;
    placeText();
}

void D_Label::SetTypeCeiling(float size) {
    if (size == m_typeCeiling) return;
    m_typeCeiling = size;
    placeText();
}

void D_Label::SetColor(engine::Color3 color) {
    m_color = color;
    if (m_bmpNode) m_bmpNode->setColor(color);
    // Overwrites a separate TTF colour, so SetTTFColor has to come after SetColor to have an
    // effect.
    SetTTFColor(color);
}

void D_Label::SetTTFColor(engine::Color3 color) {
    m_ttfColor = color;
    if (m_ttfNode) m_ttfNode->setColor(color);
}

void D_Label::SetHorizontalAlignment(D_TextAlignmentH alignment) {
    m_horizontal = alignment;
    applyAlignment();
}

void D_Label::SetVerticalAlignment(D_TextAlignmentV alignment) {
    m_vertical = alignment;
    applyAlignment();
}

void D_Label::SetMultline(bool multiLine) {
    m_multiLine = multiLine;
    applyAlignment();
}

void D_Label::applyAlignment() {
    if (m_ttfNode) {
        m_ttfNode->setDimensions(ttfDimensions());
        m_ttfNode->setHorizontalAlignment(m_horizontal);
        m_ttfNode->setVerticalAlignment(m_vertical);
    }
    if (m_bmpNode) m_bmpNode->setAlignment(m_horizontal);
    placeText();
}

void D_Label::SetLabelStyle(int style) {
    m_style = style;
    LabelUtils::SetLabelStyle(this, style);
    SetText(m_text, true);
}

void D_Label::SetBorderVisible(bool visible) {
    m_borderVisible = visible;
    applyBorder();
}

void D_Label::SetBorderWidth(float width) {
    m_borderWidth = width;
    // A width of 0 does not hide the border, and any other width shows it even after
    // SetBorderVisible(false).
    if (width != 0) m_borderVisible = true;
    applyBorder();
}

void D_Label::SetBorderColor(engine::Color3 color) {
    m_borderColor = color;
    applyBorder();
}

void D_Label::applyBorder() {
    auto* border = dynamic_cast<D_TextBorder*>(GetTextNode());
    if (!border) return;
    border->setBorderVisible(m_borderVisible);
    border->setBorderWidth(m_borderWidth);
    border->setBorderColor(m_borderColor);
}

void D_Label::SetAlpha(float alpha) {
    if (engine::Node* text = GetTextNode()) {
        // The clamp comes before the conversion, since a float outside the range of uint8_t has no
        // defined result. The value is not stored, so a node made later does not have it.
        text->setOpacity(static_cast<uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * engine::kOpaque));
    }
}

void D_Label::FadeIn(float seconds) {
    using namespace engine::actions;
    if (engine::Node* text = GetTextNode()) text->runAction(tagged(kFadeInTag, fadeIn(seconds)));
}

void D_Label::FadeOut(float seconds, float after) {
    using namespace engine::actions;
    engine::Node* text = GetTextNode();
    if (!text) return;
    // Starts from full opacity and stays there for the delay; FadeAway starts from the opacity of
    // the moment.
    text->setOpacity(255);
    text->runAction(tagged(kFadeOutTag, after > 0 ? sequence({delay(after), fadeOut(seconds)}) : fadeOut(seconds)));
}

void D_Label::StopFadeIn() {
    if (engine::Node* text = GetTextNode()) text->stopActionByTag(kFadeInTag);
}

void D_Label::StopFadeOut() {
    if (engine::Node* text = GetTextNode()) text->stopActionByTag(kFadeOutTag);
}

void D_Label::FadeAway(float seconds) {
    using namespace engine::actions;
    engine::Node* text = GetTextNode();
    if (!text) return;
    text->stopActionByTag(kFadeOutTag);
    text->runAction(tagged(kFadeOutTag, fadeTo(seconds, 0)));
}

// ---- As a control

D_Label* D_Label::Clone() {
    // The present width may have been stretched by the words, and the copy would take it as its
    // least width.
    auto* copy = engine::make<D_Label>(m_growsToFit ? static_cast<int>(m_leastWidth) : Width(), Height());
    copy->SetShowTextured(false);
    if (m_style == 0) {
        copy->SetFontSize(m_fontSize);
    } else {
        copy->SetLabelStyle(m_style);
    }
    copy->SetBorderColor(m_borderColor);
    copy->SetBorderWidth(m_borderWidth);
    // Has to follow SetBorderWidth, which turns the border on for any width but 0.
    copy->SetBorderVisible(m_borderVisible);
    copy->SetHorizontalAlignment(m_horizontal);
    copy->SetVerticalAlignment(m_vertical);
    if (!m_bmpFontName.empty()) copy->SetBmpFont(m_bmpFontName);
    copy->SetColor(m_color);
    copy->SetMultline(m_multiLine);
    // The rows of a list are copies: a time on each keeps its type as the template's does.
    copy->m_mayRunOn = m_mayRunOn;
    copy->SetGrowsToFit(m_growsToFit);
    return copy;
}

void D_Label::SetKeepsType(bool keeps) {
    m_mayRunOn = keeps;
    SetGrowsToFit(keeps);
}

void D_Label::SetGrowsToFit(bool grows) {
    if (grows == m_growsToFit) return;
    if (grows) {
        // The width at this moment becomes the floor, and is given back when growing is turned
        // off.
        m_leastWidth = getContentSize().width;
    } else if (getContentSize().width != m_leastWidth) {
        D_Control::setContentSize({m_leastWidth, getContentSize().height});
    }
    m_growsToFit = grows;
    placeText();
}

void D_Label::ResetSize(int width, int height) {
    // Otherwise placeText would take the box back to the old least width.
    if (m_growsToFit) m_leastWidth = static_cast<float>(width);
    D_Control::ResetSize(width, height);
    if (m_ttfNode) m_ttfNode->setDimensions(ttfDimensions());
    if (m_bmpNode) m_bmpNode->setLineWidth(getContentSize().width);
    SetText(m_text, true);
}

void D_Label::releaseTexture() {
    if (!m_bReleaseTexture) return;
    D_Control::releaseTexture();
    Discard(m_ttfNode);
    Discard(m_bmpNode);
}

void D_Label::reloadTexture() {
    if (m_text.empty() || !canMakeTextures()) return;
    D_Control::reloadTexture();
    // Forced, because acceptText would turn down a text equal to the stored one.
    SetText(m_text, true);
}
