// Shows a share of a sprite, as a clock sweep or as a bar. Sized like the sprite and anchored at its centre.
#pragma once

#include "Engine/Sprite.h"

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Type { Radial = 0, Bar = 1 };

    // A null sprite shows nothing. The timer's own colour and opacity apply, starting as the sprite's.
    explicit ProgressTimer(Sprite* sprite, Type type = Type::Radial);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return m_sprite; }
    void setType(Type type) { m_type = type; }
    // 0 to 100.
    void setPercentage(float percent);
    float getPercentage() const { return m_percentage; }
    // A sweep runs clockwise from twelve o'clock and a bar from the left; reversed, anticlockwise and from the right.
    void setReversed(bool reversed) { m_reversed = reversed; }

    void draw(Renderer& renderer) override;

private:
    Ref<Sprite> m_sprite;
    Type m_type;
    float m_percentage = 0;
    bool m_reversed = false;
};

}  // namespace engine
