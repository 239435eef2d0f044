// Shows its children only inside the shape of a stencil node, or only outside it.
#pragma once

#include "Engine/Node.h"

namespace engine {

// The stencil is not a child, but is placed like one and enters and leaves the stage with this node.
// Without a stencil nothing is clipped.
class ClippingNode : public Node {
public:
    explicit ClippingNode(Node* stencil = nullptr) : m_stencil(stencil) {}

    void setStencil(Node* stencil);
    Node* getStencil() const { return m_stencil; }
    // Only stencil pixels with an alpha above this count. At 1, the default, its whole rectangles do.
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }
    void setInverted(bool inverted) { m_inverted = inverted; }
    bool isInverted() const { return m_inverted; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

protected:
    void visitContent(Renderer& renderer) override;

private:
    Ref<Node> m_stencil;
    float m_alphaThreshold = 1;
    bool m_inverted = false;
};

}  // namespace engine
