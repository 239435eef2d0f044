#include "Engine/Label.h"

#include "Engine/Backend/TextLayout.h"
#include "Engine/Renderer.h"

namespace engine {
namespace {

// Unscaled text blurs unless its texels meet the screen's pixels.
Point snappedToPixels(Point corner, const Transform& toScreen) {
    if (toScreen.a != 1 || toScreen.d != 1 || toScreen.b != 0 || toScreen.c != 0) return corner;
    const Point onScreen = toScreen.apply(corner);
    return corner + Point(std::floor(onScreen.x + 0.5f), std::floor(onScreen.y + 0.5f)) - onScreen;
}

}  // namespace

Label::Label(std::string text, std::string fontName, float fontSize, Size dimensions, HAlign horizontal,
             VAlign vertical)
    : m_text(std::move(text)),
      m_fontName(std::move(fontName)),
      m_fontSize(fontSize),
      m_dimensions(dimensions),
      m_horizontal(horizontal),
      m_vertical(vertical) {
    setAnchorPoint(kCenterAnchor);
    layOut();
}

Label::~Label() = default;

void Label::setString(const std::string& text) {
    relayOut(m_text, text);
}
void Label::setFontName(const std::string& name) {
    relayOut(m_fontName, name);
}
void Label::setFontSize(float pixels) {
    relayOut(m_fontSize, pixels);
}
void Label::setDimensions(const Size& dimensions) {
    relayOut(m_dimensions, dimensions);
}
void Label::setHorizontalAlignment(HAlign align) {
    relayOut(m_horizontal, align);
}
void Label::setVerticalAlignment(VAlign align) {
    relayOut(m_vertical, align);
}

int Label::getLineCount() const {
    return m_layout->lineCount();
}

Size Label::measure(const std::string& text, const std::string& fontName, float fontSize, float wrapWidth) {
    const Size size = TextLayout(text, fontName, fontSize, wrapWidth).size();
    return {wrapWidth > 0 ? wrapWidth : size.width, size.height};
}

Size Label::boxSize() const {
    return {m_dimensions.width > 0 ? m_dimensions.width : m_layout->size().width,
            m_dimensions.height > 0 ? m_dimensions.height : m_layout->size().height};
}

void Label::layOut() {
    m_layout = std::make_unique<TextLayout>(m_text, m_fontName, m_fontSize, m_dimensions.width);
    m_texture.reset();
    ++m_layoutRevision;
    Node::setContentSize(boxSize());
}

Rect Label::getInkedArea() const {
    const Size box = boxSize();
    const Size lines = m_layout->size();
    // The lines lie at the top of a taller box; a label centres them itself when it has no box of its own.
    const auto [fromTop, fromBottom] = m_layout->inkInsets();
    const float top = box.height - fromTop, bottom = box.height - lines.height + fromBottom;
    return {Point(0, bottom), Size(box.width, std::max(0.0f, top - bottom))};
}

Rect Label::getDrawnArea() const {
    const Size box = boxSize();
    const Size picture = m_layout->paintedSize(box);
    const auto margin = static_cast<float>(m_layout->margin());
    return {Point(-margin, box.height + margin - picture.height), picture};
}

void Label::draw(Renderer& renderer) {
    if (!renderer.drawsPixels() || getLineCount() == 0) return;
    const Size box = boxSize();
    if (!m_texture) {
        m_texture = makeRef<Texture>(m_layout->paint(box, m_horizontal, m_vertical));
        m_texture->setShortLived();
        // A text's box is mostly clear: only the part around its strokes is filled.
        m_texture->traceOutline();
    }

    const Size picture = m_texture->getSize();
    const Point corner(-m_layout->margin(), box.height + m_layout->margin() - picture.height);
    renderer.drawPicture({.texture = m_texture, .blend = getBlendFunc()},
                      {snappedToPixels(corner, renderer.getTransform()), picture}, m_texture->getBounds(),
                      vertexColor());
}

}  // namespace engine
