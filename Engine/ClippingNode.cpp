/*
 * Draws the children through a clip made by the stencil's own drawing, and passes enter, exit and
 * cleanup on to the stencil, which the child list does not cover.
 */
#include "Engine/ClippingNode.h"

#include "Engine/Renderer.h"

namespace engine {

void ClippingNode::setStencil(Node* stencil) {
    // The old stencil leaves before its reference is dropped.
    if (m_stencil && isRunning()) m_stencil->onExit();
    m_stencil = stencil;
    if (m_stencil && isRunning()) m_stencil->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (m_stencil) m_stencil->onEnter();
}

void ClippingNode::onExit() {
    if (m_stencil) m_stencil->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (m_stencil) m_stencil->cleanup();
    Node::cleanup();
}

void ClippingNode::visitContent(Renderer& renderer) {
    if (!m_stencil) return Node::visitContent(renderer);
    renderer.clipToStencil([&] { m_stencil->visit(renderer); }, m_alphaThreshold, m_inverted,
                           [&] { Node::visitContent(renderer); });
}

}  // namespace engine
