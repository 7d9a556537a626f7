#pragma once
// The texts of a hotspot record: 128-byte fields holding at most 127 bytes
// and the zero that ends them. Reading never goes past the field, zero or
// not; writing cuts at a character boundary so that the text still ends.
// Texts are written as UTF-8; files of the classic programs hold
// Windows-1252, so a text that is not UTF-8 is read as that.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

constexpr std::size_t kRecordTextField = 128;
constexpr std::size_t kRecordTextMax = kRecordTextField - 1;
// Both editors' records start with the same two fields: the picture's name,
// then the link text.
constexpr unsigned kPictureNameOffset = 0;
constexpr unsigned kLinkTextOffset = kRecordTextField;

// The field's text as UTF-8. A field without its zero, as others may write
// it, reads as one with its zero at the end: its first 127 bytes.
std::string ReadRecordText(const std::uint8_t* field);
// Stored text bytes as UTF-8: as they are when they are UTF-8, else each
// byte as Windows-1252, the five bytes it leaves undefined as U+FFFD.
std::string DecodeRecordText(std::string_view bytes);
void WriteRecordText(std::uint8_t* field, const std::string& text);
// The text as a field can hold it: at most 127 bytes, whole UTF-8 characters.
std::string CutToRecordText(const std::string& text);
