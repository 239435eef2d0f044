// The effects of the effect files as the player caches them.
#pragma once

#include "Engine/Object.h"
#include "Engine/Texture.h"

#include <cstdint>
#include <string>
#include <vector>

// One step of an effect.
struct EP_Settings {
    // A parameter that the file leaves out is 0.
    float operator[](size_t index) const { return index < parameters.size() ? parameters[index] : 0; }

    uint16_t type = 0;
    float startTime = 0;  // seconds from the start of the effect
    std::vector<float> parameters;
};

struct EP_TextureInfo {
    enum class Kind : int16_t { Picture = 0, Sequence = 1 };

    Kind kind = Kind::Picture;
    int16_t count = 1;
    std::string name;  // a sequence's has one "%d"
    std::vector<engine::Ref<engine::Texture>> textures;
};

// One effect; its steps are listed in order of start time.
struct EP_SettingsList {
    std::vector<EP_TextureInfo> textures;
    std::vector<EP_Settings> steps;
};
