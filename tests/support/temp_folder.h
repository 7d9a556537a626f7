#pragma once
// A folder of its own for a test, made the current folder while it lives:
// the programs read their files by fixed names from the current folder.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class TempFolder {
   public:
    // Made new by mkdtemp, never one that exists: a test killed before it
    // cleaned up leaves its folder, and a later process may have its number.
    TempFolder() : m_old(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "suite_test_XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::filesystem::filesystem_error("mkdtemp", std::error_code(errno, std::generic_category()));
        m_path = pattern;
        std::filesystem::current_path(m_path);
    }
    ~TempFolder() {
        std::filesystem::current_path(m_old);
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

    template <class Bytes>
    void Write(const std::string& name, const Bytes& bytes) const {
        std::ofstream(m_path / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void WriteText(const std::string& name, const std::string& text) const { Write(name, text); }
    void Remove(const std::string& name) const { std::filesystem::remove(m_path / name); }

   private:
    std::filesystem::path m_old;
    std::filesystem::path m_path;
};
