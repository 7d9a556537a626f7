/*
 * Replaces a file only if its bytes differ from the ones given. The existing file is read and
 * compared first; on a difference the folder is made, and a temporary file is written beside the
 * target and renamed over it. Vectors go through the text overload.
 */
#include "tools/art/output.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace {

bool SameContent(const std::filesystem::path& path, std::string_view bytes) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened counts as different, so a write is tried.
    if (!in) return false;
    const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return old == bytes;
}

}  // namespace

void WriteIfChanged(const std::filesystem::path& path, std::string_view bytes) {
    if (SameContent(path, bytes)) return;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error)
        throw std::runtime_error("cannot create folder " + path.parent_path().string() + ": " +
                                 error.message());
    // Written aside and renamed, so a reader never sees half a file.
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes, so a full disk shows up in the check below, before the rename.
        out.close();
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, path, error);
    if (error) throw std::runtime_error("cannot write " + path.string() + ": " + error.message());
}

void WriteIfChanged(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    WriteIfChanged(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
