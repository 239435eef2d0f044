/*
 * Lays a patch of ground under each building and, in a separate node, draws the lines of the cell
 * grid. AddBase takes the size from the node's footprint, the picture from lookOf and the cut from
 * PatchRect, then files the patch under its node, where RemoveBase finds it. A patch is placed
 * once from m_area, so SetAreaInfo has to come first and does not move patches already laid.
 */
#include "Scene/Maps/AreaBase.h"

#include <array>

#include "App/Format.h"
#include "Engine/Renderer.h"
#include "Scene/Nodes/INode.h"

namespace {

constexpr int kSizes = 6;  // a picture stacks the patches of 2 x 2 to 12 x 12 cells from the top down
constexpr int kAdvancedPicture = 4;
constexpr float kFarOn = 0.36f;  // of a building's top level

// A patch is a diamond inside its box, so only the diamond is filled: the corners are transparent.
class Patch : public engine::Sprite {
public:
    void draw(engine::Renderer& renderer) override {
        if (!renderer.drawsPixels() || !getTexture()) return;
        const engine::Rect area = getPictureArea();
        const engine::Rect texels = getShownTexels();
        const engine::Size texture = getTexture()->getSize();
        const float left = texels.minX() / texture.width;
        const float right = texels.maxX() / texture.width;
        const float top = texels.minY() / texture.height;
        const float bottom = texels.maxY() / texture.height;
        const engine::Point middle = area.center();
        const engine::Color4 color = vertexColor();
        // Bottom, right, top, left. The lowest corner takes the bottom texels because texture rows
        // count downwards.
        const std::array<engine::Vertex, 4> diamond{{
            {{middle.x, area.minY()}, {(left + right) / 2, bottom}, color},
            {{area.maxX(), middle.y}, {right, (top + bottom) / 2}, color},
            {{middle.x, area.maxY()}, {(left + right) / 2, top}, color},
            {{area.minX(), middle.y}, {left, (top + bottom) / 2}, color},
        }};
        renderer.drawFan({getTexture(), getShader(), getBlendFunc()}, diamond);
    }
};

engine::Rect PatchRect(const AreaInfo& area, int size) {
    const float width = 2 * area.cellWidth / area.baseScale;
    const float height = 2 * area.cellHeight / area.baseScale;
    // The sum of all smaller sizes. With cells of 40 x 30 and a base scale of 1, size 3 starts 1 +
    // 2 = 3 units of 60 down, which gives {0, 180, 240, 180}.
    const int above = size * (size - 1) / 2;
    return {0, static_cast<int>(above * height), static_cast<int>(size * width), static_cast<int>(size * height)};
}

}  // namespace

const NodeBaseInfo& FootprintOf(INode* node) {
    static const NodeBaseInfo kNone;
    return node->GetNodeInfo() ? node->GetNodeInfo()->base : kNone;
}

void AreaBase::SetAreaInfo(const AreaInfo& area) {
    m_area = area;
}

AreaBase::Look AreaBase::lookOf(INode* node) const {
    const NodeInfo& info = *node->GetNodeInfo();
    // The id decides before the level, so these buildings do not get the early picture. For others
    // with a top level of 10 the limit is 3.6: level 3 is early, level 4 is not.
    if (info.id > 100 || (info.id >= 51 && info.id <= 60)) return Look::Advanced;
    return m_area.earlyBasePicture > 0 && info.buildingLevel < kFarOn * info.buildingTopLevel ? Look::Early
                                                                                              : Look::Main;
}

void AreaBase::AddBase(INode* node) {
    const NodeBaseInfo& footprint = FootprintOf(node);
    const int size = footprint.outerWidth / 2;
    // An outer width of 5 cells rounds down to size 2. The scale is tested here because PatchRect
    // divides by it.
    if (m_bases.contains(node) || size < 1 || size > kSizes || m_area.baseScale <= 0) return;

    const Look look = lookOf(node);
    const int picture = look == Look::Advanced ? kAdvancedPicture
                        : look == Look::Early  ? m_area.earlyBasePicture
                                               : m_area.basePicture;
    auto* base = engine::make<Patch>();
    if (!base->setFile(Format("map/MapBase%d.png.pvr.ccz", picture), PatchRect(m_area, size))) return;
    base->setScale(m_area.baseScale);
    base->setAnchorPoint({0.5f, 1});
    // The anchor makes this the patch's top corner; each unit of roadX raises it by one cell
    // height.
    base->setPosition(node->getPosition() -
                      engine::Point(footprint.offsetX + m_area.positionX,
                                    footprint.offsetY + m_area.positionY - m_area.cellHeight * footprint.roadX));
    m_root->addChild(base, static_cast<int>(look));
    m_bases[node] = base;
}

void AreaBase::RemoveBase(INode* node) {
    if (const auto entry = m_bases.extract(node)) entry.mapped()->removeFromParent();
}

void AreaNode_test::SetAreaInfo(const AreaInfo& area) {
    m_area = area;
    setPosition(area.positionX, area.positionY);
}

void AreaNode_test::draw(engine::Renderer& renderer) {
    const engine::Color4 halfRed(255, 0, 0, 128);
    const auto line = [&](Cell from, Cell to) {
        // VertexOf includes the area's position, which this node already has, so it is taken off
        // again.
        renderer.drawLine(m_area.VertexOf(from) - getPosition(), m_area.VertexOf(to) - getPosition(), halfRed, 1);
    };
    // One line more than there are cells, to close the far edge.
    for (int x = 0; x <= m_area.cellsX; ++x) line({x, 0}, {x, m_area.cellsY});
    for (int y = 0; y <= m_area.cellsY; ++y) line({0, y}, {m_area.cellsX, y});
}
