// A picture that fills its content size by stretching its middle and keeping its corners. Anchored at its centre.
#pragma once

#include <optional>
#include <string>

#include "Engine/Node.h"
#include "Engine/SpriteFrame.h"

namespace engine {

class Shader;

// Corners shrink when the node is too small for them.
class NineSlice : public Node {
public:
    NineSlice();

    // Autoreleased; null when the picture or frame is missing, which is reported.
    static NineSlice* fromFile(const std::string& file);
    static NineSlice* fromFrameName(const std::string& name);

    // These also set the content size to the picture's. On false nothing has changed.
    bool setFile(const std::string& file);
    bool setFrameName(const std::string& name);
    bool setSpriteFrame(SpriteFrame* frame);
    Texture* getTexture() const;
    Size getOriginalSize() const;

    // The part that stretches, in pixels from the picture's top-left corner. The middle third unless set.
    void setStretchArea(const Rect& area) { m_stretchArea = area; }
    void setShader(const Shader* shader) { m_shader = shader; }

    void draw(Renderer& renderer) override;

private:
    Ref<SpriteFrame> m_frame;
    std::optional<Rect> m_stretchArea;
    const Shader* m_shader = nullptr;
};

}  // namespace engine
