// The tutorial's overlay.
#pragma once

namespace engine {
class Scene;
}

class PlayerGuide {
public:
    static PlayerGuide* Instance();

    void Init(engine::Scene* scene);
    void SetVisible(bool visible, bool force);
};
