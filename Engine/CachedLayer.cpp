/*
 * Decides in each frame whether the leading still children are drawn one by one or shown from a
 * kept picture. visitContent counts them, takes a fingerprint of their look and compares it with
 * those of the last frame and of the picture. It then extends the picture, draws it anew or leaves
 * it, and shows it if it matches. The other children and the layer itself follow as usual.
 */
#include "Engine/CachedLayer.h"

#include <cmath>

#include "Engine/Fingerprint.h"
#include "Engine/Renderer.h"
#include "Engine/Sprite.h"

namespace engine {
namespace {

// Adds what decides how a node and its descendants look. A hidden node adds only its address and
// its flag, so changes beneath it do not cost a new picture.
void addLook(Fingerprint& print, const Node& node) {
    print.add(&node).add(node.isVisible());
    if (!node.isVisible()) return;
    print.add(node.getZOrder()).add(node.nodeToParent()).add(node.getOpacity()).add(node.getColor());
    print.add(node.doesOpacityModifyColor()).add(node.getBlendFunc());
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        print.add(sprite->getTexture()).add(sprite->getShownTexels()).add(sprite->getPictureArea());
        print.add(sprite->getShader());
    }
    // The count keeps different trees apart: A holding B and C would otherwise read the same as A
    // holding B that holds C.
    print.add(node.getChildCount());
    for (const Node* child : node.getChildren()) addLook(print, *child);
}

}  // namespace

void CachedLayer::addStillChild(Node* child, int zOrder) {
    if (!child) return;
    addChild(child, zOrder);
    // The set keeps a child that is added again from being listed twice.
    if (m_stillSet.insert(child).second) m_still.emplace_back(child);
}

// Forgets still children that have left, then counts the unbroken run at the front. For still,
// still, other, still, all below zero in z-order, it returns 2. The children must be sorted by
// then.
size_t CachedLayer::leadingStillChildren() {
    std::erase_if(m_still, [this](const Ref<Node>& node) {
        if (node->getParent() == this) return false;
        m_stillSet.erase(node.get());
        return true;
    });
    const std::vector<Node*>& children = getChildren();
    size_t count = 0;
    while (count < children.size() && children[count]->getZOrder() < 0 && m_stillSet.contains(children[count])) ++count;
    return count;
}

// Everything but the layer's place on the screen.
uint64_t CachedLayer::lookOf(size_t count, const Renderer& renderer) const {
    Transform shape = renderer.getTransform();
    // Without the translation a sliding layer keeps its fingerprint; visitContent compares the
    // place separately.
    shape.tx = shape.ty = 0;
    Fingerprint print;
    print.add(shape).add(renderer.getPassSize()).add(renderer.getPixelSize()).add(count);
    for (size_t i = 0; i < count; ++i) addLook(print, *getChildren()[i]);
    return print.value();
}

void CachedLayer::drawInto(Renderer& renderer, size_t count) {
    // By index, as Node::visitContent does.
    for (size_t i = 0; i < count && i < getChildren().size(); ++i) getChildren()[i]->visit(renderer);
}

bool CachedLayer::reaches(Point place) const {
    return std::abs(place.x - m_picturePlace.x) <= kMargin && std::abs(place.y - m_picturePlace.y) <= kMargin;
}

// Shifted by whole pixels, so that the picture's texels fall on the screen's as they did when it was drawn.
void CachedLayer::drawPicture(Renderer& renderer, Point place) {
    const Transform transform = renderer.getTransform();
    const Size pass = renderer.getPassSize();
    const Size pixels = renderer.getPixelSize();
    const Point perPixel(pass.width / pixels.width, pass.height / pixels.height);
    // For a pass 400 points wide on 800 pixels, a pixel is 0.5 points: a slide of 3.3 points is
    // 6.6 pixels, rounded to 7, so the shift is 3.5 points.
    const Point shift(std::round((place.x - m_picturePlace.x) / perPixel.x) * perPixel.x,
                      std::round((place.y - m_picturePlace.y) / perPixel.y) * perPixel.y);
    // The picture already contains the layer's transform, so it is drawn without one. The
    // transform is put back for the children that follow.
    renderer.setTransform({});
    renderer.drawQuad({m_picture.get()},
                      Rect(shift - Point(kMargin, kMargin), Size(pass.width + 2 * kMargin, pass.height + 2 * kMargin)),
                      m_picture->getBounds(), Color4(kWhite, kOpaque));
    renderer.setTransform(transform);
    ++m_framesFromPicture;
}

