/*
 * Turns encoded pictures into a plain RGBA byte buffer and back, with SDL_image doing the PNG and
 * JPEG work. `decode` picks a decoder by the leading bytes, and both decoding and encoding go
 * through `view`, an SDL surface laid over the image's own buffer, so that SDL converts straight
 * into or out of it. `load` and `save` add file access around that. Pixel access and the alpha
 * conversions work on the buffer directly, four bytes a pixel with alpha last.
 */
#include "Engine/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "Engine/Backend/Pvr.h"
#include "Engine/FileUtils.h"
#include "Engine/Log.h"

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kJpegQuality = 90;
constexpr std::string_view kPngSignature = "\x89PNG";
constexpr std::string_view kJpegSignature = "\xFF\xD8\xFF";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

// A surface over the image's own pixels.
Surface view(const Image& image) {
    // The surface neither copies nor owns the pixels, so the image must outlive it and keep its
    // buffer. The const_cast is there because SDL takes a mutable pointer; `decodeAs` and the
    // filling constructor do write through it.
    return own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.bytes().data()), image.width(),
                                                  image.height(), kBytesPerPixel * 8, image.width() * kBytesPerPixel,
                                                  SDL_PIXELFORMAT_RGBA32));
}

std::optional<Image> decodeAs(const char* type, std::string_view bytes) {
    const Surface decoded =
        own(IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE, type));
    // The size is refused here because the Image constructor would silently clamp it, and the
    // picture would be cut off.
    if (!decoded || std::max(decoded->w, decoded->h) > Image::kMaxSide) return std::nullopt;

    Image image(decoded->w, decoded->h);
    // With blending on, the blit would mix the colours with the empty target by their alpha;
    // without it the four channels are copied as they are, converted to RGBA.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, view(image).get(), nullptr) != 0) return std::nullopt;
    return image;
}

// Empty when encoding fails.
std::string encode(const Image& image, bool asJpeg) {
    std::string bytes;
    SDL_RWops sink{};
    // SDL's callbacks are plain function pointers and cannot capture, so the string travels in the
    // stream's user data.
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // Bytes are only ever appended, so a seek moves nothing and answers with the length so far.
    sink.seek = [](SDL_RWops* self, Sint64, int) {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    const Surface surface = view(image);
    // The sink lives on the stack and has no close function, so SDL_FALSE must keep the encoder
    // from closing it.
    const int result = asJpeg ? IMG_SaveJPG_RW(surface.get(), &sink, SDL_FALSE, kJpegQuality)
                              : IMG_SavePNG_RW(surface.get(), &sink, SDL_FALSE);
    return result == 0 ? bytes : std::string();
}

}  // namespace

Image::Image(int width, int height, Color4 fill)
    : m_width(std::clamp(width, 0, kMaxSide)),
      m_height(std::clamp(height, 0, kMaxSide)),
      m_bytes(static_cast<size_t>(m_width) * m_height * kBytesPerPixel) {
    // The vector starts zeroed, so a default colour needs no fill. When one side is 0 the buffer
    // is empty, though the other side keeps its value.
    if (fill == Color4() || isEmpty()) return;
    const Surface surface = view(*this);
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, fill.r, fill.g, fill.b, fill.a));
}

std::optional<Image> Image::decode(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature)) return decodeAs("PNG", bytes);
    if (bytes.starts_with(kJpegSignature)) return decodeAs("JPG", bytes);
    if (bytes.starts_with(kCczSignature)) return decodeCczPvr(bytes);
    return std::nullopt;
}

std::optional<std::pair<int, int>> Image::measure(std::string_view bytes) {
    // The signature's eight bytes, then the header chunk: its length, its name, and the width and height, big-endian.
    // A file cut short lacks the closing chunk, which the last twelve bytes hold.
    constexpr size_t kWidthAt = 16;
    // The length is given because the literal begins with zero bytes, where a length taken by
    // strlen would stop.
    constexpr std::string_view kEnd("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
    // The size test stands before `substr`, which throws when its start lies past the end.
    if (!bytes.starts_with(kPngSignature) || bytes.size() < kWidthAt + 8 || bytes.substr(12, 4) != "IHDR" ||
        !bytes.ends_with(kEnd)) {
        return std::nullopt;
    }
    const auto bigEndian = [&](size_t at) {
        uint32_t value = 0;
        // Bytes 00 00 01 2C give 1 * 256 + 44 = 300. The cast keeps a byte above 127 from being
        // sign-extended and spilling into the higher bits.
        for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
        return value;
    };
    const uint32_t width = bigEndian(kWidthAt), height = bigEndian(kWidthAt + 4);
    // Checked while still unsigned, so a huge side cannot turn negative in the cast to int.
    if (std::min(width, height) == 0 || std::max<uint32_t>(width, height) > kMaxSide) return std::nullopt;
    return std::pair(static_cast<int>(width), static_cast<int>(height));
}

std::optional<Image> Image::load(const std::string& name) {
    auto image = decode(FileUtils::instance().read(name).value_or(""));
    if (!image) reportMissing("picture", name);
    return image;
}

bool Image::save(const std::string& path) const {
    if (isEmpty()) return false;
    const std::string bytes = encode(*this, path.ends_with(".jpg") || path.ends_with(".jpeg"));
    // A failed encoding stops here, before `saveFile` could replace an existing picture with an
    // empty file.
    return !bytes.empty() && saveFile(path, bytes);
}

Color4 Image::pixel(int x, int yFromTop) const {
    if (!contains(x, yFromTop)) return {};
    // In an image 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const uint8_t* channels = &m_bytes[(static_cast<size_t>(yFromTop) * m_width + x) * kBytesPerPixel];
    return {channels[0], channels[1], channels[2], channels[3]};
}

void Image::setPixel(int x, int yFromTop, Color4 color) {
    if (!contains(x, yFromTop)) return;
    // Relies on Color4 being laid out as the four bytes r, g, b, a.
    std::memcpy(&m_bytes[(static_cast<size_t>(yFromTop) * m_width + x) * kBytesPerPixel], &color, kBytesPerPixel);
}

void Image::premultiply() {
    // The name says ARGB, but all that matters is that alpha is each pixel's last byte.
    constexpr Uint32 kAlphaLast = SDL_PIXELFORMAT_ARGB8888;
    const int pitch = m_width * kBytesPerPixel;
    SDL_PremultiplyAlpha(m_width, m_height, kAlphaLast, m_bytes.data(), pitch, kAlphaLast, m_bytes.data(), pitch);
}

void Image::unpremultiply() {
    for (uint8_t *pixel = m_bytes.data(), *end = pixel + m_bytes.size(); pixel != end; pixel += kBytesPerPixel) {
        const uint8_t alpha = pixel[3];
        // Alpha 0 would divide by zero, and its colour cannot be recovered; full alpha changes
        // nothing.
        if (alpha == 0 || alpha == kOpaque) continue;
        // With 255 as full, a channel of 64 at alpha 128 becomes 64 * 255 / 128 = 127. A channel
        // above its alpha, such as 200, would give 398 and wrap in a byte, hence the cap.
        for (uint8_t& channel : std::span(pixel, 3)) channel = std::min<int>(kOpaque, channel * kOpaque / alpha);
    }
}

void Image::makeOpaque() {
    for (uint8_t *pixel = m_bytes.data(), *end = pixel + m_bytes.size(); pixel != end; pixel += kBytesPerPixel) {
        // Only alpha changes: colours hidden by transparency show as they are stored.
        pixel[3] = kOpaque;
    }
}

}  // namespace engine
