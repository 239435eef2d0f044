/*
 * Wraps a libzip archive, opened read-only, and hands out entries as whole strings. A ZipArchive
 * comes from open and owns the handle from then on; read finds an entry by name and has readToEnd
 * unpack it block by block. Failures come back as an empty optional.
 */
#include "Engine/Zip.h"

#include <zip.h>

#include <array>

#include "Engine/Log.h"

namespace engine {
namespace {

constexpr size_t kMaxEntryBytes = 256 << 20;

// The size that an entry states is not trusted; its checksum is tested when its end is reached.
std::optional<std::string> readToEnd(zip_file_t* file) {
    std::string bytes;
    std::array<char, 1 << 16> block;
    // The limit is tested between blocks, so the string can pass it by one block at most before
    // the entry is refused. An entry of exactly the limit still gets the further read that returns
    // 0 and succeeds.
    while (bytes.size() <= kMaxEntryBytes) {
        const zip_int64_t count = zip_fread(file, block.data(), block.size());
        if (count < 0) break;
        if (count == 0) return bytes;
        bytes.append(block.data(), static_cast<size_t>(count));
    }
    return std::nullopt;
}

}  // namespace

// zip_discard frees the handle without writing anything back to the file.
ZipArchive::ZipArchive(zip* archive, std::string path) : m_archive(archive, zip_discard), m_path(std::move(path)) {}

std::optional<ZipArchive> ZipArchive::open(const std::string& path) {
    if (zip* archive = zip_open(path.c_str(), ZIP_RDONLY, nullptr)) return ZipArchive(archive, path);
    log("Cannot read the archive " + path);
    return std::nullopt;
}

std::vector<std::string> ZipArchive::names() const {
    std::vector<std::string> names;
    const zip_int64_t count = zip_get_num_entries(m_archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        // A name that libzip cannot give is left out, so a position in the result need not be the
        // entry's index in the archive.
        if (const char* name = zip_get_name(m_archive.get(), index, 0)) names.emplace_back(name);
    }
    return names;
}

bool ZipArchive::contains(const std::string& name) const {
    return zip_name_locate(m_archive.get(), name.c_str(), 0) >= 0;
}

std::optional<std::string> ZipArchive::read(const std::string& name) const {
    // An absent entry is an ordinary answer and is not logged; one that is there but cannot be
    // read is.
    if (!contains(name)) return std::nullopt;
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(m_archive.get(), name.c_str(), 0),
                                                                 zip_fclose);
    std::optional<std::string> bytes = file ? readToEnd(file.get()) : std::nullopt;
    if (!bytes) log("Cannot read " + name + " from the archive " + m_path);
    return bytes;
}

}  // namespace engine
