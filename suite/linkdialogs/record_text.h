#pragma once
// The texts of a hotspot record: 128-byte fields holding at most 127 bytes
// and the zero that ends them. Reading never goes past the field, zero or
// not; writing cuts at a character boundary so that the text still ends.
#include <cstddef>
#include <cstdint>
#include <string>

constexpr std::size_t kRecordTextField = 128;
constexpr std::size_t kRecordTextMax = kRecordTextField - 1;

std::string ReadRecordText(const std::uint8_t* field);
// Whether the field holds the zero that ends its text; a field without one
// is damaged, though ReadRecordText still reads it cut.
bool RecordTextEnds(const std::uint8_t* field);
void WriteRecordText(std::uint8_t* field, const std::string& text);
// The text as a field can hold it: at most 127 bytes, whole UTF-8 characters.
std::string CutToRecordText(const std::string& text);
