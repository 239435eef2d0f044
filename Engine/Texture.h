// A picture that can be drawn. Its pixels go to the graphics card when it first is.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Geometry.h"
#include "Engine/Image.h"
#include "Engine/Object.h"

namespace engine {

class Texture : public Object {
public:
    explicit Texture(Image image);
    // A picture file of this size, whose pixels are decoded only once they are needed: when it is sent to the graphics
    // card or its outline is asked for. Many pictures are never drawn, as the frames of a battle fought without a
    // screen. A file whose pixels turn out damaged is reported then under `name`, and shows clear texels.
    Texture(std::string packed, int width, int height, std::string name);
    ~Texture() override;

    int getPixelsWide() const { return m_width; }
    int getPixelsHigh() const { return m_height; }
    Size getSize() const { return {m_width, m_height}; }
    Rect getBounds() const { return {Point(), getSize()}; }

    // Smooth by default; off shows the nearest texel, which keeps tiles from bleeding.
    void setSmooth(bool smooth);
    // For a picture that is soon replaced, as the painting of a text that changes: it keeps a texture of its own, as
    // room that small pictures share is freed only once all that share it have gone.
    void setShortLived() { m_shortLived = true; }

    // Finds the outline around the picture's visible texels, inside which `Renderer::drawPicture` fills; only for a
    // picture that nothing draws into, and before it is first drawn. Empty when it would save too little.
    void traceOutline();
    const std::vector<Point>& getOutline() const {
        unpack();
        return m_outline;
    }
    // Found with the outline: an upright part, in texels, y down, inside which every smooth sample is opaque, so that
    // the picture hides whatever lies beneath it there. Empty when there is no large one.
    const Rect& getOpaqueCore() const {
        unpack();
        return m_opaqueCore;
    }

private:
    friend class Device;

    // A new one whenever the pixels change, never used again, even by another texture at the same address.
    static uint64_t newLook();
    // Decodes the packed file, if any, into the pixels still to upload, and traces them if that was asked.
    void unpack() const {
        if (!m_packed.empty()) decodePacked();
    }
    void decodePacked() const;
    void trace() const;

    int m_width;
    int m_height;
    // The file's bytes until they are decoded; what the pixels are reported as if they are damaged; and whether to
    // trace them then. Decoding changes nothing that the picture shows, so it happens in const accessors.
    mutable std::string m_packed;
    std::string m_name;
    mutable bool m_traceWhenUnpacked = false;
    mutable Image m_pending;  // empty once uploaded
    unsigned m_handle = 0;  // of a texture of its own
    // Where it lies in a page of the device's atlas instead; a page of -1 is none.
    int m_page = -1;
    Point m_placedAt;
    bool m_smooth = true;
    bool m_filterStale = true;
    bool m_opaque = false;
    bool m_drawnInto = false;
    bool m_shortLived = false;
    uint64_t m_look = newLook();
    mutable Rect m_opaqueCore;
    mutable std::vector<Point> m_outline;  // in texels, y down  // every texel fully covers what lies beneath; known once uploaded
};

}  // namespace engine
