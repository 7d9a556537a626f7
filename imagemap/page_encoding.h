#pragma once
// Which encoding a web page is in, found as a browser finds it for a file
// with no server to say: a byte-order mark; else a <meta> naming a charset
// in the first 1024 bytes; else UTF-8 when the bytes are valid UTF-8; else
// windows-1252. Names and labels are the Encoding Standard's.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

enum class EncodingSource { byteOrderMark, meta, validUtf8, fallback };

struct PageEncoding {
    // The encoding's name: "UTF-8", "UTF-16LE", "windows-1252", "Shift_JIS"...
    std::string name = "UTF-8";
    // How many bytes of byte-order mark the page begins with.
    std::size_t byteOrderMark = 0;
    EncodingSource source = EncodingSource::validUtf8;
    friend bool operator==(const PageEncoding&, const PageEncoding&) = default;
};

// How far into a page the <meta> is looked for.
constexpr std::size_t kEncodingPrescanBytes = 1024;

// The encoding a label names ("latin1", " UTF8 ", "x-sjis"), in any case,
// blanks around it ignored; none for a label no browser knows.
std::optional<std::string> EncodingForLabel(std::string_view label);

// The encoding a <meta charset> or <meta http-equiv="Content-Type"
// content="...; charset=..."> names in the first 1024 bytes, read as the
// HTML standard's prescan reads them (comments skipped, attributes of other
// tags passed over); none when there is no such <meta>.
std::optional<std::string> PrescanForEncoding(std::string_view bytes);

PageEncoding SniffPageEncoding(std::string_view page);

bool IsValidUtf8(std::string_view bytes);
