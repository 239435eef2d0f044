#include "Engine/CachedLayer.h"

#include "Engine/Fingerprint.h"
#include "Engine/Renderer.h"
#include "Engine/Sprite.h"

namespace engine {
namespace {

void addLook(Fingerprint& print, const Node& node) {
    print.add(&node).add(node.isVisible());
    if (!node.isVisible()) return;
    print.add(node.getZOrder()).add(node.nodeToParent()).add(node.getOpacity()).add(node.getColor());
    print.add(node.doesOpacityModifyColor()).add(node.getBlendFunc());
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        print.add(sprite->getTexture()).add(sprite->getShownTexels()).add(sprite->getPictureArea());
        print.add(sprite->getShader());
    }
    print.add(node.getChildCount());
    for (const Node* child : node.getChildren()) addLook(print, *child);
}

}  // namespace

void CachedLayer::addStillChild(Node* child, int zOrder) {
    if (!child) return;
    addChild(child, zOrder);
    if (m_stillSet.insert(child).second) m_still.emplace_back(child);
}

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

uint64_t CachedLayer::lookOf(size_t count, const Renderer& renderer) const {
    Fingerprint print;
    print.add(renderer.getTransform()).add(renderer.getPassSize()).add(renderer.getPixelSize()).add(count);
    for (size_t i = 0; i < count; ++i) addLook(print, *getChildren()[i]);
    return print.value();
}

void CachedLayer::drawInto(Renderer& renderer, size_t count) {
    // By index, as Node::visitContent does.
    for (size_t i = 0; i < count && i < getChildren().size(); ++i) getChildren()[i]->visit(renderer);
}

void CachedLayer::drawPicture(Renderer& renderer) {
    const Transform transform = renderer.getTransform();
    renderer.setTransform({});
    renderer.drawQuad({m_picture.get()}, Rect(Point(), renderer.getPassSize()), m_picture->getBounds(),
                      Color4(kWhite, kOpaque));
    renderer.setTransform(transform);
    ++m_framesFromPicture;
}

void CachedLayer::visitContent(Renderer& renderer) {
    if (!renderer.drawsPixels()) return Node::visitContent(renderer);
    sortChildren();
    const size_t count = leadingStillChildren();
    if (count == 0) {
        m_lastLook = 0;
        return Node::visitContent(renderer);
    }

    // What moved or changed in this frame is drawn as it is; once it has stood still for a frame it is kept.
    const uint64_t look = lookOf(count, renderer);
    const bool stood = std::exchange(m_lastLook, look) == look;
    if (look != m_pictureLook && stood) {
        const Size pixels = renderer.getPixelSize();
        if (!m_picture || m_picture->getSize() != pixels) {
            m_picture = makeRef<Texture>(Image(static_cast<int>(pixels.width), static_cast<int>(pixels.height)));
            m_picture->setSmooth(false);
        }
        Renderer into({.size = renderer.getPassSize(), .target = m_picture, .clear = Color4(0, 0, 0, 0)});
        into.setTransform(renderer.getTransform());
        drawInto(into, count);
        m_pictureLook = look;
    }
    if (look == m_pictureLook) {
        drawPicture(renderer);
    } else {
        drawInto(renderer, count);
    }

    // The rest, as Node::visitContent draws them.
    const std::vector<Node*>& children = getChildren();
    size_t i = count;
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i) children[i]->visit(renderer);
    draw(renderer);
    for (; i < children.size(); ++i) children[i]->visit(renderer);
}

}  // namespace engine