void CachedLayer::visitContent(Renderer& renderer) {
    if (!renderer.drawsPixels()) return Node::visitContent(renderer);
    sortChildren();
    const size_t count = leadingStillChildren();
    if (count == 0) {
        // Still children that appear later must again stand for a frame before they are kept.
        m_lastLook = 0;
        return Node::visitContent(renderer);
    }

    // What moved or changed in this frame is drawn as it is; once it has stood still for a frame it is kept.
    const uint64_t look = lookOf(count, renderer);
    const Point place(renderer.getTransform().tx, renderer.getTransform().ty);
    const bool stood = std::exchange(m_lastLook, look) == look;
    // Exchanged in a statement of its own, so that the last place is updated even when the look
    // has changed.
    const bool stayed = std::exchange(m_lastPlace, place) == place;
    // Extending needs no frame of waiting, but only if the children already in the picture still
    // have the fingerprint it was made with. The larger count also keeps the old count within the
    // children.
    if (look != m_pictureLook && m_pictureLook != 0 && count > m_pictureCount && reaches(place) &&
        lookOf(m_pictureCount, renderer) == m_pictureLook) {
        // Still children that came after those in the picture, as rubble does: drawn over it, as they would be after
        // them, where the picture was drawn.
        const Size pass = renderer.getPassSize();
        Renderer into({.size = Size(pass.width + 2 * kMargin, pass.height + 2 * kMargin), .target = m_picture,
                       .staysOpaque = m_coversScreen});
        Transform shifted = renderer.getTransform();
        // The place of the picture, not the current one, so that the new children line up with
        // those already in it.
        shifted.tx = m_picturePlace.x + kMargin;
        shifted.ty = m_picturePlace.y + kMargin;
        into.setTransform(shifted);
        for (size_t i = m_pictureCount; i < count; ++i) getChildren()[i]->visit(into);
        m_pictureLook = look;
        m_pictureCount = count;
    } else if (stood && stayed && (look != m_pictureLook || !reaches(place))) {
        const Size pass = renderer.getPassSize();
        const Size pixels = renderer.getPixelSize();
        // The margin in whole pixels: at 2.5 pixels to a point, 24 points become 60 pixels on each
        // side.
        const Size margin(std::round(kMargin * pixels.width / pass.width), std::round(kMargin * pixels.height / pass.height));
        const Size size(pixels.width + 2 * margin.width, pixels.height + 2 * margin.height);
        if (!m_picture || m_picture->getSize() != size) {
            m_picture = makeRef<Texture>(Image(static_cast<int>(size.width), static_cast<int>(size.height)));
            m_picture->setSmooth(false);
        }
        Renderer into({.size = Size(pass.width + 2 * kMargin, pass.height + 2 * kMargin), .target = m_picture,
                       .clear = m_coversScreen ? Color4(kBlack) : Color4(0, 0, 0, 0),
                       .staysOpaque = m_coversScreen});
        Transform shifted = renderer.getTransform();
        shifted.tx += kMargin;
        shifted.ty += kMargin;
        into.setTransform(shifted);
        drawInto(into, count);
        m_pictureLook = look;
        m_pictureCount = count;
        m_picturePlace = place;
    }
    // True also for a picture drawn or extended just above; otherwise the children are drawn
    // directly in this frame.
    if (look == m_pictureLook && reaches(place)) {
        drawPicture(renderer, place);
    } else {
        drawInto(renderer, count);
    }

    // The rest, as Node::visitContent draws them.
    const std::vector<Node*>& children = getChildren();
    // Goes on where the still children ended, with the layer's own drawing between the negative
    // z-orders and the rest.
    size_t i = count;
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i) children[i]->visit(renderer);
    draw(renderer);
    for (; i < children.size(); ++i) children[i]->visit(renderer);
}

}  // namespace engine
