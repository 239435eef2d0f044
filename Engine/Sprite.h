// A node that shows a texture, or a part of one. Anchored at its centre.
#pragma once

#include <string>

#include "Engine/Node.h"
#include "Engine/SpriteFrame.h"

namespace engine {

class Shader;

// Texture rectangles are in pixels from the texture's top-left corner. An empty sprite draws nothing.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(Texture* texture);
    Sprite(Texture* texture, const Rect& rect);
    explicit Sprite(SpriteFrame* frame);

    // Autoreleased; null when the picture or frame is missing, which is reported.
    static Sprite* fromFile(const std::string& file);
    static Sprite* fromFile(const std::string& file, const Rect& rect);
    static Sprite* fromFrameName(const std::string& name);

    // These show the picture and take its size. On false the sprite is unchanged and the name has been reported.
    bool setFile(const std::string& file);
    bool setFile(const std::string& file, const Rect& rect);
    bool setFrameName(const std::string& name);
    void setSpriteFrame(SpriteFrame* frame);
    // Shows the whole texture; null empties the sprite.
    void setTexture(Texture* texture);
    void setTexture(Texture* texture, const Rect& rect);
    // Shows this part of the texture and takes its size.
    void setTextureRect(const Rect& rect);

    Texture* getTexture() const { return m_texture; }
    const Rect& getTextureRect() const { return m_rect; }
    // The texture rectangle, with a negative side for each flip.
    Rect getShownTexels() const;
    // Where the picture lies in the node: less than the content size for a trimmed frame.
    Rect getPictureArea() const;
    // Shifts the picture from the centre of the node, as a trimmed frame does.
    void setPictureOffset(Point offset);

    // Mirror the picture in place; children are not affected.
    void setFlipX(bool flip) { m_flipX = flip; }
    void setFlipY(bool flip) { m_flipY = flip; }

    // From the `ShaderCache`; null is the standard one.
    void setShader(const Shader* shader) { m_shader = shader; }
    const Shader* getShader() const { return m_shader; }

    void draw(Renderer& renderer) override;

private:
    Ref<Texture> m_texture;
    Rect m_rect;
    Size m_untrimmedSize;
    Point m_offset;
    const Shader* m_shader = nullptr;
    bool m_flipX = false;
    bool m_flipY = false;
};

}  // namespace engine
