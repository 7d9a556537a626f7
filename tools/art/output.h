#pragma once
// Writing outputs only when their bytes change, so a rebuild recompiles nothing.
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

// Throws std::runtime_error naming the path when the file cannot be written.
void WriteIfChanged(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
void WriteIfChanged(const std::filesystem::path& path, std::string_view text);
