// Switches a sprite between its own colours and grey.
#pragma once

namespace engine {
class Sprite;
}

class ColorUtils {
public:
    static void AddColorGray(engine::Sprite* sprite);
    static void RemoveColorGray(engine::Sprite* sprite);
};
