#pragma once
// A page's text as UTF-8 for the parser, each offset traced back to the
// page's own bytes, and new text put into the page's encoding. A UTF-8 page
// is not copied; a single-byte or UTF-16 page is traced character by
// character; a multi-byte legacy page (Shift_JIS, EUC-KR, GBK, ...) is
// traced exactly at every ASCII byte a tag is made of, and its runs of
// other characters as wholes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class PageText {
   public:
    // The page as UTF-8; it points into the page itself when that was UTF-8.
    std::string_view Utf8() const { return m_utf8; }
    // Where the character at utf8Offset begins in the page; an offset inside
    // a run traced as a whole gives the run's start, one past the end the
    // page's end.
    std::size_t PageOffset(std::size_t utf8Offset) const;

   private:
    friend class PageCodec;
    struct Checkpoint {
        std::uint32_t utf8;
        std::uint32_t page;
        std::uint32_t run;
    };
    struct Unit {
        std::size_t pageLength;
        std::size_t utf8Length;
    };
    Unit UnitAt(std::size_t page, std::uint32_t& run) const;

    enum class Kind { identity, singleByte, utf16le, utf16be, multiByte } m_kind = Kind::identity;
    std::string_view m_page;
    std::size_t m_start = 0;  // past the byte-order mark
    std::string m_owned;
    std::string_view m_utf8;
    std::array<std::uint8_t, 256> m_utf8Lengths{};
    std::vector<Checkpoint> m_checkpoints;
    // How long in UTF-8 each multi-byte run is, in the page's order.
    std::vector<std::uint32_t> m_runLengths;
};

class PageCodec {
   public:
    // None, with why in a sentence, for an encoding this system cannot
    // both read and write.
    static std::optional<PageCodec> For(const std::string& encoding, std::string* why);

    const std::string& Name() const { return m_name; }
    // The page, less its byte-order mark, as UTF-8. The page must outlive
    // the result and be under 1 GiB.
    PageText Decode(std::string_view page, std::size_t byteOrderMark) const;
    // UTF-8 text in the page's encoding; a character it cannot hold becomes
    // a numeric character reference, &#NNNN;.
    std::string Encode(std::string_view utf8) const;

   private:
    enum class Kind { utf8, singleByte, utf16le, utf16be, multiByte };
    void DecodeSingleByte(PageText& text) const;
    void DecodeUtf16(PageText& text) const;
    void DecodeMultiByte(PageText& text) const;
    void EncodeCharacter(char32_t c, std::string& out) const;

    Kind m_kind = Kind::utf8;
    std::string m_name;
    // Qt's (ICU's) names for a multi-byte encoding's decoder and encoder.
    std::string m_decoderName;
    std::string m_encoderName;
    std::array<char32_t, 256> m_characters{};
    std::unordered_map<char32_t, std::uint8_t> m_bytes;
};
