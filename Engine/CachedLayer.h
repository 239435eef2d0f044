// A layer whose still children, such as a map's ground and the paving under its buildings, are drawn once into a
// picture of the screen and a margin around it, and then shown from it, for as long as they do not change and the
// layer only slides by less than the margin, as a shaking camera moves it. A software renderer then fills the screen
// once for them instead of once for each.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "Engine/Node.h"
#include "Engine/Texture.h"

namespace engine {

class CachedLayer : public Node {
public:
    // A still child looks as its node and sprite properties say, and so do its descendants: plain nodes and sprites,
    // whose pictures do not change. Only the still children that come first in drawing order are kept; one that comes
    // after those that the picture shows is drawn into it at once.
    void addStillChild(Node* child, int zOrder);
    // On, the still children cover every point of the screen that the layer may show, as a map's ground does, and
    // nothing is drawn beneath the layer: its picture is kept over black, as the frame is cleared, and shown without
    // blending.
    void setCoversScreen(bool covers) { m_coversScreen = covers; }

    // Frames drawn from the picture since the layer was made, for tests.
    int64_t framesFromPicture() const { return m_framesFromPicture; }
    // How far, in points, the layer may slide and still be shown from its picture.
    static constexpr float kMargin = 24;

protected:
    void visitContent(Renderer& renderer) override;

private:
    size_t leadingStillChildren();
    uint64_t lookOf(size_t count, const Renderer& renderer) const;
    bool reaches(Point place) const;
    void drawInto(Renderer& renderer, size_t count);
    void drawPicture(Renderer& renderer, Point place);

    std::vector<Ref<Node>> m_still;  // held, so that no other node takes the place of one that left
    std::unordered_set<const Node*> m_stillSet;
    Ref<Texture> m_picture;
    uint64_t m_pictureLook = 0;  // of what the picture shows; 0 when it shows nothing
    size_t m_pictureCount = 0;  // of the still children that it shows
    Point m_picturePlace;       // of the layer on the screen, when the picture was drawn
    uint64_t m_lastLook = 0;
    Point m_lastPlace;
    int64_t m_framesFromPicture = 0;
    bool m_coversScreen = false;
};

}  // namespace engine
