// The root of what the director shows.
#pragma once

#include "Engine/Node.h"

namespace engine {

// Window-sized; placed by its lower-left corner, scaled about its centre.
class Scene : public Node {
public:
    Scene();
};

}  // namespace engine
