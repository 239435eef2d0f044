#include "Engine/Scene.h"

#include "Engine/Director.h"

namespace engine {

Scene::Scene() {
    setIgnoreAnchorForPosition(true);
    setAnchorPoint(kCenterAnchor);
    setContentSize(Director::instance().getWinSize());
}

}  // namespace engine
