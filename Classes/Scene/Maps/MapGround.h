// The ground of a map as its file describes it: pictures that can be placed a few at a time, and the map's settings.
#pragma once

#include <functional>
#include <vector>

#include "Engine/CachedLayer.h"
#include "Scene/Maps/MapInfo.h"

class TiXmlElement;

class MapGround {
public:
    // Seconds; a delay of 0 means that a held finger does not repeat its tap.
    struct HoldTimings {
        float delay = 0;
        float interval = 0;
        float speedUpAfter = 0;
    };

    // Pictures go into `layer`, which must outlive this.
    void Read(const TiXmlElement& root, const MapInfo& info, engine::CachedLayer* layer, float screenWidth);

    int PieceCount() const { return static_cast<int>(m_pieces.size()); }
    void Place(int count);
    // Hides the tiles that are out of sight.
    void Cull(const engine::Rect& view);

    int width = 0;
    int height = 0;
    float zoomLimit = 0.7f;
    float pinchLimit = 1;
    HoldTimings hold;

private:
    void readPictures(const TiXmlElement* images);
    void readSettings(const TiXmlElement* settings, double zoomRatio);
    void readTileGrid(const TiXmlElement* settings);
    void readDiamonds(const TiXmlElement* settings, const AreaInfo& area);
    void readExtraPictures(const TiXmlElement* others);
    engine::Node* addPicture(const std::string& file, engine::Point position, engine::Point scale, engine::Point anchor,
                             int depth);

    engine::CachedLayer* m_layer = nullptr;
    std::vector<std::function<void()>> m_pieces;
    size_t m_placed = 0;
    std::vector<std::pair<engine::Node*, engine::Rect>> m_tiles;
};
