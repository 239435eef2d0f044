#include "Engine/Backend/Device.h"

#include <GLES2/gl2.h>

#include "Engine/Backend/FillCounter.h"
#include "Engine/Backend/Window.h"
#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/TextureCache.h"

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kUv, kColor };

constexpr std::array<GLushort, 6> kQuadTriangles{0, 1, 2, 0, 2, 3};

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
    if (!isUploaded(texture)) bindTexture(texture);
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
}

void Device::beginPass(const Renderer::Pass& pass) {
    flush();
    Surface& surface = m_surfaces.emplace_back(Surface{.size = pass.size});
    if (pass.target) {
        attachTarget(surface, *pass.target);
    } else {
        surface.pixels = Window::instance().drawableSize();
    }
    applySurface();
    if (pass.clear) {
        const Color4 color = pass.clear->premultiplied();
        glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void Device::attachTarget(Surface& surface, Texture& target) {
    surface.pixels = target.getSize();
    bindTexture(target);
    target.m_opaque = false;  // what is drawn into it may leave holes
    target.m_outline.clear();
    target.m_drawnInto = true;
    glGenRenderbuffers(1, &surface.stencilBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, surface.stencilBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, target.m_width, target.m_height);
    glGenFramebuffers(1, &surface.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.m_handle, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, surface.stencilBuffer);
}

void Device::endPass() {
    flush();
    if (const Surface& surface = m_surfaces.back(); surface.framebuffer) {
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
    setStencil(stencil);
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
    const Shader& shader = m_material.shader ? *m_material.shader : *m_standardShader;
    useShader(shader);
    bindTexture(*m_batchTexture);
    applyBlend(shader);
    if (FillCounter::instance().counting) countFill();
    glBufferData(GL_ARRAY_BUFFER, m_quadCount * sizeof(Quad), m_quads.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_quadCount * kQuadTriangles.size()), GL_UNSIGNED_SHORT, nullptr);
    m_quadCount = 0;
    m_batchTexture.reset();
}

void Device::countFill() const {
    const Surface& surface = m_surfaces.back();
    std::string name = m_batchTexture.get() == m_white.get() ? "(plain colour)"
                       : m_batchTexture->m_drawnInto        ? "(drawn into)"
                                                            : TextureCache::instance().nameOf(m_batchTexture.get());
    FillCounter::instance().count(name.empty() ? "(made in code)" : name, std::span(m_quads).first(m_quadCount),
                                  surface.scissor.value_or(Rect(Point(), surface.size)),
                                  {surface.pixels.width / surface.size.width, surface.pixels.height / surface.size.height},
                                  m_blending);
}

// Blending an opaque picture in the standard way only reproduces it, so such a batch skips reading what lies
// beneath, which is most of the cost of filling pixels without a graphics card.
void Device::applyBlend(const Shader& shader) {
    const BlendFunc blend = effectiveBlend(m_material.blend);
    const bool covers =
        &shader == m_standardShader && m_batchTexture->m_opaque &&
        (blend == kNormalBlend || blend == BlendFunc{BlendFunc::kSourceAlpha, BlendFunc::kOneMinusSourceAlpha}) &&
        std::all_of(m_quads.begin(), m_quads.begin() + static_cast<ptrdiff_t>(m_quadCount), [](const Quad& quad) {
            return std::ranges::all_of(quad, [](const Vertex& corner) { return corner.color.a == 255; });
        });
    if (covers == m_blending) {
        m_blending = !covers;
        setEnabled(GL_BLEND, m_blending);
    }
    if (m_blending) glBlendFunc(blend.source, blend.destination);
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

void Device::bindTexture(Texture& texture) {
    const bool isNew = texture.m_handle == 0;
    if (isNew) glGenTextures(1, &texture.m_handle);
    glBindTexture(GL_TEXTURE_2D, texture.m_handle);
    if (isNew) {
        Image image = std::exchange(texture.m_pending, {});
        texture.m_opaque = isOpaque(image);
        image.premultiply();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.bytes().data());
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

void Device::destroy(Texture& texture) {
    glDeleteTextures(1, &texture.m_handle);
}

}  // namespace engine
