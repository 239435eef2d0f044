// The OpenGL side of drawing: batches quads, and owns all OpenGL state.
//
// What a frame draws on the screen is noted down and drawn at its end. Where the window keeps the frame it shows, only
// the parts that differ from it are drawn again, straight over it. Elsewhere, where a picture of the frame before is
// kept, they are drawn into that picture, which then goes to the screen. A frame that differs in most of its parts is
// drawn whole; one that differs in nothing draws nothing.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Backend/Atlas.h"
#include "Engine/Backend/Damage.h"
#include "Engine/Renderer.h"
#include "Engine/Shader.h"

namespace engine {

// Positions are in the coordinates of the pass.
class Device {
public:
    using Quad = std::array<Vertex, 4>;  // round the edge

    struct Stencil {
        enum class Mode { Off, Writing, Testing };

        Mode mode = Mode::Off;
        unsigned bit = 0;  // nested stencils take one bit each, from the lowest up
        bool inverted = false;
        float alphaThreshold = 1;
    };

    // Opens an offscreen surface when there is no window. Null without OpenGL, which is logged once.
    static Device* acquire();
    // The device once something has been drawn, or null: never opens a surface.
    static Device* existing();

    // Passes nest: a node may draw into a texture while the window is being drawn.
    void beginPass(const Renderer::Pass& pass);
    void endPass();

    // The next quad of the batch, for the caller to fill.
    Quad& addQuad(const Material& material) {
        if (m_quadCount == kMaxQuads || material != m_material || m_quadCount == 0) startBatch(material);
        return m_quads[m_quadCount++];
    }

    Size getPixelSize() const { return m_surfaces.back().pixels; }
    const std::optional<Rect>& getScissor() const { return m_surfaces.back().scissor; }
    void setScissor(const std::optional<Rect>& area);
    const Stencil& getStencil() const { return m_surfaces.back().stencil; }
    void setStencil(const Stencil& stencil);
    // Starts writing a stencil over a cleared bit.
    void beginStencil(const Stencil& stencil);

    // Sends a picture to the graphics card ahead of its first drawing, into a page of the atlas where it fits; nothing
    // when it is there already.
    void upload(Texture& texture);
    static bool isUploaded(const Texture& texture) { return texture.m_handle != 0 || texture.m_page >= 0; }

    // Whether the last frame drawn on the screen showed anything that the one before did not.
    bool lastFrameChanged() const { return m_frameChanged; }
    // The share of the screen that it drew again for that: 0 when nothing changed, 1 when drawn whole.
    double lastFrameChangedShare() const { return m_changedShare; }
    // The screen may no longer show the last frame, as after the window was covered: the next is drawn whole.
    void forgetShownFrame() { m_shown.valid = false; }

    // Whether a picture shown texel for pixel on the window can be copied there rather than drawn: for tests.
    bool copiesPictures() const { return m_blitFramebuffer != nullptr; }

    // Premultiplied.
    Image read(Texture& texture);
    // What the screen shows, top row first, opaque: for tests.
    Image readScreen();
    void destroy(Texture& texture);

private:
    static constexpr size_t kMaxQuads = 4096;
    // How many steps a run looks past for more of its page: each one passed is one more to test against.
    static constexpr size_t kMostPassedSteps = 32;

    struct Surface {
        Size size;
        Size pixels;
        unsigned framebuffer = 0;  // 0 is the window
        unsigned stencilBuffer = 0;
        std::optional<Rect> scissor;
        Stencil stencil;
        bool screen = false;
    };

    // A batch, or the clearing of a stencil bit, of the frame being noted down.
    struct Step {
        Material material;
        Ref<Texture> texture;
        std::optional<Rect> scissor;
        Stencil stencil;
        bool clearsStencil = false;
        size_t firstQuad = 0;  // and shape; a clearing takes one place
        size_t quadCount = 0;
    };

    struct Frame {
        std::vector<Step> steps;
        std::vector<Quad> quads;
        std::vector<DrawnShape> shapes;  // of each quad, or of the clearing that stands in its place
        std::vector<float> fills;        // the area inside each quad, for telling what drawing it costs
        std::optional<Color4> clear;
        Size size;
        Size pixels;
        bool valid = false;
    };

    Device();

