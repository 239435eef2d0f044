// How many pixels the drawing filled since the last reset, by texture, for finding where a frame's drawing time goes:
// without a graphics card that time grows with the pixels filled, above all with those blended over what lies beneath.
// Off unless asked for, since counting costs a little for every quad.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct FillTally {
    double pixels = 0;         // inside the quads, transparent texels too
    double blendedPixels = 0;  // of those, the ones that read what lies beneath
    int64_t quads = 0;

    FillTally& operator+=(const FillTally& other);
};

class DrawStats {
public:
    struct Entry {
        // As the texture cache files it; otherwise "(plain colour)", "(drawn into)" for a render target, or
        // "(made in code)", such as a text's.
        std::string texture;
        FillTally tally;
    };

    // What the drawing asked of the graphics card: each of these costs about as much as filling a small picture
    // without one.
    struct Calls {
        int64_t draws = 0;
        int64_t textureChanges = 0;
        int64_t blendChanges = 0;  // between drawing that blends and drawing that hides what lies beneath
        int64_t copies = 0;        // of pictures shown texel for pixel, copied rather than drawn
    };

    static void setCounting(bool counting);
    static void reset();
    // The most pixels first.
    static std::vector<Entry> byTexture();
    static FillTally total();
    static Calls calls();
};

}  // namespace engine
