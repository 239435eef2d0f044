/*
 * Writes the entries through libzip to a scratch file, reads its bytes back and deletes it.
 */
#include "Support/Archive.h"

#include <zip.h>

#include "Support/Paths.h"

std::string ZipOf(const std::vector<std::pair<std::string, std::string>>& entries) {
    const std::filesystem::path path = ScratchDir() / "archive-in-making.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, content] : entries) {
        const zip_int64_t index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    }
    // The contents are read only here, not copied before, so `entries` must live until this call.
    zip_close(archive);
    std::string bytes = ReadFile(path);
    std::filesystem::remove(path);
    return bytes;
}
