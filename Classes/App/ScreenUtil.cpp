/*
 * Helpers that change scenes, nodes and controls in place; those that take a pointer ignore null.
 */
#include "App/ScreenUtil.h"

#include "App/Random.h"
#include "App/Storage.h"
#include "Engine/Actions.h"
#include "Engine/Director.h"
#include "Engine/RenderTexture.h"
#include "Engine/Renderer.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Label.h"

bool Screenshot() {
    constexpr float kScale = 0.8f;
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) return false;

    // The running scene itself is shrunk for the picture, so its scale and anchor are kept here
    // and put back before saving. With the anchor at the corner, a 1000 by 500 window fills an 800
    // by 400 picture.
    const float scale = scene->getScale();
    const engine::Point anchor = scene->getAnchorPoint();
    scene->setScale(kScale);
    scene->setAnchorPoint({0, 0});

    const engine::Size window = engine::Director::instance().getWinSize();
    const auto picture =
        engine::makeRef<engine::RenderTexture>(engine::Size(window.width * kScale, window.height * kScale));
    picture->render(engine::Color4(engine::kBlack, engine::kOpaque),
                    [scene](engine::Renderer& renderer) { scene->visit(renderer); });

    scene->setScale(scale);
    scene->setAnchorPoint(anchor);
    return picture->saveToFile(GetWritablePath() + kScreenshotFile);
}

void PlayBreathingAnim(engine::Node* node) {
    using namespace engine::actions;
    if (!node) return;
    // The upper bound is excluded, so this gives 5 to 24: a stretch of 1.005 to 1.024, and 1.05 to
    // 1.24 seconds each way.
    const auto variation = [] { return static_cast<float>(randomBetweenInt(25, 5)); };
    const float stretch = 1 + variation() / 1000;
    const float seconds = 1 + variation() / 100;

    // Ends the node's other actions too, so repeated calls don't pile up. The anchor at the bottom
    // centre then keeps the foot still while the height changes.
    node->stopAllActions();
    node->setScale(1);
    node->setAnchorPoint({0.5f, 0});
    node->runAction(repeatForever(sequence({scaleTo(seconds, 1, stretch), scaleTo(seconds, 1, 1)})));
}

void setLabelBoarder(D_Label* label) {
    if (!label) return;
    label->SetBorderVisible(true);
    label->SetBorderWidth(1);
    label->SetBorderColor(engine::kBlack);
}

void SetCanvasVisibled(D_Canvas* canvas) {
    if (canvas) canvas->setVisible(false);
}

void SetMenuVisibled(D_Canvas* canvas) {
    SetCanvasVisibled(canvas);
}
