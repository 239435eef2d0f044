// The node manager's readers of binary node files, which are little-endian.
#include <algorithm>
#include <cstring>

#include "App/Format.h"
#include "App/Tinyxml_loader.h"
#include "Scene/Nodes/Facing.h"
#include "Scene/Nodes/NodeManager.h"

namespace {

constexpr float kMillisecondsPerSecond = 1000;
// In the type field of a data file this leaves the type to the statuses.
constexpr int16_t kTypeNotGiven = -1;
constexpr size_t kBlendBytes = 8;
constexpr size_t kAttackPointBytes = 4;
constexpr size_t kShortestHoldsBytes = 3;

// Reading past the end, or a negative count, gives zeros and marks the file as damaged.
class FileCursor {
public:
    // The cursor only views the bytes, so their owner must outlive it.
    explicit FileCursor(std::string_view bytes) : m_rest(bytes) {}

    bool isSound() const { return m_sound; }
    bool holds(size_t bytes) const { return m_rest.size() >= bytes; }

    // Failure is lasting: asking for 4 bytes when 3 are left drops those 3, and later reads give
    // zeros. Callers can therefore read a whole record and check isSound once. Taking 0 bytes is
    // no failure.
    std::string_view take(size_t bytes) {
        m_sound = m_sound && holds(bytes);
        const std::string_view taken = m_sound ? m_rest.substr(0, bytes) : std::string_view();
        m_rest.remove_prefix(m_sound ? bytes : m_rest.size());
        return taken;
    }

    template <class T>
    T read() {
        T value{};
        // Copied rather than cast, because a value may start at an address that is not aligned for
        // its type.
        if (const std::string_view bytes = take(sizeof(T)); !bytes.empty())
            std::memcpy(&value, bytes.data(), sizeof(T));
        return value;
    }

    int16_t count() {
        const auto value = read<int16_t>();
        m_sound = m_sound && value >= 0;
        return m_sound ? value : 0;
    }

