// A picture in memory: RGBA with straight alpha, rows from the top.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Color.h"

namespace engine {

class Image {
public:
    static constexpr int kMaxSide = 8192;

    Image() = default;
    Image(int width, int height, Color4 fill = {});

    // PNG, JPEG or an RGBA PVR in a CCZ container, told apart by content. Empty for anything else.
    static std::optional<Image> decode(std::string_view bytes);
    // Through the search paths. A missing or damaged file is reported.
    static std::optional<Image> load(const std::string& name);
    // The width and height that `decode` gives a whole PNG file, read from its header alone; empty for any other file,
    // one cut short, or a side that `decode` refuses.
    static std::optional<std::pair<int, int>> measure(std::string_view bytes);
    // JPEG for a path ending in ".jpg" or ".jpeg", otherwise PNG.
    bool save(const std::string& path) const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool isEmpty() const { return m_bytes.empty(); }
    Color4 pixel(int x, int yFromTop) const;
    void setPixel(int x, int yFromTop, Color4 color);
    std::span<uint8_t> bytes() { return m_bytes; }
    std::span<const uint8_t> bytes() const { return m_bytes; }

    // To and from the form that the graphics card works in.
    void premultiply();
    void unpremultiply();
    void makeOpaque();

private:
    bool contains(int x, int y) const { return x >= 0 && x < m_width && y >= 0 && y < m_height; }

    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_bytes;
};

}  // namespace engine
