/*
 * Turns a map file's description of the ground into pictures on the caller's cached layer. Read
 * picks one of three layouts by the map's type: plain pictures are placed on the spot, while grid
 * tiles, diamonds and extra pictures are queued as closures in m_pieces. Place runs that queue in
 * order, a few at a time, and Cull shows or hides the grid tiles placed so far. Some closures hold
 * a raw pointer to this object and others one to the sprite batch, so the object must not be
 * copied or moved while pieces are waiting.
 */
#include "Scene/Maps/MapGround.h"

#include <tinyxml.h>

#include <algorithm>

#include "App/Format.h"
#include "App/Random.h"
#include "App/Xml.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Scene/SceneXml.h"

using scene_xml::integer;
using scene_xml::real;

namespace {

constexpr int kGroundDepth = -3;
constexpr int kExtraPictureDepth = -4;
constexpr int kMostTilesASide = 256;
constexpr engine::Point kLowerLeft{0, 0};

std::string FileOf(const TiXmlElement* element) {
    return std::string(XmlAttribute(element, "FileName"));
}

engine::Point PositionOf(const TiXmlElement* element) {
    return {integer(element, "x"), integer(element, "y")};
}

engine::Point ScaleOf(const TiXmlElement* element) {
    return {real(element, "ScaleX"), real(element, "ScaleY")};
}

}  // namespace

void MapGround::Read(const TiXmlElement& root, const MapInfo& info, engine::CachedLayer* layer, float screenWidth) {
    m_layer = layer;
    const TiXmlElement* images = root.FirstChildElement("Images");
    const TiXmlElement* settings = images ? images->FirstChildElement() : nullptr;
    // Without settings the sizes and limits keep their defaults and nothing is queued.
    if (!settings) return;
    // Held at 1 or more, because the tile grid's zoom ratio divides by it.
    const double designWidth = std::max(1, integer(settings, "SceneWidth"));
    if (info.type == GroundType::Pictures) {
        readPictures(images);
    } else if (info.type == GroundType::TileGrid) {
        readSettings(settings, screenWidth / designWidth);
        readTileGrid(settings);
    } else if (info.areas.contains(0)) {
        // The ratio is the inverse of the tile grid's: a design width of 640 on a screen of 1280
        // halves the limits here and doubles them there.
        readSettings(settings, designWidth / screenWidth);
        // Must follow readSettings, which has just filled this field too.
        hold.speedUpAfter = 0;
        readDiamonds(settings, info.areas.at(0));
        readExtraPictures(root.FirstChildElement("Others"));
    }
}

void MapGround::readPictures(const TiXmlElement* images) {
    for (const TiXmlElement* image : XmlChildren(images)) {
        const engine::Node* picture = addPicture(FileOf(image), PositionOf(image), {1, 1}, kLowerLeft, kGroundDepth);
        if (!picture) continue;
        // The map grows to the farthest edge of its pictures: one 400 wide at x 1024 makes it at
        // least 1424 wide.
        width = std::max(width, static_cast<int>(picture->getPositionX() + picture->getContentSize().width));
        height = std::max(height, static_cast<int>(picture->getPositionY() + picture->getContentSize().height));
    }
}

void MapGround::readSettings(const TiXmlElement* settings, double zoomRatio) {
    width = integer(settings, "MapWidth");
    height = integer(settings, "MapHeigth");
    hold = {real(settings, "ContinueTouchLive"), real(settings, "ContinueTouchInterval"),
            real(settings, "DoubleTouchInterval")};
    zoomLimit = static_cast<float>(real(settings, "MaxZoom") * zoomRatio);
    pinchLimit = static_cast<float>(real(settings, "MaxScale") * zoomRatio);
}

void MapGround::readTileGrid(const TiXmlElement* settings) {
    const engine::Point scale = ScaleOf(settings);
    const engine::Size tile(integer(settings, "BlockWidth") * scale.x, integer(settings, "BlockHeight") * scale.y);
    for (int row = 0; row < std::min(integer(settings, "height"), kMostTilesASide); ++row) {
        for (int column = 0; column < std::min(integer(settings, "width"), kMostTilesASide); ++column) {
            // Row 0 is the top one. With a height of 1000 and tiles of 256, row 0 starts at 744,
            // and row 3 would start at -24 but is held at 0, overlapping the row above by 24.
            const engine::Rect place({column * tile.width, std::max(0.0f, height - (row + 1) * tile.height)}, tile);
            m_pieces.push_back([=, this, file = Format(FileOf(settings), row, column)] {
                if (engine::Node* picture = addPicture(file, place.origin, scale, kLowerLeft, kGroundDepth))
                    m_tiles.emplace_back(picture, place);
            });
        }
    }
}

// One tile covers two by two cells. The rows widen down to the middle of the area, and then narrow again.
void MapGround::readDiamonds(const TiXmlElement* settings, const AreaInfo& area) {
    auto* batch = engine::SpriteBatch::fromFile(FileOf(settings));
    if (!batch) return;
    batch->setPosition(area.positionX, area.positionY);
    m_layer->addStillChild(batch, kGroundDepth);

    const engine::Size tile(integer(settings, "BlockWidth"), integer(settings, "BlockHeight"));
    const int variants = std::max(1, integer(settings, "BlockCount"));
    const int half = std::min(area.cellsX / 2, kMostTilesASide);
    for (int row = 0; row < 2 * half - 1; ++row) {
        // For half = 2, an area 4 cells wide, the three rows hold 1, 2 and 1 tiles.
        const int tiles = std::min(row + 1, 2 * half - (row + 1));
        for (int column = 0; column < tiles; ++column) {
            // Relative to the batch, which stands at the area's position. In the middle row of
            // that example the two tiles lie one cell width to the left and right, one cell height
            // up.
            const engine::Point top((2 * column - (tiles - 1)) * area.cellWidth, (half - row) * area.cellHeight);
            // Captures by value, since the locals are gone when Place runs it; the variant is
            // drawn at that time.
            m_pieces.push_back([=] {
                auto* sprite = engine::make<engine::Sprite>(
                    batch->getTexture(), engine::Rect({RandomIndex(variants) * tile.width, 0}, tile));
                sprite->setAnchorPoint({0.5f, 1});
                sprite->setPosition(top);
                batch->addChild(sprite);
            });
        }
    }
}

void MapGround::readExtraPictures(const TiXmlElement* others) {
    for (const TiXmlElement* other : XmlChildren(others)) {
        m_pieces.push_back([this, file = FileOf(other), position = PositionOf(other), scale = ScaleOf(other)] {
            addPicture(file, position, scale, {0, 1}, kExtraPictureDepth);
        });
    }
}

engine::Node* MapGround::addPicture(const std::string& file, engine::Point position, engine::Point scale,
                                    engine::Point anchor, int depth) {
    engine::Sprite* picture = engine::Sprite::fromFile(file);
    // A picture that cannot be loaded costs just itself: the callers skip it and go on.
    if (!picture) return nullptr;
    picture->setAnchorPoint(anchor);
    picture->setPosition(position);
    picture->setScaleX(scale.x);
    picture->setScaleY(scale.y);
    m_layer->addStillChild(picture, depth);
    return picture;
}

void MapGround::Place(int count) {
    // A count beyond the end places what is left, and m_placed does not go back, so no piece is
    // placed twice.
    for (; count > 0 && m_placed < m_pieces.size(); --count) m_pieces[m_placed++]();
}

void MapGround::Cull(const engine::Rect& view) {
    for (const auto& [tile, place] : m_tiles) tile->setVisible(place.intersects(view));
}