    std::vector<FrameOffset> offsets(int count) {
        std::vector<FrameOffset> result;
        // Braces evaluate from left to right, so x is read before y. A plain function call would
        // not promise that order.
        for (int i = 0; i < count && m_sound; ++i) result.push_back({read<int16_t>(), read<int16_t>()});
        return result;
    }

private:
    std::string_view m_rest;
    bool m_sound = true;
};

// `read` changes the description only once it knows that the file is sound.
void readBinaryFile(NodeInfo& info, void (*read)(NodeInfo&, FileCursor&)) {
    // The flag is set before reading, so a damaged file is reported once and not read again for
    // later nodes. A file that cannot be loaded counts as empty and fails at its first read.
    if (std::exchange(info.loaded, true)) return;
    const std::string path = "xml/node/" + info.fileName;
    const std::string bytes = Tinyxml_loader::LoadDataFromSBData(path).value_or("");
    FileCursor file(bytes);
    read(info, file);
    if (!file.isSound()) engine::reportMissing("node file", path);
}

// The id, the delay and the speed, with which the status records of both formats begin.
NodeStatus readStatusHead(FileCursor& file) {
    // Only the low byte of the id is kept: 258 becomes 2.
    NodeStatus status{.id = static_cast<uint8_t>(file.read<int16_t>())};
    status.timing.delay = file.read<int16_t>() / kMillisecondsPerSecond;
    status.timing.speed = file.read<int16_t>();
    return status;
}

void adopt(NodeInfo& info, std::vector<NodeStatus>& statuses) {
    // When two records share an id, the later one wins.
    for (NodeStatus& status : statuses) info.statuses[status.id] = std::move(status);
}

bool readBlend(NodeInfo& info, FileCursor& file) {
    // A file that ends here keeps its earlier blend values, which are -1 by default, and hasBlend
    // then says no.
    if (!file.holds(kBlendBytes)) return false;
    info.blendSrc = file.read<int32_t>();
    info.blendDest = file.read<int32_t>();
    return true;
}

void readRoleFile(NodeInfo& info, FileCursor& file) {
    const std::string folder(file.take(file.read<uint8_t>()));
    const auto roleValue = file.read<int16_t>();
    // Collected aside, so that a file damaged halfway leaves the description without half of its
    // statuses.
    std::vector<NodeStatus> statuses;
    for (int actions = file.read<uint8_t>(); actions > 0 && file.isSound(); --actions) {
        file.take(1);
        for (int direction = 0; direction < facing::kDrawnCount; ++direction) {
            NodeStatus& status = statuses.emplace_back(readStatusHead(file));
            status.frameCount = file.count();
            status.offsets = file.offsets(status.frameCount);
            // The doubled percent sign survives as a place for the frame number: folder "a" and id
            // 3 give "animation/a/3%d.png.pvr.ccz".
            status.picture = NodeManager::GetFileName(Format("animation/%s/%d%%d.png", folder, status.id).c_str());
        }
    }
    if (!file.isSound()) return;

    info.roleValue = roleValue;
    adopt(info, statuses);
    if (!readBlend(info, file)) return;
    const auto coordinate = [&] {
        // Scaling may leave the 16-bit range, so it is clamped: 30000 at scale 2 becomes 32767,
        // not a wrapped negative number.
        return static_cast<int16_t>(std::clamp<float>(file.read<int16_t>() * info.scale, INT16_MIN, INT16_MAX));
    };
    // Keys count up from 0 while a whole pair is left; up to three stray bytes at the end are
    // ignored.
    for (int key = 0; file.holds(kAttackPointBytes); ++key) info.attackPoints[key] = {coordinate(), coordinate()};
}

NodeStatus readDataStatus(int nodeId, FileCursor& file) {
    NodeStatus status = readStatusHead(file);
    // The angle and the height are read for all kinds, to keep the cursor in step, but only flyers
    // keep them.
    const auto angle = file.read<int16_t>();
    const auto jumpHeight = file.read<int16_t>();
    status.frameCount = file.count();
    status.kind = file.read<StatusKind>();
    file.take(1);
    if (status.kind == StatusKind::Flyer) {
        status.timing.startAngle = status.timing.deltaAngle = angle;
        status.timing.jumpHeight = jumpHeight;
    }
    status.picture = NodeManager::GetFileName(Format("animation/%d/%d_%%d.png", nodeId, status.id).c_str());
    return status;
}

// Each part is optional, and ends the tail when the file does not hold all of it.
void readDataTail(NodeInfo& info, FileCursor& file) {
    if (!readBlend(info, file) || !file.holds(kShortestHoldsBytes)) return;
    const auto holdValues = file.read<int8_t>();
    // The count is of single values, not of pairs: 4 needs 8 bytes and describes two holds.
    if (holdValues < 0 || !file.holds(holdValues * sizeof(int16_t))) return;
    for (int i = 0; i < holdValues; ++i) info.frameHolds.push_back(file.read<int16_t>());
    if (!file.holds(sizeof(int16_t))) return;
    info.turnAroundPause = file.read<int16_t>();
    info.vanishAtEnd = file.holds(1) && file.read<uint8_t>() == 1;
}

uint8_t readPaddedByte(FileCursor& file) {
    return static_cast<uint8_t>(file.read<uint16_t>());
}

void readDataFile(NodeInfo& info, FileCursor& file) {
    const uint8_t width = readPaddedByte(file);
    const uint8_t height = readPaddedByte(file);
    const auto type = file.read<int16_t>();
    const uint8_t road = readPaddedByte(file);
    std::vector<NodeStatus> statuses;
    for (int left = file.count(); left > 0 && file.isSound(); --left) statuses.push_back(readDataStatus(info.id, file));
    // The offsets of all statuses follow the last status record, hence the second loop. A
    // StaticAndAnimated status has one offset more than it has frames: 8 frames take 9.
    for (NodeStatus& status : statuses)
        status.offsets = file.offsets(status.frameCount + (status.kind == StatusKind::StaticAndAnimated ? 1 : 0));
    if (!file.isSound()) return;

    // This also zeroes the picture offsets, which is why GetNode_19 saves them before it reads a
    // data file.
    info.base = {};
    info.base.setFootprint(width, height, road);
    // Clamped because NodeType holds one byte: 263 would wrap to 7, a type that exists, but
    // becomes 31, which has no factory. With no type given, a single status lends its kind;
    // otherwise the type stays as it was.
    if (type != kTypeNotGiven)
        info.type = static_cast<NodeType>(std::clamp<int>(type, -1, kNodeTypeCount));
    else if (statuses.size() == 1)
        info.type = static_cast<NodeType>(statuses.front().kind);
    adopt(info, statuses);
    readDataTail(info, file);
}

}  // namespace

void NodeManager::InitNodeStatus_Role(NodeInfo* info) {
    readBinaryFile(*info, readRoleFile);
}

void NodeManager::InitNodeStatus_Data(NodeInfo* info) {
    readBinaryFile(*info, readDataFile);
}
