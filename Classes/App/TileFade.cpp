/*
 * Makes a node vanish through a grid of shrinking tiles. FadeOutInTiles puts the content under a
 * clipping node whose stencil is a TileStencil; a tween moves the stencil's progress from 0 to 1,
 * each draw works out the tile sizes from it, and the callback runs when the tween is over.
 */
#include "App/TileFade.h"

#include <algorithm>

#include "Engine/Actions.h"
#include "Engine/ClippingNode.h"
#include "Engine/Director.h"
#include "Engine/Renderer.h"

namespace {

constexpr int kRows = 8;
constexpr float kWaveWidth = 4;  // the diagonals that are shrinking at any one moment

// Draws what is left of each tile.
class TileStencil : public engine::Node {
public:
    void setProgress(float progress) { m_progress = progress; }

    void draw(engine::Renderer& renderer) override {
        const engine::Size window = engine::Director::instance().getWinSize();
        const int columns = std::max(1, static_cast<int>(window.width / window.height * kRows));
        const float width = window.width / columns;
        const float height = window.height / kRows;
        // Runs past the grid so that the last tile ends fully gone. With 14 columns, progress 1
        // gives 26: the tile at column 13, row 7 gets (26 - 20) / 4, clamped to 1. Progress 0
        // leaves each tile whole.
        const float wave = m_progress * (columns + kRows + kWaveWidth);

        for (int column = 0; column < columns; ++column) {
            for (int row = 0; row < kRows; ++row) {
                const float gone = std::clamp((wave - column - row) / kWaveWidth, 0.0f, 1.0f);
                renderer.fillRect(
                    {(column + gone / 2) * width, (row + gone / 2) * height, (1 - gone) * width, (1 - gone) * height},
                    engine::Color4(engine::kWhite, engine::kOpaque));
            }
        }
    }

private:
    float m_progress = 0;
};

}  // namespace

engine::Node* FadeOutInTiles(engine::Node* content, float seconds, std::function<void()> onFinished) {
    using namespace engine::actions;
    auto* tiles = engine::make<TileStencil>();
    auto* clipped = engine::make<engine::ClippingNode>(tiles);
    clipped->addChild(content);
    clipped->runAction(sequence({tween(seconds, 0, 1, [tiles](float progress) { tiles->setProgress(progress); }),
                                 call(std::move(onFinished))}));
    return clipped;
}
