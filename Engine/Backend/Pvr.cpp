/*
 * Turns a packed PVR picture into an Image, or gives nothing when it cannot read the input. The
 * container is inflated first, the matching header then tells where the pixels start and how many
 * bytes each takes, and the sizes are checked against the inflated bytes before a pixel is copied.
 * Headers are copied whole into the structs, so the order and size of their fields must follow the
 * file format.
 */
#include "Engine/Backend/Pvr.h"

#include <arpa/inet.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

// Its numbers are big-endian; those of the PVR headers are little-endian.
struct CczHeader {
    char signature[4];
    uint16_t compression;  // 0 is zlib
    uint16_t version;
    uint32_t reserved;
    uint32_t unpackedSize;
};

struct Pvr2Header {
    uint32_t headerSize, height, width, mipmaps;
    uint8_t format;
    uint8_t flags[3];
    uint32_t dataSize, bitsPerPixel, masks[4];
    char signature[4];
    uint32_t surfaces;
};

struct Pvr3Header {
    char signature[4];
    uint32_t flags;
    char channels[4];
    char channelBits[4];
    uint32_t colorSpace, channelType, height, width, depth, surfaces, faces, mipmaps, metadataSize;
};

constexpr uint8_t kPvr2Rgba4444 = 0x10;
constexpr uint8_t kPvr2Rgba8888 = 0x12;
constexpr uint32_t kPvr3Premultiplied = 2;
// Four bytes for each pixel of the largest image; the fifth leaves room for headers and for what
// follows the pixels.
constexpr size_t kMaxUnpackedSize = size_t{5} * Image::kMaxSide * Image::kMaxSide;
// Deflate packs no tighter than about 1032 to 1: 100 packed bytes cannot hold more than 103200,
// and a header claiming more is refused before the memory is taken.
constexpr size_t kBestZlibRatio = 1032;

struct Pixels {
    size_t start;
    uint32_t width, height;
    size_t bytesEach;
    bool premultiplied;
};

template <class Header>
std::optional<Header> headerOf(std::string_view bytes) {
    if (bytes.size() < sizeof(Header)) return std::nullopt;
    Header header;
    std::memcpy(&header, bytes.data(), sizeof header);
    return header;
}

std::string_view textOf(const char (&field)[4]) {
    return {field, sizeof field};
}

// Empty when damaged.
std::string unpack(std::string_view bytes) {
    const auto header = headerOf<CczHeader>(bytes);
    if (!header || header->compression != 0) return {};
    bytes.remove_prefix(sizeof(CczHeader));

    uLongf size = ntohl(header->unpackedSize);
    if (size > std::min(kMaxUnpackedSize, bytes.size() * kBestZlibRatio)) return {};
    std::string unpacked(size, '\0');
    // `size` goes in as the room available and comes out as the bytes written. A failure leaves an
    // empty string, in which locatePixels finds no header.
    const int result = uncompress(reinterpret_cast<Bytef*>(unpacked.data()), &size,
                                  reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    unpacked.resize(result == Z_OK ? size : 0);
    return unpacked;
}

std::optional<Pixels> locatePixels(std::string_view pvr) {
    if (const auto v3 = headerOf<Pvr3Header>(pvr); v3 && textOf(v3->signature) == "PVR\3") {
        const bool wide = textOf(v3->channelBits) == "\x08\x08\x08\x08";
        if (textOf(v3->channels) != "rgba" || (!wide && textOf(v3->channelBits) != "\4\4\4\4")) return std::nullopt;
        return Pixels{sizeof *v3 + v3->metadataSize, v3->width, v3->height, wide ? 4u : 2u,
                      (v3->flags & kPvr3Premultiplied) != 0};
    }
    const auto v2 = headerOf<Pvr2Header>(pvr);
    if (!v2 || textOf(v2->signature) != "PVR!") return std::nullopt;
    if (v2->format != kPvr2Rgba8888 && v2->format != kPvr2Rgba4444) return std::nullopt;
    return Pixels{sizeof *v2, v2->width, v2->height, v2->format == kPvr2Rgba8888 ? 4u : 2u, false};
}

void widen4444(std::string_view source, std::span<uint8_t> target) {
    constexpr int kNibbleToByte = 17;
    for (size_t i = 0; i < target.size(); ++i) {
        // A pixel is a little-endian word with red in its top four bits.
        const auto pair = static_cast<uint8_t>(source[(i / 2) ^ 1]);
        // The bytes 0x34 0x12 are the word 0x1234: `^ 1` reads 0x12 first, giving red 1 and green
        // 2, then 0x34, giving blue 3 and alpha 4. Times 17 they become 17, 34, 51 and 68, and 15
        // becomes 255.
        target[i] = static_cast<uint8_t>((i % 2 == 0 ? pair >> 4 : pair & 0xF) * kNibbleToByte);
    }
}

}  // namespace

std::optional<Image> decodeCczPvr(std::string_view bytes) {
    const std::string pvr = unpack(bytes);
    const auto pixels = locatePixels(pvr);
    if (!pixels || std::min(pixels->width, pixels->height) == 0) return std::nullopt;
    if (std::max(pixels->width, pixels->height) > Image::kMaxSide) return std::nullopt;
    // The sides are bounded by now, and `bytesEach` comes first so that the product is worked out
    // in size_t, not in 32 bits.
    if (pixels->start + pixels->bytesEach * pixels->width * pixels->height > pvr.size()) return std::nullopt;

    Image image(static_cast<int>(pixels->width), static_cast<int>(pixels->height));
    const std::string_view source = std::string_view(pvr).substr(pixels->start);
    if (pixels->bytesEach == 4) {
        std::memcpy(image.bytes().data(), source.data(), image.bytes().size());
    } else {
        widen4444(source, image.bytes());
    }
    if (pixels->premultiplied) image.unpremultiply();
    return image;
}

}  // namespace engine
