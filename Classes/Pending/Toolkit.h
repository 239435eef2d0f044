// What the start-up needs of the UI toolkit, until the toolkit is there.
#pragma once

#include <string>

#include "Engine/Node.h"

namespace {

struct D_UI {
    static D_UI* Instance() {
        static D_UI instance;
        return &instance;
    }
    static void AddSpriteFramesWithFile(const std::string&) {}
    void Init(engine::Node*) {}
    void SetFontName(const std::string&) {}
};

struct D_CustomCache {
    static D_CustomCache* Instance() {
        static D_CustomCache instance;
        return &instance;
    }
    void Clear() {}
};

struct D_LabelBMP : engine::Node {
    D_LabelBMP(int, int, const std::string&) {}
};

}  // namespace
