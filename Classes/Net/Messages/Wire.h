// What every message is made of, and the checked way to read one. Shared by the game and the server.
//
// A message is a packed structure that opens with `head` and names its id as `kId`. A receiver never sees the
// socket's bytes, only a zero-padded copy (MessageBuffer), so any field may be read whatever length arrived.
// Counted arrays are read through Received(), texts through FixedText.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

static_assert(std::endian::native == std::endian::little, "messages are little-endian structures");

constexpr size_t kMaxMessageSize = 1024;

// Opens every message that the server sends; its data start at byte 4.
struct [[gnu::packed]] AnswerHead {
    uint16_t length;
    uint16_t id;
};

// Opens every message that the client sends.
struct [[gnu::packed]] MsgHead {
    uint16_t length;
    uint16_t id;
    uint32_t sequence;
};

// Length and id are never enciphered.
constexpr size_t kPlainPrefixSize = sizeof(AnswerHead);

// The longest start of `text` that has at most `maxBytes` bytes and splits no UTF-8 character.
constexpr std::string_view CutUtf8(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    while (maxBytes > 0 && (static_cast<unsigned char>(text[maxBytes]) & 0xC0) == 0x80) --maxBytes;
    return text.substr(0, maxBytes);
}

// A zero-padded text field of `Width` bytes. A full field has no terminator, so there is no `const char*` view.
template <size_t Width, size_t Capacity = Width>
class [[gnu::packed]] FixedText {
public:
    FixedText() = default;

    template <std::convertible_to<std::string_view> Text>
    FixedText(const Text& text) : m_bytes{} {
        std::ranges::copy(CutUtf8(text, Capacity), m_bytes);
    }

    std::string_view view() const { return {m_bytes, std::find(m_bytes, m_bytes + Width, '\0')}; }
    std::string str() const { return std::string(view()); }

private:
    char m_bytes[Width];
};

// A text field whose last byte stays 0.
template <size_t Width>
using TerminatedText = FixedText<Width, Width - 1>;

// The element type for arrays of numbers: `Packed<uint32_t> heroIds[6]`. A reference to a plain `uint32_t[6]`
// inside a packed structure would be misaligned or, with GCC, silently bound to a temporary copy.
template <class Number>
struct [[gnu::packed]] Packed {
    Number value;

    Packed() = default;
    constexpr Packed(Number number) : value(number) {}
    constexpr operator Number() const { return value; }
};

template <class T>
concept WireMessage = std::is_trivially_copyable_v<T> && alignof(T) == 1 && sizeof(T) <= kMaxMessageSize &&
                      requires(T msg) { msg.head.length + msg.head.id + T::kId; };

// `msg` with its full length and its id in the head.
template <WireMessage T>
T Stamped(T msg = {}, uint16_t id = T::kId) {
    msg.head.length = sizeof(T);
    msg.head.id = id;
    return msg;
}

// The bytes of a message, as many as its head counts.
template <WireMessage T>
std::span<const uint8_t> BytesOf(const T& msg) {
    return {reinterpret_cast<const uint8_t*>(&msg), std::min<size_t>(msg.head.length, sizeof(T))};
}

// The first `count` entries of an array in `msg`, cut to the array and to the entries that arrived whole.
template <WireMessage T, class Entry, size_t Size>
std::span<const Entry> Received(const T& msg, const Entry (&entries)[Size], int64_t count = Size) {
    static_assert(alignof(Entry) == 1, "entries are packed structures, bytes or Packed<> numbers");
    const int64_t offset = reinterpret_cast<const char*>(entries) - reinterpret_cast<const char*>(&msg);
    const int64_t arrived = (msg.head.length - offset) / static_cast<int64_t>(sizeof(Entry));
    return {entries, static_cast<size_t>(std::clamp<int64_t>(std::min(count, arrived), 0, Size))};
}

// Copies as many of `values` as fit into an array of a message and answers how many that were.
template <class Entry, size_t Size, class Values>
uint8_t FillEntries(Entry (&entries)[Size], const Values& values) {
    static_assert(alignof(Entry) == 1, "entries are packed structures, bytes or Packed<> numbers");
    static_assert(Size <= UINT8_MAX);
    uint8_t count = 0;
    for (const auto& value : values) {
        if (count == Size) break;
        entries[count++] = static_cast<Entry>(value);
    }
    return count;
}

// One message of any kind, followed by zeros up to the largest size.
class MessageBuffer {
public:
    MessageBuffer() = default;

    // Takes the length from `bytes`, not from the head in them.
    explicit MessageBuffer(std::span<const uint8_t> bytes) {
        const auto length = static_cast<uint16_t>(std::min(bytes.size(), kMaxMessageSize));
        std::copy_n(bytes.begin(), length, m_bytes.begin());
        std::memcpy(m_bytes.data(), &length, sizeof length);
    }

    uint16_t length() const { return head().length; }
    uint16_t id() const { return head().id; }
    std::span<const uint8_t> bytes() const { return std::span(m_bytes).first(length()); }

    // Everything after length and id: the part that the link cipher covers.
    std::span<uint8_t> body() {
        return std::span(m_bytes).first(std::max<size_t>(length(), kPlainPrefixSize)).subspan(kPlainPrefixSize);
    }

    template <WireMessage T>
    const T& as() const {
        return *reinterpret_cast<const T*>(m_bytes.data());
    }

private:
    AnswerHead head() const {
        AnswerHead result;
        std::memcpy(&result, m_bytes.data(), sizeof result);
        return result;
    }

    std::array<uint8_t, kMaxMessageSize> m_bytes{};
};

enum class FrameState { Incomplete, Complete, Corrupt };

struct StreamFrame {
    FrameState state;
    size_t length;  // of a complete frame
};

// Looks at the message at the front of a received byte stream.
inline StreamFrame PeekFrame(std::span<const uint8_t> stream) {
    if (stream.size() < sizeof(AnswerHead)) return {FrameState::Incomplete, 0};
    const size_t length = stream[0] + size_t{stream[1]} * 256;
    if (length < sizeof(AnswerHead) || length > kMaxMessageSize) return {FrameState::Corrupt, 0};
    if (stream.size() < length) return {FrameState::Incomplete, 0};
    return {FrameState::Complete, length};
}