    void startBatch(const Material& material);
    void flush();
    void drawBatch();
    // A batch is cut into pieces that hide what lies beneath and pieces that blend with it, which go to the graphics
    // card together with those of the batches that follow, as long as they sample the same texture in the same way.
    void beginPieces(const Shader& shader, unsigned texture, int page);
    void addPieces();
    void drawPieces();
    bool notesDown() const;
    void noteDown();
    void noteStencilClearing();
    void finishFrame();
    void drawFrame(std::span<const Rect> areas, const Rect& screen);
    void findHiders(const Rect& area);
    void addUnhidden(size_t step, const Quad& quad, const Rect& box, int depth = 0);
    void keepPicture(Size pixels, bool withStencil);
    void attachStencil(unsigned framebuffer, unsigned& stencil, Size pixels);
    void showKeptPicture(std::span<const Rect> areas);
    bool usesStencilIn(std::span<const Rect> areas) const;
    void bindTexture(Texture& texture, bool inWindowOrder = false, bool withoutPixels = false);
    // Sends the picture to the graphics card if it is not there, into the atlas only where `mayPack`, and gives the
    // texture to sample it from.
    unsigned prepare(Texture& texture, bool mayPack = false);
    void readyPictures();
    bool goesToAtlas(const Texture& texture) const;
    // Gives a picture of the atlas a texture of its own, as one that is drawn into or filtered unlike its page needs.
    void takeOutOfAtlas(Texture& texture);
    // The page that a step's texture lies in; -1 for none, and for plain colour, which every page can draw.
    int pageOf(const Texture& texture) const { return &texture == m_white.get() ? -1 : texture.m_page; }
    bool joins(const Step& first, const Step& next, int page) const;
    void orderSteps();
    bool blendsAsPictures(const Shader& shader) const;
    bool hidesBeneath(const Quad& quad) const;
    // Into the opaque core, of at least this area, and the frame around it.
    template <class Add>
    bool splitAroundCore(const Quad& quad, float leastCore, const Add& add) const;
    void applyBlend(bool blending);
    void countFill(std::span<const Quad> quads, bool blended) const;
    void useShader(const Shader& shader);
    void attachTarget(Surface& surface, Texture& target, bool staysOpaque, bool cleared);
    // The first step of a frame drawn whole on the window, when it is an opaque picture shown texel for pixel over the
    // screen, as a map's kept ground is: copied rather than drawn, as a software renderer copies rows many times faster
    // than it fills them.
    struct Copy {
        int from[4];  // the picture's texels, left, bottom, right and top, its first row at 0
        int to[4];    // the window's pixels, its bottom row at 0
        Rect shown;   // in the pass's coordinates
    };
    std::optional<Copy> copyOfFirstStep(const Rect& area) const;
    void copy(const Copy& copy);
    void applySurface() const;
    void applyScissor() const;
    void applyStencil() const;

    std::vector<Quad> m_quads;
    std::vector<Quad> m_pieces;  // of the batches being drawn
    std::vector<char> m_piecesHide;
    const Shader* m_piecesShader = nullptr;
    unsigned m_piecesTexture = 0;
    int m_piecesPage = -1;  // whose texels their corners point at, when they are pictures of the atlas
    unsigned m_drawnTexture = 0;  // by the last draw
    Atlas m_atlas;
    struct Hider {
        size_t step;  // in the frame
        Rect area;    // where it hides all that lies beneath
    };
    std::vector<Hider> m_hiders;
    std::vector<size_t> m_order;    // of the frame's steps, as drawn
    std::vector<Rect> m_stepBoxes;  // round what each step of the frame draws
    std::vector<bool> m_placed;     // in the order, while it is found
    std::vector<size_t> m_passed;   // by the run being found
    size_t m_quadCount = 0;
    Material m_material;
    Ref<Texture> m_batchTexture;  // keeps the material's texture alive until the batch is drawn
    Ref<Texture> m_white;
    const Shader* m_standardShader;
    std::vector<Surface> m_surfaces;
    bool m_blending = true;

    Damage m_damage;
    Frame m_frame;  // being noted down
    Frame m_shown;  // its steps are let go once it is drawn
    bool m_frameChanged = true;
    double m_changedShare = 1;
    Ref<Texture> m_kept;  // the picture of the frame shown, when it is kept
    bool m_keptValid = false;
    int m_littleChanges = 0;  // frames in a row that drawing in parts would have cost less
    unsigned m_keptFramebuffer = 0;
    unsigned m_keptStencil = 0;
    bool m_windowStencil = false;  // the window's own framebuffer has one, as some hosts give
    bool m_drewIntoTextures = false;  // since the last frame was drawn on the screen
    // Copying between framebuffers, and the window's own order of colours, which a picture copied onto it keeps
    // so that the copy moves rows unchanged.
    void* m_blitFramebuffer = nullptr;
    bool m_picturesInWindowOrder = false;
};

}  // namespace engine
