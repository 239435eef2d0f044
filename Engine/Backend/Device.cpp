#include "Engine/Backend/Device.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ranges>
#include <utility>

#include "Engine/Backend/FillCounter.h"
#include "Engine/Fingerprint.h"
#include "Engine/Backend/Window.h"
#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/TextureCache.h"

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kUv, kColor };

constexpr std::array<GLushort, 6> kQuadTriangles{0, 1, 2, 0, 2, 3};
// Of OpenGL ES 3, which this file is not built against: a host may give only 2.
constexpr GLenum kReadFramebuffer = 0x8CA8;
constexpr GLenum kDrawFramebuffer = 0x8CA9;
using BlitFramebuffer = void(GL_APIENTRY*)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield, GLenum);
constexpr int kLittleChangesBeforeKeeping = 3;

constexpr const char* kVertexSource = R"(
uniform vec4 projection;  // scale, then offset
attribute vec2 position;
attribute vec2 vertexUv;
attribute vec4 vertexColor;
varying vec2 uv;
varying vec4 color;
void main() {
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    uv = vertexUv;
    color = vertexColor;
})";

std::string fragmentSource(const std::string& expression, bool alphaTested) {
    std::string source = R"(
precision highp float;
uniform sampler2D picture;
uniform float threshold;
varying vec2 uv;
varying vec4 color;
void main() {
    vec4 texel = texture2D(picture, uv);
    gl_FragColor = )";
    source += expression + ";\n";
    if (alphaTested) source += "if (gl_FragColor.a <= threshold) discard;\n";
    return source + "}";
}

void attachStage(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint linkProgram(const std::string& expression, bool alphaTested) {
    const GLuint program = glCreateProgram();
    attachStage(program, GL_VERTEX_SHADER, kVertexSource);
    attachStage(program, GL_FRAGMENT_SHADER, fragmentSource(expression, alphaTested).c_str());
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "vertexUv");
    glBindAttribLocation(program, kColor, "vertexColor");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) reportMissing("shader", expression);
    return program;
}

void bindNewBuffer(GLenum target) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
}

void describeAttribute(Attribute attribute, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

bool isBlendFactor(uint32_t factor) {
    return factor <= BlendFunc::kOne ||
           (factor >= BlendFunc::kSourceColor && factor <= BlendFunc::kOneMinusDestinationColor);
}

BlendFunc effectiveBlend(BlendFunc blend) {
    if (!isBlendFactor(blend.source) || !isBlendFactor(blend.destination)) return kNormalBlend;
    return blend;
}

bool isOpaque(const Image& image) {
    const std::span<const uint8_t> bytes = image.bytes();
    for (size_t alpha = 3; alpha < bytes.size(); alpha += 4) {
        if (bytes[alpha] != 255) return false;
    }
    return !bytes.empty();
}

bool openSurface() {
    if (Window::instance().isOpen()) return true;
    const Size size = Director::instance().getWinSize();
    const auto error = Window::instance().open(
        {.width = static_cast<int>(size.width), .height = static_cast<int>(size.height), .headless = true});
    if (error) log(*error);
    return !error;
}

}  // namespace

namespace {

Device* g_device = nullptr;

}  // namespace

Device* Device::acquire() {
    static Device* device = g_device = openSurface() ? new Device : nullptr;
    return device;
}

Device* Device::existing() {
    return g_device;
}

void Device::upload(Texture& texture) {
    if (!isUploaded(texture)) prepare(texture, true);
}

bool Device::goesToAtlas(const Texture& texture) const {
    return texture.m_page < 0 && texture.m_handle == 0 && !texture.m_drawnInto && !texture.m_shortLived &&
           &texture != m_white.get() && Atlas::takes(texture.m_width, texture.m_height);
}

