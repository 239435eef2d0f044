#include "UIKit/D_TextNodes.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "App/Globals.h"
#include "Engine/Director.h"
#include "Engine/Fingerprint.h"
#include "Engine/OpacityCascade.h"
#include "Engine/RenderTexture.h"
#include "Engine/Renderer.h"
#include "Engine/Utf8.h"

namespace {

constexpr engine::Point kOutlineShifts[] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}};
// Room around an outlined text's picture for the edge pixels that a texture's smoothing reaches.
constexpr float kPictureRim = 1;
// How many of the outline's copies cover a pixel where most of them meet, about: a faded outline is lightened for them.
constexpr double kOverlappingCopies = 5;

// At most this many pictures are made before a frame, each of which waits for the renderer; the other texts ask
// again in the next frames, so that a screen whose texts all change at once spreads the work.
constexpr int kPicturesPerFrame = 3;

// Counts the pictures asked for and not yet made, or dropped with the frame's work.
struct PictureOrder {
    static inline int waiting = 0;

    PictureOrder() { ++waiting; }
    PictureOrder(const PictureOrder&) = delete;
    PictureOrder& operator=(const PictureOrder&) = delete;
    ~PictureOrder() { --waiting; }
};

float fractionOf(float value) {
    return value - std::floor(value);
}

constexpr char32_t kFirstArabic = 0x0600;
constexpr char32_t kLastArabic = 0x076D;

bool readsLeftToRight(char32_t c) {
    return c != U' ' && c != U'(' && c != U')' && (c < kFirstArabic || c > kLastArabic);
}

char32_t mirrored(char32_t c) {
    if (c == U'(') return U')';
    return c == U')' ? U'(' : c;
}

void reorderLine(std::u32string::iterator begin, std::u32string::iterator end) {
    std::reverse(begin, end);
    std::transform(begin, end, begin, mirrored);
    while (begin != end) {
        const auto runBegin = std::find_if(begin, end, readsLeftToRight);
        begin = std::find_if_not(runBegin, end, readsLeftToRight);
        std::reverse(runBegin, begin);
    }
}

engine::HAlign opposite(engine::HAlign align) {
    if (align == engine::HAlign::Center) return align;
    return align == engine::HAlign::Left ? engine::HAlign::Right : engine::HAlign::Left;
}

}  // namespace

void D_TextBorder::visitOutlined(bool hasText, engine::Renderer& renderer) {
    engine::Node& text = textNode();
    if (text.getColor() == engine::kBlack) m_borderVisible = false;
    if (!m_borderVisible || !hasText || !renderer.drawsPixels() || !text.isVisible()) {
        m_lastLook = 0;
        return text.Node::visit(renderer);
    }
    const engine::Transform outer = renderer.getTransform();
    const engine::Size pass = renderer.getPassSize();
    const std::optional<Picture> picture = pass == renderer.getPixelSize() ? pictureFor(outer, pass) : std::nullopt;
    const uint64_t look = picture ? picture->look : 0;
    const bool stood = std::exchange(m_lastLook, look) == look;
    if (look != 0 && look == m_pictureLook) return showPicture(picture->area, renderer);
    // What changed in this frame is drawn as it is; once it has looked the same for a frame it is kept.
    if (look != 0 && stood && look != m_awaitedLook && PictureOrder::waiting < kPicturesPerFrame) {
        m_awaitedLook = look;
        engine::Director::instance().beforeNextDrawing([self = this, held = engine::Ref<engine::Node>(&text),
                                                        order = std::make_shared<PictureOrder>(), outer, pass,
                                                        look] { self->makePicture(outer, pass, look); });
    }
    drawOutlined(renderer);
}

void D_TextBorder::drawOutlined(engine::Renderer& renderer) {
    engine::Node& text = textNode();
    const engine::Color3 color = text.getColor();
    const engine::Point place = text.getPosition();
    const uint8_t opacity = text.getOpacity();
    // Seen through, the copies would add up to an outline far stronger than the words: each is lightened so that
    // where most of them overlap the outline is about as faint as the words, and fainter elsewhere.
    const double shown = engine::displayedOpacity(text) / 255.0;
    if (shown > 0 && shown < 1) {
        const double copy = 1 - std::pow(1 - shown, 1.0 / kOverlappingCopies);
        text.setOpacity(static_cast<uint8_t>(std::lround(opacity * copy / shown)));
    }
    text.setColor(m_borderColor);
    for (const engine::Point shift : kOutlineShifts) {
        text.setPosition(place + shift * m_borderWidth);
        text.Node::visit(renderer);
    }
    text.setPosition(place);
    text.setColor(color);
    text.setOpacity(opacity);
    text.Node::visit(renderer);
}

// Drawn whole into its picture, whatever its fade: the picture then fades as one, the outline with the words.
void D_TextBorder::drawOpaque(engine::Renderer& renderer) {
    engine::Node& text = textNode();
    const uint8_t opacity = text.getOpacity();
    engine::Node* parent = text.getParent();
    const bool passed = parent && engine::isCascadeOpacityEnabled(*parent);
    text.setOpacity(engine::kOpaque);
    if (passed) engine::setCascadeOpacityEnabled(*parent, false);
    drawOutlined(renderer);
    if (passed) engine::setCascadeOpacityEnabled(*parent, true);
    text.setOpacity(opacity);
}

