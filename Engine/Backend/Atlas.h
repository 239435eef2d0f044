// Small pictures packed into a few large textures as they are first drawn, so that shapes of different pictures that
// follow one another can go to the graphics card in one draw. Each picture lies inside a border of copies of its edge
// texels, so that a smooth sample at its edge reads what it would read from a texture of its own.
#pragma once

#include <optional>
#include <vector>

#include "Engine/Geometry.h"
#include "Engine/Image.h"

namespace engine {

class Atlas {
public:
    struct Place {
        int page = -1;
        Point origin;  // of its first texel, in the page's texels
    };

    Atlas() = default;
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;
    ~Atlas();

    // Whether a picture of this size is packed: it must leave room for many beside it.
    static bool takes(int width, int height);
    // Copies the premultiplied pixels into a page of this filtering, opening one when none has room. Leaves the
    // texture bound.
    std::optional<Place> add(const Image& premultiplied, bool smooth);
    // Frees the room of a picture of this size: a later picture of its shelf may take it, so that pictures that come
    // and go, such as changing texts, do not fill page after page.
    void remove(const Place& place, int width);

    // The side of every page: the most that the graphics card takes, up to a size that holds all the pictures that a
    // busy scene draws.
    int pageSide() const;
    unsigned handleOf(int page) const { return m_pages[static_cast<size_t>(page)].handle; }
    bool isSmooth(int page) const { return m_pages[static_cast<size_t>(page)].smooth; }
    // Where each page holds a white texel with white all round, for plain colour drawn among pictures.
    static constexpr Point kWhite{1, 1};

private:
    struct Hole {
        int left;
        int width;
    };
    struct Shelf {
        int top;
        int height;
        int used;                 // from the left
        std::vector<Hole> holes;  // freed room left of `used`
    };
    struct Page {
        unsigned handle = 0;
        bool smooth = true;
        int pictures = 0;
        int nextShelf = 0;
        std::vector<Shelf> shelves;
    };

    std::optional<Point> reserve(Page& page, int width, int height);
    void freeRoom(Page& page, Point corner, int width);
    int openPage(bool smooth);

    mutable int m_pageSide = 0;
    std::vector<Page> m_pages;  // one that has emptied keeps its place, with no handle, for a later page
};

}  // namespace engine