Device::Device()
    : m_quads(kMaxQuads),
      m_white(makeRef<Texture>(Image(1, 1, kWhite))),
      m_standardShader(ShaderCache::instance().find(kStandardShader)) {
    std::vector<GLushort> indices;
    for (size_t quad = 0; quad < kMaxQuads; ++quad) {
        for (const GLushort corner : kQuadTriangles) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    bindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);

    bindNewBuffer(GL_ARRAY_BUFFER);
    describeAttribute(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    describeAttribute(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
    GLint stencilBits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    m_windowStencil = stencilBits > 0;
    // Copies between framebuffers come with OpenGL ES 3. A copy that keeps each row as it is moves it unchanged where
    // the picture keeps its colours in the window's order: blue first, as software renderers keep a window, where the
    // driver can store pictures so. Elsewhere the copy converts them, as drawing would.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0;
    if (version && std::sscanf(version, "OpenGL ES %d", &major) == 1 && major >= 3) {
        m_blitFramebuffer = reinterpret_cast<void*>(eglGetProcAddress("glBlitFramebuffer"));
    }
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    m_picturesInWindowOrder =
        m_blitFramebuffer && extensions && std::strstr(extensions, "GL_EXT_texture_format_BGRA8888") != nullptr;
}

void Device::beginPass(const Renderer::Pass& pass) {
    flush();
    Surface& surface = m_surfaces.emplace_back(Surface{.size = pass.size});
    if (pass.target) {
        const bool opaque = pass.staysOpaque && (pass.clear ? pass.clear->a == 255 : pass.target->m_opaque);
        attachTarget(surface, *pass.target, opaque, pass.clear.has_value());
        pass.target->m_opaque = opaque;
    } else {
        surface.pixels = Window::instance().drawableSize();
        surface.screen = true;
    }
    applySurface();
    if (notesDown()) {
        m_frame.steps.clear();
        m_frame.quads.clear();
        m_frame.shapes.clear();
        m_frame.fills.clear();
        m_frame.clear = pass.clear;
        m_frame.size = surface.size;
        m_frame.pixels = surface.pixels;
        return;
    }
    if (pass.clear) {
        const Color4 color = pass.clear->premultiplied();
        glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

// A picture that stays opaque and reaches over the whole window may be copied onto it, so it keeps the window's order
// of colours; one that the pass clears as it starts is sent without its pixels, which nothing would see.
void Device::attachTarget(Surface& surface, Texture& target, bool staysOpaque, bool cleared) {
    surface.pixels = target.getSize();
    if (target.m_page >= 0) takeOutOfAtlas(target);
    target.m_drawnInto = true;
    const Size window = Window::instance().drawableSize();
    bindTexture(target,
                staysOpaque && m_picturesInWindowOrder && surface.pixels.width >= window.width &&
                    surface.pixels.height >= window.height,
                cleared);
    target.m_opaque = false;  // what is drawn into it may leave holes
    target.m_outline.clear();
    target.m_look = Texture::newLook();
    glGenFramebuffers(1, &surface.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.m_handle, 0);
}

// Only a target that a clip needs it in has a stencil: with one, a software renderer fills every pixel the slow way.
void Device::attachStencil(unsigned framebuffer, unsigned& stencil, Size pixels) {
    if (!stencil) {
        glGenRenderbuffers(1, &stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, static_cast<GLsizei>(pixels.width),
                              static_cast<GLsizei>(pixels.height));
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
}

void Device::endPass() {
    flush();
    if (notesDown()) finishFrame();
    if (const Surface& surface = m_surfaces.back(); surface.framebuffer) {
        m_drewIntoTextures = true;
        glDeleteFramebuffers(1, &surface.framebuffer);
        glDeleteRenderbuffers(1, &surface.stencilBuffer);
    }
    m_surfaces.pop_back();
    if (!m_surfaces.empty()) applySurface();
}

void Device::applySurface() const {
    const Surface& surface = m_surfaces.back();
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glViewport(0, 0, static_cast<GLsizei>(surface.pixels.width), static_cast<GLsizei>(surface.pixels.height));
    applyScissor();
    applyStencil();
}

void Device::setScissor(const std::optional<Rect>& area) {
    flush();
    m_surfaces.back().scissor = area;
    applyScissor();
}

void Device::applyScissor() const {
    const Surface& surface = m_surfaces.back();
    setEnabled(GL_SCISSOR_TEST, surface.scissor.has_value());
    if (!surface.scissor) return;

    Transform toPixels{.a = surface.pixels.width / surface.size.width,
                       .d = surface.pixels.height / surface.size.height};
    if (surface.framebuffer) toPixels = Transform{.d = -1, .ty = surface.pixels.height} * toPixels;
    const Rect box = toPixels.apply(*surface.scissor);
    const auto nearest = [](float value) { return static_cast<GLint>(std::lround(value)); };
    glScissor(nearest(box.minX()), nearest(box.minY()), nearest(box.maxX()) - nearest(box.minX()),
              nearest(box.maxY()) - nearest(box.minY()));
}

void Device::setStencil(const Stencil& stencil) {
    flush();
    m_surfaces.back().stencil = stencil;
    applyStencil();
}

void Device::beginStencil(const Stencil& stencil) {
    if (Surface& surface = m_surfaces.back(); surface.framebuffer && !surface.stencilBuffer) {
        flush();
        attachStencil(surface.framebuffer, surface.stencilBuffer, surface.pixels);
    }
    setStencil(stencil);
    if (notesDown()) return noteStencilClearing();
    glClearStencil(stencil.inverted ? static_cast<GLint>(stencil.bit) : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
}

void Device::applyStencil() const {
    const Stencil& stencil = getStencil();
    const bool writing = stencil.mode == Stencil::Mode::Writing;
    setEnabled(GL_STENCIL_TEST, stencil.mode != Stencil::Mode::Off);
    glColorMask(!writing, !writing, !writing, !writing);
    glStencilMask(writing ? stencil.bit : 0);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    if (writing) {
        glStencilFunc(GL_ALWAYS, stencil.inverted ? 0 : static_cast<GLint>(stencil.bit), stencil.bit);
    } else {
        const unsigned thisAndOuterBits = stencil.bit * 2 - 1;
        glStencilFunc(GL_EQUAL, static_cast<GLint>(thisAndOuterBits), thisAndOuterBits);
    }
}

void Device::startBatch(const Material& material) {
    flush();
    m_material = material;
    m_batchTexture = material.texture ? material.texture : m_white.get();
}

void Device::flush() {
    if (m_quadCount == 0) return;
    if (notesDown()) {
        noteDown();
    } else {
        drawBatch();
    }
    m_quadCount = 0;
    m_batchTexture.reset();
}

// Only the outermost pass on the screen: one into a texture is drawn at once, as what follows may draw that texture.
bool Device::notesDown() const {
    return m_surfaces.size() == 1 && m_surfaces.back().screen;
}

namespace {

Fingerprint& addClip(Fingerprint& print, const std::optional<Rect>& scissor, const Device::Stencil& stencil) {
    print.add(scissor.has_value()).add(scissor.value_or(Rect()));
    return print.add(stencil.mode).add(stencil.bit).add(stencil.inverted).add(stencil.alphaThreshold);
}

}  // namespace

void Device::noteDown() {
    const Surface& surface = m_surfaces.back();
    Step& step = m_frame.steps.emplace_back(Step{.material = m_material, .texture = m_batchTexture,
                                                 .scissor = surface.scissor, .stencil = surface.stencil,
                                                 .firstQuad = m_frame.quads.size(), .quadCount = m_quadCount});
    m_frame.quads.insert(m_frame.quads.end(), m_quads.begin(), m_quads.begin() + static_cast<ptrdiff_t>(m_quadCount));
    m_frame.shapes.resize(m_frame.quads.size());
    m_frame.fills.resize(m_frame.quads.size());

    Fingerprint print;
    print.add(step.texture->m_look).add(step.texture->m_smooth).add(step.material.shader).add(step.material.blend);
    addClip(print, step.scissor, step.stencil);
    const Rect bounds = step.scissor.value_or(Rect(Point(), surface.size));
    for (size_t i = step.firstQuad; i < m_frame.quads.size(); ++i) {
        const Quad& quad = m_frame.quads[i];
        Fingerprint shape = print;
        Point low = quad[0].position;
        Point high = low;
        float twiceArea = 0;
        for (size_t corner = 0; corner < quad.size(); ++corner) {
            const Point a = quad[corner].position;
            const Point b = quad[(corner + 1) % quad.size()].position;
            shape.add(a).add(quad[corner].uv).add(quad[corner].color);
            low = {std::min(low.x, a.x), std::min(low.y, a.y)};
            high = {std::max(high.x, a.x), std::max(high.y, a.y)};
            twiceArea += a.x * b.y - b.x * a.y;
        }
        const Rect box(low, Size(high.x - low.x, high.y - low.y));
        m_frame.shapes[i] = {shape.value(), box.intersection(bounds)};
        const float boxArea = box.size.width * box.size.height;
        m_frame.fills[i] = boxArea > 0 ? std::abs(twiceArea) / 2 / boxArea : 0;  // of the box
    }
}

// The clearing reaches every pixel of the clip. It takes the place of a quad, so that shapes and quads keep in step.
void Device::noteStencilClearing() {
    const Surface& surface = m_surfaces.back();
    const Step& step = m_frame.steps.emplace_back(Step{.scissor = surface.scissor, .stencil = surface.stencil,
                                                       .clearsStencil = true, .firstQuad = m_frame.quads.size()});
    m_frame.quads.emplace_back();
    m_frame.fills.push_back(0);
    Fingerprint print;
    print.add(step.clearsStencil);
    addClip(print, step.scissor, step.stencil);
    m_frame.shapes.push_back({print.value(), step.scissor.value_or(Rect(Point(), surface.size))});
}

// Copying a picture into a page that the frame already samples would make a software renderer finish what it has been
// given so far, and wait for it, at each one: the frame's new pictures are readied before anything is drawn.
void Device::readyPictures() {
    for (const Step& step : m_frame.steps) {
        if (step.texture) prepare(*step.texture, true);
    }
}

void Device::finishFrame() {
    const Rect screen(Point(), m_frame.size);
    const bool comparable = m_shown.valid && m_shown.size == m_frame.size && m_shown.pixels == m_frame.pixels &&
                            m_shown.clear == m_frame.clear;
    const std::span<const Rect> areas =
        comparable ? m_damage.between(m_shown.shapes, m_frame.shapes, screen) : std::span(&screen, 1);
    m_frameChanged = !areas.empty();

    // Without a graphics card a frame costs about the pixels that it fills: the parts that changed, drawn straight
    // over the frame that the window keeps, or else into the kept picture, which is then copied over the screen;
    // against the whole frame drawn on the screen.
    const auto areaOf = [](const Rect& rect) { return static_cast<double>(rect.size.width) * rect.size.height; };
    const bool windowKeeps = Window::instance().keepsFrame();
    double whole = 0;
    double parts = windowKeeps ? 0 : areaOf(screen);
    for (size_t i = 0; i < m_frame.shapes.size(); ++i) {
        const Rect& box = m_frame.shapes[i].box;
        const double share = m_frame.fills[i];
        whole += share * areaOf(box);
        for (const Rect& area : areas) parts += share * areaOf(box.intersection(area));
    }
    double changed = 0;
    for (const Rect& area : areas) changed += areaOf(area);
    m_changedShare = areaOf(screen) > 0 ? std::min(1.0, changed / areaOf(screen)) : 1;
    // The kept picture shows the frame over its clear, so only an opaque clear lets it replace the screen whole.
    const bool keepable = m_frame.clear && m_frame.clear->a == 255;
    // Starting to keep a picture costs a whole frame drawn into it as well as onto the screen: worth it only once
    // frames have changed little for a while, not for one between shakes.
    m_littleChanges = !windowKeeps && keepable && comparable && parts < whole ? m_littleChanges + 1 : 0;
    const bool fresh = !m_keptValid || !m_kept || m_kept->getSize() != m_frame.pixels;
    // Each part is cleared before it is drawn again, so any clear lets the rest of the window stay as it is.
    const bool inParts = comparable && m_frame.clear && parts < whole;
    const std::span<const Rect> onWindow = windowKeeps && inParts ? areas : std::span(&screen, 1);
    // Where a clip that needs a stencil reaches into what is drawn and the window has none, the frame is drawn in the
    // kept picture, which has one, and shown from there.
    const bool throughKept = !m_windowStencil && keepable && usesStencilIn(onWindow);
    const std::span<const Rect> inKept = fresh ? std::span(&screen, 1) : areas;
    if (m_frameChanged) readyPictures();
    // A software renderer that samples a picture still being drawn into first finishes all it was given, the frame's
    // clearing included, and waits for it: several milliseconds, where finishing the pictures before the frame starts
    // takes a fraction of one.
    if (m_frameChanged && std::exchange(m_drewIntoTextures, false)) glFinish();
    if (!m_frameChanged) {
        // The screen still shows it.
    } else if (windowKeeps && !throughKept) {
        drawFrame(onWindow, screen);
        m_keptValid = false;
    } else if (throughKept || (m_littleChanges > 0 && (!fresh || m_littleChanges >= kLittleChangesBeforeKeeping))) {
        keepPicture(m_frame.pixels, usesStencilIn(inKept));
        m_surfaces.push_back(Surface{.size = m_frame.size, .pixels = m_frame.pixels,
                                     .framebuffer = m_keptFramebuffer, .stencilBuffer = m_keptStencil});
        drawFrame(inKept, screen);
        m_surfaces.pop_back();
        m_keptValid = true;
        showKeptPicture(windowKeeps && comparable ? areas : std::span(&screen, 1));
    } else {
        drawFrame(std::span(&screen, 1), screen);
        m_keptValid = false;
    }

    std::swap(m_shown, m_frame);
    m_shown.valid = true;
    m_shown.steps.clear();  // lets go of their textures
}

namespace {

// An upright quad whose texels are upright too, as a plain picture is drawn: texels follow the position linearly.
struct Upright {
    float x0, x1, y0, y1;  // the corners' positions, x0 and y0 at the first corner
    float u0, u1, v0, v1;  // and their texels

    static std::optional<Upright> of(const Device::Quad& quad) {
        const auto& [a, b, c, d] = quad;
        if (a.position.y != b.position.y || b.position.x != c.position.x || c.position.y != d.position.y ||
            d.position.x != a.position.x || a.uv.y != b.uv.y || b.uv.x != c.uv.x || c.uv.y != d.uv.y ||
            d.uv.x != a.uv.x || a.position.x == b.position.x || a.position.y == d.position.y) {
            return std::nullopt;
        }
        return Upright{a.position.x, b.position.x, a.position.y, d.position.y, a.uv.x, b.uv.x, a.uv.y, d.uv.y};
    }
    Rect box() const {
        return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
    }
    float uAt(float x) const { return u0 + (x - x0) / (x1 - x0) * (u1 - u0); }
    float vAt(float y) const { return v0 + (y - y0) / (y1 - y0) * (v1 - v0); }
    // The same picture cut to a part of its box.
    Device::Quad cut(const Rect& part, Color4 color) const {
        const float left = part.minX(), right = part.maxX(), bottom = part.minY(), top = part.maxY();
        return {{{Point(left, bottom), {uAt(left), vAt(bottom)}, color},
                 {Point(right, bottom), {uAt(right), vAt(bottom)}, color},
                 {Point(right, top), {uAt(right), vAt(top)}, color},
                 {Point(left, top), {uAt(left), vAt(top)}, color}}};
    }
};

bool isOpaque(const Device::Quad& quad) {
    return std::ranges::all_of(quad, [](const Vertex& corner) { return corner.color.a == 255; });
}

bool hasOneColor(const Device::Quad& quad) {
    return std::ranges::all_of(quad, [&](const Vertex& corner) { return corner.color == quad[0].color; });
}

// The parts of `box` outside `hole`: up to four.
int cutAround(const Rect& box, const Rect& hole, std::array<Rect, 4>& parts) {
    int count = 0;
    const auto add = [&](float left, float bottom, float right, float top) {
        if (right > left && top > bottom) parts[count++] = Rect(left, bottom, right - left, top - bottom);
    };
    add(box.minX(), box.minY(), box.maxX(), hole.minY());
    add(box.minX(), hole.maxY(), box.maxX(), box.maxY());
    const float low = std::max(box.minY(), hole.minY());
    const float high = std::min(box.maxY(), hole.maxY());
    add(box.minX(), low, hole.minX(), high);
    add(hole.maxX(), low, box.maxX(), high);
    return count;
}

// Where an upright quad shows the opaque core of its texture, on the screen: empty where it shows none of it.
Rect coreOnScreen(const Upright& upright, const Texture& texture) {
    const Rect& core = texture.getOpaqueCore();
    if (core.isEmpty() || upright.u0 == upright.u1 || upright.v0 == upright.v1) return {};
    const Size size = texture.getSize();
    const auto xAt = [&](float u) {
        return upright.x0 + (u - upright.u0) / (upright.u1 - upright.u0) * (upright.x1 - upright.x0);
    };
    const auto yAt = [&](float v) {
        return upright.y0 + (v - upright.v0) / (upright.v1 - upright.v0) * (upright.y1 - upright.y0);
    };
    const float xa = xAt(core.minX() / size.width), xb = xAt(core.maxX() / size.width);
    const float ya = yAt(core.minY() / size.height), yb = yAt(core.maxY() / size.height);
    return Rect(std::min(xa, xb), std::min(ya, yb), std::abs(xb - xa), std::abs(yb - ya)).intersection(upright.box());
}

// The upright rectangle round both.
Rect around(const Rect& a, const Rect& b) {
    const Point low(std::min(a.minX(), b.minX()), std::min(a.minY(), b.minY()));
    const Point high(std::max(a.maxX(), b.maxX()), std::max(a.maxY(), b.maxY()));
    return {low, Size(high.x - low.x, high.y - low.y)};
}

constexpr float kLeastHiddenArea = 400;
// A piece drawn without blending among pieces that blend saves less than the two draws that it costs, unless it is
// about this large: a draw costs a software renderer some ten microseconds, and blending a pixel a few nanoseconds.
constexpr float kLeastUnblendedArea = 128 * 128;

// Inside the corners, in the square units of their positions.
float areaOf(const Device::Quad& quad) {
    float twiceArea = 0;
    for (size_t corner = 0; corner < quad.size(); ++corner) {
        const Point a = quad[corner].position;
        const Point b = quad[(corner + 1) % quad.size()].position;
        twiceArea += a.x * b.y - b.x * a.y;
    }
    return std::abs(twiceArea) / 2;
}

constexpr float kLeastCut = 1;
constexpr int kMostCuts = 24;

}  // namespace

// What an opaque picture drawn later hides is left out: the parts of what lies wholly beneath it are not drawn, and a
// plain picture that reaches beyond it is cut around it.
void Device::findHiders(const Rect& area) {
    m_hiders.clear();
    for (size_t index = 0; index < m_frame.steps.size(); ++index) {
        const Step& step = m_frame.steps[index];
        const Texture* texture = step.texture.get();
        if (step.clearsStencil || step.stencil.mode != Stencil::Mode::Off || !texture ||
            texture->getOpaqueCore().isEmpty() || (step.material.shader && step.material.shader != m_standardShader)) {
            continue;
        }
        const BlendFunc blend = effectiveBlend(step.material.blend);
        if (blend != kNormalBlend && blend != BlendFunc{BlendFunc::kSourceAlpha, BlendFunc::kOneMinusSourceAlpha}) {
            continue;
        }
        for (size_t i = step.firstQuad; i < step.firstQuad + step.quadCount; ++i) {
            const Quad& quad = m_frame.quads[i];
            const std::optional<Upright> upright = Upright::of(quad);
            if (!upright || !isOpaque(quad)) continue;
            Rect hidden = coreOnScreen(*upright, *texture).intersection(area);
            if (step.scissor) hidden = hidden.intersection(*step.scissor);
            if (hidden.size.width * hidden.size.height >= kLeastHiddenArea) m_hiders.push_back({index, hidden});
        }
    }
}

// Adds the quad to the batch, less what a picture of a later step hides.
void Device::addUnhidden(size_t step, const Quad& quad, const Rect& box, int depth) {
    const auto add = [&](const Quad& part) {
        if (m_quadCount == m_quads.size()) addPieces(), m_quadCount = 0;
        m_quads[m_quadCount++] = part;
    };
    std::optional<Upright> upright;
    bool checked = false;
    for (const Hider& hider : m_hiders) {
        if (hider.step <= step || !hider.area.intersects(box)) continue;
        const Rect inside = hider.area.intersection(box);
        // A sliver that rounding leaves is not worth a cut.
        if (inside.size.width < kLeastCut || inside.size.height < kLeastCut) continue;
        if (inside == box) return;
        if (!std::exchange(checked, true)) {
            upright = hasOneColor(quad) ? Upright::of(quad) : std::nullopt;
        }
        if (!upright || upright->box() != box || depth == kMostCuts) continue;
        // Cut around this one; each part is looked at again against the rest.
        std::array<Rect, 4> parts;
        const int count = cutAround(box, inside, parts);
        for (int part = 0; part < count; ++part) addUnhidden(step, upright->cut(parts[part], quad[0].color), parts[part], depth + 1);
        return;
    }
    add(quad);
}

void Device::drawBatch() {
    const unsigned texture = prepare(*m_batchTexture);
    beginPieces(m_material.shader ? *m_material.shader : *m_standardShader, texture, pageOf(*m_batchTexture));
    addPieces();
    drawPieces();
}

void Device::beginPieces(const Shader& shader, unsigned texture, int page) {
    m_piecesShader = &shader;
    m_piecesTexture = texture;
    m_piecesPage = page;
    m_pieces.clear();
    m_piecesHide.clear();
}

// The batch's quads, in its order. A quad that shows a picture's opaque core with some of its soft edge becomes that
// core, which hides, and the frame around it. Their corners then point at the picture's texels in its page.
void Device::addPieces() {
    const bool mayHide = blendsAsPictures(*m_piecesShader);
    Point origin;
    Size scale(1, 1);
    if (m_piecesPage >= 0) {
        const bool plain = m_batchTexture.get() == m_white.get();
        origin = plain ? Atlas::kWhite : m_batchTexture->m_placedAt;
        scale = plain ? Size(1, 1) : m_batchTexture->getSize();
    }
    const float side = static_cast<float>(m_atlas.pageSide());
    size_t settled = m_pieces.size();
    const auto settle = [&] {
        if (m_piecesPage >= 0) {
            for (Quad& quad : std::span(m_pieces).subspan(settled)) {
                for (Vertex& corner : quad) {
                    corner.uv = Point((origin.x + corner.uv.x * scale.width) / side,
                                      (origin.y + corner.uv.y * scale.height) / side);
                }
            }
        }
        if (FillCounter::instance().counting) {
            for (size_t first = settled, end = settled; first < m_pieces.size(); first = end) {
                for (end = first + 1; end < m_pieces.size() && m_piecesHide[end] == m_piecesHide[first];) ++end;
                countFill(std::span(m_pieces).subspan(first, end - first), !m_piecesHide[first]);
            }
        }
        settled = m_pieces.size();
    };
    const auto add = [&](const Quad& quad, bool hides) {
        if (m_pieces.size() == kMaxQuads) {
            settle();
            drawPieces();
            settled = 0;
        }
        m_pieces.push_back(quad);
        m_piecesHide.push_back(hides);
    };
    for (const Quad& quad : std::span(m_quads).first(m_quadCount)) {
        // A piece that hides fills faster, but one among pieces that blend costs two draws more: a small one blends
        // with them, which shows it the same.
        const bool hidingJoins = m_pieces.empty() || m_piecesHide.back();
        if (!mayHide) {
            add(quad, false);
        } else if (hidesBeneath(quad)) {
            add(quad, hidingJoins || areaOf(quad) >= kLeastUnblendedArea);
        } else if (!splitAroundCore(quad, hidingJoins ? kLeastHiddenArea : kLeastUnblendedArea, add)) {
            add(quad, false);
        }
    }
    settle();
}

// In runs of pieces that hide what lies beneath and of those that blend with it.
void Device::drawPieces() {
    if (m_pieces.empty()) return;
    useShader(*m_piecesShader);
    glBindTexture(GL_TEXTURE_2D, m_piecesTexture);
    FillCounter& counter = FillCounter::instance();
    if (counter.counting && m_piecesTexture != std::exchange(m_drawnTexture, m_piecesTexture)) {
        ++counter.calls.textureChanges;
    }
    glBufferData(GL_ARRAY_BUFFER, m_pieces.size() * sizeof(Quad), m_pieces.data(), GL_STREAM_DRAW);
    for (size_t first = 0, end = 0; first < m_pieces.size(); first = end) {
        const bool hiding = m_piecesHide[first];
        for (end = first + 1; end < m_pieces.size() && m_piecesHide[end] == hiding;) ++end;
        applyBlend(!hiding);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((end - first) * kQuadTriangles.size()), GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(first * kQuadTriangles.size() * sizeof(GLushort)));
        if (counter.counting) ++counter.calls.draws;
    }
    m_pieces.clear();
    m_piecesHide.clear();
}

template <class Add>
bool Device::splitAroundCore(const Quad& quad, float leastCore, const Add& add) const {
    if (!isOpaque(quad) || !hasOneColor(quad)) return false;
    const std::optional<Upright> upright = Upright::of(quad);
    if (!upright) return false;
    const Rect box = upright->box();
    const Rect core = coreOnScreen(*upright, *m_batchTexture);
    if (core.size.width * core.size.height < leastCore) return false;
    add(upright->cut(core, quad[0].color), true);
    std::array<Rect, 4> parts;
    const int count = cutAround(box, core, parts);
    for (int part = 0; part < count; ++part) add(upright->cut(parts[part], quad[0].color), false);
    return true;
}

// Steps in the order they are drawn. Each run of steps that sample one page takes in the later steps of that page that
// overlap none of the steps they pass, as pictures that do not overlap look the same in either order: a figure's bar
// and the label beside the next figure no longer break the run of figures. Steps that use the stencil stay where they
// are, and nothing passes them.
void Device::orderSteps() {
    const std::vector<Step>& steps = m_frame.steps;
    m_stepBoxes.resize(steps.size());
    for (size_t index = 0; index < steps.size(); ++index) {
        const Step& step = steps[index];
        const size_t count = step.clearsStencil ? 1 : step.quadCount;
        std::optional<Rect> box;
        for (size_t i = step.firstQuad; i < step.firstQuad + count; ++i) {
            const Rect& shape = m_frame.shapes[i].box;
            if (shape.isEmpty() && !step.clearsStencil) continue;  // outside its clip: it draws nothing
            box = box ? around(*box, shape) : shape;
        }
        m_stepBoxes[index] = box.value_or(Rect());
    }
    const auto staysInPlace = [](const Step& step) {
        return step.clearsStencil || step.stencil.mode != Stencil::Mode::Off;
    };
    m_order.clear();
    m_placed.assign(steps.size(), false);
    for (size_t first = 0; first < steps.size(); ++first) {
        if (m_placed[first]) continue;
        m_order.push_back(first);
        const Step& step = steps[first];
        if (staysInPlace(step)) continue;
        int page = pageOf(*step.texture);
        bool plain = step.texture.get() == m_white.get();
        m_passed.clear();
        for (size_t later = first + 1; later < steps.size() && m_passed.size() < kMostPassedSteps; ++later) {
            if (m_placed[later]) continue;
            const Step& next = steps[later];
            if (staysInPlace(next)) break;
            const Rect& box = m_stepBoxes[later];
            if (!joins(step, next, page) ||
                std::ranges::any_of(m_passed, [&](size_t passed) { return m_stepBoxes[passed].intersects(box); })) {
                m_passed.push_back(later);
                continue;
            }
            m_placed[later] = true;
            m_order.push_back(later);
            if (plain && next.texture.get() != m_white.get()) {
                page = pageOf(*next.texture);
                plain = false;
            }
        }
    }
}

// Each area from the clear up, inside a clip of its own: a quad that lies outside it is left out.
void Device::drawFrame(std::span<const Rect> areas, const Rect& screen) {
    Surface& surface = m_surfaces.back();
    applySurface();
    orderSteps();
    for (const Rect& area : areas) {
        const bool whole = area == screen;
        const auto clipTo = [&](const std::optional<Rect>& scissor, const Stencil& stencil) {
            surface.scissor = whole ? scissor : scissor ? scissor->intersection(area) : area;
            surface.stencil = stencil;
            applyScissor();
            applyStencil();
            return !surface.scissor || !surface.scissor->isEmpty();
        };
        clipTo(std::nullopt, {});
        findHiders(area);
        // A frame drawn whole, as it is whenever the camera moves: a copy onto a window that has been given drawing
        // waits for all of it to be finished, as a frame in parts would at each part. It covers the screen, which
        // leaves nothing of the clearing to be seen.
        const std::optional<Copy> copied = whole ? copyOfFirstStep(area) : std::nullopt;
        if (m_frame.clear && !copied) {
            const Color4 color = m_frame.clear->premultiplied();
            glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        if (copied) copy(*copied);
        const std::vector<Step>& steps = m_frame.steps;
        for (size_t first = copied ? 1 : 0, end = 0; first < m_order.size(); first = end) {
            const Step& step = steps[m_order[first]];
            end = first + 1;
            if (step.clearsStencil) {
                if (!clipTo(step.scissor, step.stencil)) continue;
                glClearStencil(step.stencil.inverted ? static_cast<GLint>(step.stencil.bit) : 0);
                glClear(GL_STENCIL_BUFFER_BIT);
                continue;
            }
            // With the steps after it that sample the same texture in the same way: pictures of one page, with the
            // plain colour that each page holds.
            Texture* sampled = step.texture.get();
            int page = pageOf(*step.texture);
            bool plain = step.texture.get() == m_white.get();
            for (; end < m_order.size() && joins(step, steps[m_order[end]], page); ++end) {
                const Step& next = steps[m_order[end]];
                if (plain && next.texture.get() != m_white.get()) {
                    sampled = next.texture.get();
                    page = pageOf(*next.texture);
                    plain = false;
                }
            }
            // A frame in parts draws each part with all the steps of the frame: most lie wholly outside it, and
            // would cost their clip, their texture and their draw for nothing.
            const auto reaches = [&](size_t at) { return whole || m_stepBoxes[m_order[at]].intersects(area); };
            if (!std::ranges::any_of(std::views::iota(first, end), reaches) || !clipTo(step.scissor, step.stencil)) {
                continue;
            }
            if (sampled != step.texture.get()) prepare(*step.texture);
            const unsigned texture = prepare(*sampled);
            beginPieces(step.material.shader ? *step.material.shader : *m_standardShader, texture, page);
            for (size_t at = first; at < end; ++at) {
                if (!reaches(at)) continue;
                const size_t index = m_order[at];
                m_material = steps[index].material;
                m_batchTexture = steps[index].texture;
                m_quadCount = 0;
                for (size_t i = steps[index].firstQuad; i < steps[index].firstQuad + steps[index].quadCount; ++i) {
                    const Rect& box = m_frame.shapes[i].box;
                    if (!whole && !box.intersects(area)) continue;
                    if (m_hiders.empty()) {
                        m_quads[m_quadCount++] = m_frame.quads[i];
                    } else {
                        const std::optional<Upright> upright = Upright::of(m_frame.quads[i]);
                        addUnhidden(index, m_frame.quads[i], upright ? upright->box() : box);
                    }
                }
                if (m_quadCount > 0) addPieces();
            }
            drawPieces();
        }
    }
    m_quadCount = 0;
    m_hiders.clear();
    m_batchTexture.reset();
    surface.scissor.reset();
    surface.stencil = {};
    applyScissor();
    applyStencil();
}

std::optional<Device::Copy> Device::copyOfFirstStep(const Rect& area) const {
    const Surface& surface = m_surfaces.back();
    if (!m_blitFramebuffer || m_order.empty() || surface.framebuffer != 0) return std::nullopt;
    const Step& step = m_frame.steps[m_order[0]];
    const Texture* texture = step.texture.get();
    const BlendFunc blend = effectiveBlend(step.material.blend);
    if (step.clearsStencil || step.stencil.mode != Stencil::Mode::Off || step.quadCount != 1 || !texture ||
        texture == m_white.get() || !texture->m_opaque || texture->m_smooth || texture->m_handle == 0 ||
        texture->m_page >= 0 || (step.material.shader && step.material.shader != m_standardShader) ||
        (blend != kNormalBlend && blend != BlendFunc{BlendFunc::kSourceAlpha, BlendFunc::kOneMinusSourceAlpha})) {
        return std::nullopt;
    }
    const Quad& quad = m_frame.quads[step.firstQuad];
    const std::optional<Upright> upright = Upright::of(quad);
    if (!upright ||
        !std::ranges::all_of(quad, [](const Vertex& corner) { return corner.color == Color4(kWhite, kOpaque); })) {
        return std::nullopt;
    }
    const Rect reach = step.scissor ? area.intersection(*step.scissor) : area;
    const Rect shown = upright->box().intersection(reach);
    if (shown.isEmpty()) return std::nullopt;

    // Texel for pixel, on whole ones: a copy then shows each texel where sampling at the pixel's middle finds it.
    const Size texels = texture->getSize();
    const float perPointX = surface.pixels.width / surface.size.width;
    const float perPointY = surface.pixels.height / surface.size.height;
    const auto onWhole = [](float value, int& whole) {
        whole = static_cast<int>(std::lround(value));
        return std::abs(value - static_cast<float>(whole)) < 1e-3f;
    };
    const auto sameSpan = [](float texelSpan, float pixelSpan) {
        return std::abs(std::abs(texelSpan) - pixelSpan) < 1e-3f;
    };
    Copy copy{.shown = shown};
    const float left = shown.minX(), right = shown.maxX(), bottom = shown.minY(), top = shown.maxY();
    if (!sameSpan((upright->u1 - upright->u0) * texels.width, std::abs(upright->x1 - upright->x0) * perPointX) ||
        !sameSpan((upright->v1 - upright->v0) * texels.height, std::abs(upright->y1 - upright->y0) * perPointY) ||
        !onWhole(upright->uAt(left) * texels.width, copy.from[0]) ||
        !onWhole(upright->vAt(bottom) * texels.height, copy.from[1]) ||
        !onWhole(upright->uAt(right) * texels.width, copy.from[2]) ||
        !onWhole(upright->vAt(top) * texels.height, copy.from[3]) || !onWhole(left * perPointX, copy.to[0]) ||
        !onWhole(bottom * perPointY, copy.to[1]) || !onWhole(right * perPointX, copy.to[2]) ||
        !onWhole(top * perPointY, copy.to[3])) {
        return std::nullopt;
    }
    // Cleared first, the area would make the renderer finish the clearing before it copies, which costs more than
    // the copy saves.
    if (shown != area.intersection(Rect(Point(), surface.size)) || (step.scissor && reach != area)) return std::nullopt;
    return copy;
}

// Inside no clip: the copy is cut to its area already.
void Device::copy(const Copy& copy) {
    const Step& step = m_frame.steps[m_order[0]];
    GLuint source = 0;
    glGenFramebuffers(1, &source);
    glBindFramebuffer(GL_FRAMEBUFFER, source);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, step.texture->m_handle, 0);
    glBindFramebuffer(kReadFramebuffer, source);
    glBindFramebuffer(kDrawFramebuffer, m_surfaces.back().framebuffer);
    glDisable(GL_SCISSOR_TEST);
    reinterpret_cast<BlitFramebuffer>(m_blitFramebuffer)(copy.from[0], copy.from[1], copy.from[2], copy.from[3],
                                                         copy.to[0], copy.to[1], copy.to[2], copy.to[3],
                                                         GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glDeleteFramebuffers(1, &source);
    applySurface();
    // Counted as the drawing that it stands for, which leaves out what later pictures hide.
    if (FillCounter& counter = FillCounter::instance(); counter.counting) {
        ++counter.calls.copies;
        m_batchTexture = step.texture;
        m_quadCount = 0;
        const std::optional<Upright> upright = Upright::of(m_frame.quads[step.firstQuad]);
        addUnhidden(m_order[0], upright->cut(copy.shown, Color4(kWhite, kOpaque)), copy.shown);
        countFill(std::span(m_quads).first(m_quadCount), false);
        m_quadCount = 0;
        m_batchTexture.reset();
    }
}

// Whether a step that writes or tests the stencil draws in these areas of the frame noted down. Its clearings alone
// leave no mark.
bool Device::usesStencilIn(std::span<const Rect> areas) const {
    for (const Step& step : m_frame.steps) {
        if (step.clearsStencil || step.stencil.mode == Stencil::Mode::Off) continue;
        for (size_t i = step.firstQuad; i < step.firstQuad + step.quadCount; ++i) {
            const Rect& box = m_frame.shapes[i].box;
            if (std::ranges::any_of(areas, [&](const Rect& area) { return box.intersects(area); })) return true;
        }
    }
    return false;
}

// A texture of the screen's size, kept from frame to frame, with a stencil of its own while a frame needs one.
void Device::keepPicture(Size pixels, bool withStencil) {
    if (m_kept && m_kept->getSize() == pixels) {
        if (withStencil) {
            attachStencil(m_keptFramebuffer, m_keptStencil, pixels);
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, m_keptFramebuffer);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
        }
        return applySurface();
    }
    if (m_keptFramebuffer) {
        glDeleteFramebuffers(1, &m_keptFramebuffer);
        glDeleteRenderbuffers(1, &m_keptStencil);
        m_keptStencil = 0;
    }
    m_kept = makeRef<Texture>(Image(static_cast<int>(pixels.width), static_cast<int>(pixels.height)));
    m_kept->setSmooth(false);
    m_kept->m_drawnInto = true;
    bindTexture(*m_kept, false, true);  // a new one is drawn whole, over its clear
    m_kept->m_opaque = true;  // drawn over an opaque clear
    glGenFramebuffers(1, &m_keptFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_keptFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_kept->m_handle, 0);
    if (withStencil) attachStencil(m_keptFramebuffer, m_keptStencil, pixels);
    applySurface();
}

// As a picture that covers the screen: its first row, drawn into upside down, is the top one.
// Only the parts that changed where the window keeps the rest.
void Device::showKeptPicture(std::span<const Rect> areas) {
    applySurface();
    const Size size = m_frame.size;
    constexpr Color4 kWhole{255, 255, 255, 255};
    m_material = {m_kept.get()};
    m_batchTexture = m_kept;
    m_quadCount = 0;
    for (const Rect& area : areas) {
        const float left = area.minX(), right = area.maxX(), bottom = area.minY(), top = area.maxY();
        const auto corner = [&](float x, float y) {
            return Vertex{Point(x, y), {x / size.width, 1 - y / size.height}, kWhole};
        };
        m_quads[m_quadCount++] = {{corner(left, bottom), corner(right, bottom), corner(right, top), corner(left, top)}};
    }
    drawBatch();
    m_quadCount = 0;
    m_batchTexture.reset();
}

void Device::countFill(std::span<const Quad> quads, bool blended) const {
    const Surface& surface = m_surfaces.back();
    std::string name = m_batchTexture.get() == m_white.get() ? "(plain colour)"
                       : m_batchTexture.get() == m_kept.get() ? "(the frame kept)"
                       : m_batchTexture->m_drawnInto        ? "(drawn into)"
                                                            : TextureCache::instance().nameOf(m_batchTexture.get());
    FillCounter::instance().count(name.empty() ? "(made in code)" : name, quads,
                                  surface.scissor.value_or(Rect(Point(), surface.size)),
                                  {surface.pixels.width / surface.size.width, surface.pixels.height / surface.size.height},
                                  blended);
}

// Blending an opaque texel in the standard way only reproduces it, so a quad that shows only such texels, at full
// opacity, skips reading what lies beneath, which is most of the cost of filling pixels without a graphics card.
bool Device::blendsAsPictures(const Shader& shader) const {
    const BlendFunc blend = effectiveBlend(m_material.blend);
    return &shader == m_standardShader &&
           (blend == kNormalBlend || blend == BlendFunc{BlendFunc::kSourceAlpha, BlendFunc::kOneMinusSourceAlpha});
}

// Of an opaque picture, or inside the opaque core of one with clear or soft edges, such as the middle of a panel.
bool Device::hidesBeneath(const Quad& quad) const {
    if (!std::ranges::all_of(quad, [](const Vertex& corner) { return corner.color.a == 255; })) return false;
    const Texture& texture = *m_batchTexture;
    if (texture.m_opaque) return true;
    const Rect& core = texture.getOpaqueCore();
    if (core.isEmpty()) return false;
    // Texels are sampled only inside the corners' texels, which the core, one texel short of the opaque ones, holds.
    const Size size = texture.getSize();
    return std::ranges::all_of(quad, [&](const Vertex& corner) {
        const float u = corner.uv.x * size.width;
        const float v = corner.uv.y * size.height;
        return u >= core.minX() && u <= core.maxX() && v >= core.minY() && v <= core.maxY();
    });
}

void Device::applyBlend(bool blending) {
    if (blending != m_blending) {
        m_blending = blending;
        if (FillCounter::instance().counting) ++FillCounter::instance().calls.blendChanges;
        setEnabled(GL_BLEND, m_blending);
    }
    if (m_blending) {
        const BlendFunc blend = effectiveBlend(m_material.blend);
        glBlendFunc(blend.source, blend.destination);
    }
}

void Device::useShader(const Shader& shader) {
    const Surface& surface = m_surfaces.back();
    const bool alphaTested = surface.stencil.mode == Stencil::Mode::Writing && surface.stencil.alphaThreshold < 1;
    Shader::Program& program = alphaTested ? shader.m_alphaTested : shader.m_plain;
    if (!program.handle) {
        program.handle = linkProgram(shader.m_expression, alphaTested);
        program.projectionSlot = glGetUniformLocation(program.handle, "projection");
        program.thresholdSlot = glGetUniformLocation(program.handle, "threshold");
    }
    glUseProgram(program.handle);
    if (alphaTested) glUniform1f(program.thresholdSlot, surface.stencil.alphaThreshold);

    // Textures are drawn into upside down, so that their first row is the top one like any picture's.
    const float up = surface.framebuffer ? -1 : 1;
    glUniform4f(program.projectionSlot, 2 / surface.size.width, up * 2 / surface.size.height, -1, -up);
}

// Whether `next` can be drawn with the steps from `first` on, which sample `page` (or, at -1, `first`'s texture).
bool Device::joins(const Step& first, const Step& next, int page) const {
    const auto shaderOf = [&](const Step& step) { return step.material.shader ? step.material.shader : m_standardShader; };
    const Stencil& a = first.stencil;
    const Stencil& b = next.stencil;
    if (next.clearsStencil || next.scissor != first.scissor || a.mode != b.mode || a.bit != b.bit ||
        a.inverted != b.inverted || a.alphaThreshold != b.alphaThreshold || shaderOf(next) != shaderOf(first) ||
        effectiveBlend(next.material.blend) != effectiveBlend(first.material.blend)) {
        return false;
    }
    const Texture& texture = *next.texture;
    if (&texture == m_white.get()) return page >= 0 || first.texture.get() == m_white.get();
    if (page < 0) return first.texture.get() == m_white.get() ? pageOf(texture) >= 0 : &texture == first.texture.get();
    return texture.m_page == page;
}

unsigned Device::prepare(Texture& texture, bool mayPack) {
    if (texture.m_page >= 0) {
        if (!texture.m_filterStale || texture.m_smooth == m_atlas.isSmooth(texture.m_page)) {
            texture.m_filterStale = false;
            return m_atlas.handleOf(texture.m_page);
        }
        takeOutOfAtlas(texture);
    } else if (mayPack && goesToAtlas(texture)) {
        texture.unpack();
        Image premultiplied = texture.m_pending;
        premultiplied.premultiply();
        if (const std::optional<Atlas::Place> place = m_atlas.add(premultiplied, texture.m_smooth)) {
            texture.m_opaque = isOpaque(texture.m_pending);
            texture.m_pending = {};
            texture.m_page = place->page;
            texture.m_placedAt = place->origin;
            texture.m_filterStale = false;
            return m_atlas.handleOf(place->page);
        }
    }
    bindTexture(texture);
    return texture.m_handle;
}

// Copied out of its page into a texture of its own, through a framebuffer that shows the page.
void Device::takeOutOfAtlas(Texture& texture) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_atlas.handleOf(texture.m_page), 0);
    glGenTextures(1, &texture.m_handle);
    glBindTexture(GL_TEXTURE_2D, texture.m_handle);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.m_width, texture.m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLint>(texture.m_placedAt.x),
                        static_cast<GLint>(texture.m_placedAt.y), texture.m_width, texture.m_height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    texture.m_filterStale = true;
    glDeleteFramebuffers(1, &framebuffer);
    m_atlas.remove({texture.m_page, texture.m_placedAt}, texture.m_width);
    texture.m_page = -1;
    if (m_surfaces.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        applySurface();
    }
}

void Device::bindTexture(Texture& texture, bool inWindowOrder, bool withoutPixels) {
    const bool isNew = texture.m_handle == 0;
    if (isNew) glGenTextures(1, &texture.m_handle);
    glBindTexture(GL_TEXTURE_2D, texture.m_handle);
    if (isNew) {
        const GLenum format = inWindowOrder ? GL_BGRA_EXT : GL_RGBA;
        if (withoutPixels && texture.m_packed.empty()) {
            texture.m_pending = {};
            texture.m_opaque = false;
            glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), texture.m_width, texture.m_height, 0, format,
                         GL_UNSIGNED_BYTE, nullptr);
        } else {
            texture.unpack();
            Image image = std::exchange(texture.m_pending, {});
            texture.m_opaque = isOpaque(image);
            // Which changes nothing in an opaque one, such as a map piece, where it would be most of the upload.
            if (!texture.m_opaque) image.premultiply();
            if (inWindowOrder) {
                const std::span<uint8_t> bytes = image.bytes();
                for (size_t red = 0; red + 2 < bytes.size(); red += 4) std::swap(bytes[red], bytes[red + 2]);
            }
            glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), image.width(), image.height(), 0, format,
                         GL_UNSIGNED_BYTE, image.bytes().data());
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    if (std::exchange(texture.m_filterStale, false)) {
        const GLint filter = texture.m_smooth ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }
}

Image Device::read(Texture& texture) {
    Image image(texture.m_width, texture.m_height);
    beginPass({.size = texture.getSize(), .target = &texture});
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.bytes().data());
    endPass();
    return image;
}

Image Device::readScreen() {
    flush();
    const Size pixels = Window::instance().drawableSize();
    Image bottomUp(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, bottomUp.width(), bottomUp.height(), GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.bytes().data());
    if (!m_surfaces.empty()) applySurface();
    Image image(bottomUp.width(), bottomUp.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, bottomUp.pixel(x, image.height() - 1 - y));
    }
    image.makeOpaque();
    return image;
}

void Device::destroy(Texture& texture) {
    if (texture.m_page >= 0) m_atlas.remove({texture.m_page, texture.m_placedAt}, texture.m_width);
    if (texture.m_handle) glDeleteTextures(1, &texture.m_handle);
}

}  // namespace engine
