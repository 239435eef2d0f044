/*
 * Makes the toolkit's one root on first use, adds its layer to a scene, and loads frames under
 * names that stay recorded.
 */
#include "UIKit/D_UI.h"

#include <algorithm>

#include "App/Globals.h"
#include "Engine/Director.h"
#include "Engine/Layer.h"
#include "Engine/SpriteFrameCache.h"
#include "UIKit/D_Frame.h"

// The smaller ratio wins, so the whole design fits: a 1280 by 768 window gives min(1.25, 1) = 1.
D_UI::D_UI()
    : m_scale(std::min(GetScreenSize().width / kDesignSize.width, GetScreenSize().height / kDesignSize.height)) {}

D_UI* D_UI::Instance() {
    static D_UI* const instance = new D_UI;
    return instance;
}

engine::Size D_UI::GetScreenSize() {
    return engine::Director::instance().getWinSize();
}

void D_UI::AddSpriteFramesWithFile(const std::string& file) {
    engine::SpriteFrameCache::instance().addSheet(file);
}

bool D_UI::Init(engine::Node* scene) {
    if (!scene) return false;
    m_scene = scene;
    m_layer = engine::make<engine::Layer>();
    scene->addChild(m_layer, kLayerZOrder);
    return true;
}

std::unique_ptr<D_Frame> D_UI::LoadFrame(const std::string& file, const std::string& name) {
    if (!name.empty() && m_frameNames.contains(name)) return nullptr;
    g_bUiInit = true;
    std::unique_ptr<D_Frame> frame = D_Frame::createWithFile(file);
    g_bUiInit = false;
    // A failed load leaves the name free. An unnamed load records the frame's own name, so a later
    // load that asks for that name gets null.
    if (frame) m_frameNames.insert(name.empty() ? frame->GetName() : name);
    return frame;
}