std::optional<D_TextBorder::Picture> D_TextBorder::pictureFor(const engine::Transform& outer, engine::Size pass) {
    // The nine drawings compose into the picture as they would onto the screen only in the standard blending, and
    // the picture keeps what the text itself draws: a child of it could change unseen.
    const engine::Node& text = textNode();
    const engine::Rect drawn = drawnArea();
    if (text.getBlendFunc() != engine::kNormalBlend || !text.doesOpacityModifyColor() || text.getChildCount() != 0 ||
        drawn.isEmpty()) {
        return std::nullopt;
    }
    // Upright, so that the picture's texels meet the pixels as the text's own do.
    const engine::Transform inner = outer * text.nodeToParent();
    if (outer.b != 0 || outer.c != 0 || inner.b != 0 || inner.c != 0) return std::nullopt;

    const engine::Rect onPass = inner.apply(drawn);
    const float reachX = std::abs(outer.a) * m_borderWidth + kPictureRim;
    const float reachY = std::abs(outer.d) * m_borderWidth + kPictureRim;
    const engine::Point low(std::floor(onPass.minX() - reachX), std::floor(onPass.minY() - reachY));
    const engine::Point high(std::ceil(onPass.maxX() + reachX), std::ceil(onPass.maxY() + reachY));
    const engine::Rect area(low, engine::Size(high.x - low.x, high.y - low.y));
    // Off the pass, or larger than it, a picture saves nothing.
    if (!area.intersects(engine::Rect(engine::Point(), pass)) ||
        area.size.width * area.size.height > pass.width * pass.height) {
        return std::nullopt;
    }
    // Whole-pixel moves keep the picture; a move by a fraction of a pixel, or any other change, makes it again.
    engine::Fingerprint print;
    print.add(layoutRevision()).add(area.size).add(text.getColor()).add(m_borderColor);
    print.add(m_borderWidth).add(outer.a).add(outer.d).add(inner.a).add(inner.d);
    print.add(fractionOf(inner.tx)).add(fractionOf(inner.ty));
    return Picture{area, print.value()};
}

// Between frames the text may have changed since it asked for the picture; then it is drawn as it is once more.
void D_TextBorder::makePicture(const engine::Transform& outer, engine::Size pass, uint64_t look) {
    m_awaitedLook = 0;
    const std::optional<Picture> picture = pictureFor(outer, pass);
    if (!picture || picture->look != look) return;
    const engine::Size size = picture->area.size;
    engine::Transform shifted = outer;
    shifted.tx -= picture->area.minX();
    shifted.ty -= picture->area.minY();
    const auto canvas = engine::makeRef<engine::RenderTexture>(size);
    canvas->render(engine::Color4(0, 0, 0, 0), [&](engine::Renderer& into) {
        into.setTransform(shifted);
        drawOpaque(into);
    });
    // Shown from a picture of its own rather than from the texture drawn into: a software renderer draws from a
    // texture that a framebuffer holds far more slowly, which costs more than the eight copies save.
    m_picture = engine::makeRef<engine::Texture>(canvas->toImage());
    m_picture->setSmooth(false);
    m_picture->setShortLived();
    m_pictureLook = look;
}

void D_TextBorder::showPicture(const engine::Rect& area, engine::Renderer& renderer) {
    const uint8_t opacity = engine::displayedOpacity(textNode());
    if (opacity == 0) return;
    const engine::Transform transform = renderer.getTransform();
    renderer.setTransform({});
    renderer.drawQuad({m_picture.get()}, area, m_picture->getBounds(),
                      engine::Color4(engine::kWhite, opacity).premultiplied());
    renderer.setTransform(transform);
}

void D_CustomLabelTTF::visit(engine::Renderer& renderer) {
    visitOutlined(!getString().empty(), renderer);
}

std::u32string D_LabelBMFont::createLabelStr(std::u32string_view text) {
    std::u32string ordered(text);
    if (!IsArial()) return ordered;
    for (auto line = ordered.begin(); line != ordered.end();) {
        const auto end = std::find(line, ordered.end(), U'\n');
        reorderLine(line, end);
        line = end == ordered.end() ? end : end + 1;
    }
    return ordered;
}

void D_LabelBMFont::setMultiLine(bool multiLine) {
    m_multiLine = multiLine;
    updateLabel();
}

void D_LabelBMFont::updateLabel() {
    std::u32string text = engine::decodeUtf8(getString());
    if (m_multiLine && getLineWidth() > 0) text = wrapped(text);
    showLines(createLabelStr(text), IsArial() ? opposite(getAlignment()) : getAlignment());
}

void D_LabelBMFont::visit(engine::Renderer& renderer) {
    visitOutlined(!getString().empty(), renderer);
}
