/*
 * Builds the tiles and arrows as child sprites, all placed relative to the top vertex. SetBaseInfo
 * supplies the grid and footprint that ShowBase lays out from, so it comes before SetBaseEnable,
 * which rebuilds the tiles only when the state flips.
 */
#include "Scene/Maps/NodeBase.h"

#include "App/Format.h"
#include "Engine/Sprite.h"

void NodeBase::SetBaseInfo(const AreaInfo& area, int outerWidth, int outerHeight, bool free) {
    m_area = area;
    m_tiles = {outerWidth / 2, outerHeight / 2};
    m_free = free;
    ShowBase();
}

void NodeBase::SetBaseEnable(bool free) {
    if (std::exchange(m_free, free) != free) ShowBase();
}

void NodeBase::ShowBase() {
    constexpr int kRim = 2;
    constexpr int kGapToRedTile = 9;
    // The red tile lies below the green one in the same picture: a cell height of 12 puts its top
    // at 2 * 12 + 9 = 33.
    const int top = m_free ? 0 : 2 * m_area.cellHeight + kGapToRedTile;
    const engine::Rect rect(0, top, 2 * m_area.cellWidth + kRim, 2 * m_area.cellHeight + kRim);
    removeAllChildren();
    for (int row = 0; row < m_tiles.y; ++row) {
        for (int column = 0; column < m_tiles.x; ++column) {
            engine::Sprite* tile = engine::Sprite::fromFile(m_picture, rect);
            if (!tile) return;
            // One tile covers two cells each way, so the next column lies one cell width right and
            // one cell height down.
            tile->setPosition(
                engine::Point((column - row) * m_area.cellWidth, -(1 + row + column) * m_area.cellHeight));
            addChild(tile);
        }
    }
}

MoveArrowTip* MoveArrowTip::GetMoveArrowTip(int outerWidth, int outerHeight, int halfCellWidth, int halfCellHeight) {
    constexpr float kArrowScale = 1.6f;
    // Half of each of the two edges that leave the top vertex.
    const engine::Point left(-halfCellWidth * (outerHeight / 2), -halfCellHeight * (outerHeight / 2));
    const engine::Point right(halfCellWidth * (outerWidth / 2), -halfCellHeight * (outerWidth / 2));
    // The lower two positions are the middles of the lower edges. The anchors are the corners
    // facing the footprint, which keeps the arrows outside it.
    const struct {
        engine::Point anchor;
        engine::Point position;
    } arrows[] = {{{1, 0}, left}, {{0, 0}, right}, {{1, 1}, left * 2.0f + right}, {{0, 1}, right * 2.0f + left}};

    auto* tip = engine::make<MoveArrowTip>();
    for (const auto& [anchor, position] : arrows) {
        engine::Sprite* arrow =
            engine::Sprite::fromFile(Format("map/ArrowTip%d.png.pvr.ccz", tip->getChildCount() + 1));
        if (!arrow) return nullptr;
        arrow->setAnchorPoint(anchor);
        arrow->setPosition(position);
        arrow->setScale(kArrowScale);
        tip->addChild(arrow);
    }
    return tip;
}
