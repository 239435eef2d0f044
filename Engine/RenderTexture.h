// A texture that nodes can be drawn into. As a node it shows that texture, centred on its position.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Sprite.h"

namespace engine {

class RenderTexture : public Node {
public:
    // Transparent at first.
    explicit RenderTexture(Size size);

    // Draws at once, over the clear colour or over what is there; (0, 0) is the texture's lower-left corner:
    //     veil->render(Color4(kBlack, 160), [&](Renderer& renderer) { hole->visit(renderer); });
    void render(std::optional<Color4> clear, const std::function<void(Renderer&)>& content);
    // The same over an opaque clear, for content drawn as pictures are: the texture then hides what lies beneath it,
    // and is shown without reading that.
    void renderOpaque(Color4 clear, const std::function<void(Renderer&)>& content);
    void clear(Color4 color);

    // The child that shows the texture.
    Sprite* getSprite() const { return m_sprite; }
    Image toImage() const;
    // A full path; JPEG when it ends in ".jpg", otherwise PNG.
    bool saveToFile(const std::string& path) const;

private:
    Ref<Texture> m_texture;
    Ref<Sprite> m_sprite;
};

}  // namespace engine
