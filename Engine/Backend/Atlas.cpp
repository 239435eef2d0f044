#include "Engine/Backend/Atlas.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr int kBorder = 1;
// Figures' frames, bars, icons, short texts and most buildings, which stand among the figures in a battle and would
// break their runs; larger pictures, such as panels and big effects, keep textures of their own and leave the pages'
// room to the many small ones that are drawn among one another.
constexpr int kLargestSide = 320;
constexpr int kShelfStep = 4;  // shelves are opened this much higher, so that pictures of close heights share them
constexpr int kMostPageSide = 4096;

// The picture inside a border that repeats its edge texels.
std::vector<uint8_t> withBorder(const Image& image) {
    const int width = image.width() + 2 * kBorder;
    const int height = image.height() + 2 * kBorder;
    std::vector<uint8_t> bytes(static_cast<size_t>(width) * height * 4);
    const std::span<const uint8_t> source = image.bytes();
    for (int y = 0; y < height; ++y) {
        const int fromY = std::clamp(y - kBorder, 0, image.height() - 1);
        const uint8_t* row = source.data() + static_cast<size_t>(fromY) * image.width() * 4;
        uint8_t* to = bytes.data() + static_cast<size_t>(y) * width * 4;
        std::memcpy(to + kBorder * 4, row, static_cast<size_t>(image.width()) * 4);
        for (int x = 0; x < kBorder; ++x) {
            std::memcpy(to + x * 4, row, 4);
            std::memcpy(to + (width - 1 - x) * 4, row + (image.width() - 1) * 4, 4);
        }
    }
    return bytes;
}

}  // namespace

Atlas::~Atlas() {
    for (const Page& page : m_pages) {
        if (page.handle) glDeleteTextures(1, &page.handle);
    }
}

int Atlas::pageSide() const {
    if (m_pageSide == 0) {
        GLint most = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &most);
        m_pageSide = std::clamp(static_cast<int>(most), 2 * kLargestSide, kMostPageSide);
    }
    return m_pageSide;
}

bool Atlas::takes(int width, int height) {
    return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

std::optional<Atlas::Place> Atlas::add(const Image& premultiplied, bool smooth) {
    if (!takes(premultiplied.width(), premultiplied.height())) return std::nullopt;
    const int width = premultiplied.width() + 2 * kBorder;
    const int height = premultiplied.height() + 2 * kBorder;
    std::optional<Point> corner;
    int index = 0;
    for (; index < std::ssize(m_pages) && !corner; ++index) {
        Page& page = m_pages[static_cast<size_t>(index)];
        if (page.handle && page.smooth == smooth) corner = reserve(page, width, height);
    }
    if (corner) {
        --index;
    } else {
        index = openPage(smooth);
        corner = reserve(m_pages[static_cast<size_t>(index)], width, height);
        if (!corner) return std::nullopt;
    }
    Page& page = m_pages[static_cast<size_t>(index)];
    ++page.pictures;
    glBindTexture(GL_TEXTURE_2D, page.handle);
    glTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(corner->x), static_cast<GLint>(corner->y), width, height,
                    GL_RGBA, GL_UNSIGNED_BYTE, withBorder(premultiplied).data());
    return Place{index, *corner + Point(kBorder, kBorder)};
}

void Atlas::remove(const Place& place, int width) {
    Page& page = m_pages[static_cast<size_t>(place.page)];
    if (--page.pictures > 0) return freeRoom(page, place.origin - Point(kBorder, kBorder), width + 2 * kBorder);
    // Emptied: the whole page goes back to the graphics card.
    glDeleteTextures(1, &page.handle);
    page = Page{};
}

// A picture's upload follows every draw already sent, which keeps reading the texels as they were, and a picture is
// removed only once no draw waiting to be sent holds it: its room can be taken at once.
void Atlas::freeRoom(Page& page, Point corner, int width) {
    const auto shelf =
        std::ranges::find_if(page.shelves, [&](const Shelf& each) { return each.top == static_cast<int>(corner.y); });
    if (shelf == page.shelves.end()) return;
    std::vector<Hole>& holes = shelf->holes;
    Hole freed{static_cast<int>(corner.x), width};
    // Joined with the holes on either side, so that a wider picture fits where two narrow ones were.
    for (auto beside = holes.begin(); beside != holes.end();) {
        if (beside->left + beside->width == freed.left || freed.left + freed.width == beside->left) {
            freed = {std::min(freed.left, beside->left), freed.width + beside->width};
            beside = holes.erase(beside);
        } else {
            ++beside;
        }
    }
    if (freed.left + freed.width == shelf->used) {
        shelf->used = freed.left;
    } else {
        holes.push_back(freed);
    }
}

// On the lowest shelf that is high enough without wasting much, in room a picture left or at its end, or on a new one.
std::optional<Point> Atlas::reserve(Page& page, int width, int height) {
    const int side = pageSide();
    for (Shelf& shelf : page.shelves) {
        if (shelf.height < height || shelf.height > height + height / 4 + kShelfStep) continue;
        const auto hole = std::ranges::find_if(shelf.holes, [&](const Hole& each) { return each.width >= width; });
        if (hole != shelf.holes.end()) {
            const Point corner(hole->left, shelf.top);
            hole->left += width;
            hole->width -= width;
            if (hole->width == 0) shelf.holes.erase(hole);
            return corner;
        }
        if (shelf.used + width <= side) {
            const Point corner(shelf.used, shelf.top);
            shelf.used += width;
            return corner;
        }
    }
    const int shelfHeight = std::min(side, (height + kShelfStep - 1) / kShelfStep * kShelfStep);
    if (page.nextShelf + shelfHeight > side) return std::nullopt;
    page.shelves.push_back({page.nextShelf, shelfHeight, width, {}});
    page.nextShelf += shelfHeight;
    return Point(0, page.shelves.back().top);
}

int Atlas::openPage(bool smooth) {
    auto free = std::ranges::find(m_pages, 0u, &Page::handle);
    if (free == m_pages.end()) free = m_pages.insert(m_pages.end(), Page{});
    free->smooth = smooth;
    glGenTextures(1, &free->handle);
    glBindTexture(GL_TEXTURE_2D, free->handle);
    const int side = pageSide();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The white texel, in a corner of its own.
    constexpr int kWhiteSide = 2 * kBorder + 1;
    const std::vector<uint8_t> white(kWhiteSide * kWhiteSide * 4, 255);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWhiteSide, kWhiteSide, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    free->shelves.push_back({0, kWhiteSide + 1, kWhiteSide, {}});
    free->nextShelf = kWhiteSide + 1;
    return static_cast<int>(free - m_pages.begin());
}

}  // namespace engine
