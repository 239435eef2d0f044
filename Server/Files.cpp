/*
 * Reads and replaces whole files as raw bytes, throwing when one cannot be opened or written.
 */
#include "Server/Files.h"

#include <fstream>
#include <stdexcept>

namespace server {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

void replaceFile(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    std::ofstream file(temporary, std::ios::binary);
    file << bytes;
    file.close();
    // Closing flushes the last bytes, so the check follows it. A failed write throws before the
    // rename, leaving the old file in place.
    if (!file) throw std::runtime_error("cannot write " + temporary.string());
    std::filesystem::rename(temporary, path);
}

}  // namespace server
