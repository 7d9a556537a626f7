/*
 * Turns a page's bytes into UTF-8 for parsing, maps offsets in that UTF-8 back to the page, and
 * puts new text into the page's encoding. PageCodec::For settles the kind of encoding and its
 * tables; Decode then fills a PageText, whose checkpoints pair a UTF-8 offset with a page offset.
 * PageText::PageOffset starts at a checkpoint and walks on with UnitAt, which must cut the page
 * into the same units as the decoding loops did. Encode goes the other way, character by
 * character, and needs no earlier Decode.
 */
#include "page_codec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cstring>

#include "utf8.h"

namespace {

// A checkpoint about every this many page bytes: a lookup walks no further.
constexpr std::size_t kCheckpointStride = 64;
// Checkpoints hold 32-bit offsets. A byte of a single-byte page becomes at most three bytes of
// UTF-8, so a page under 1 GiB gives less than 3 GiB, which still fits below 4 GiB.
constexpr std::size_t kMostDecodedBytes = std::size_t{1} << 30;

struct MultiByte {
    const char* name;
    const char* decoder;
    const char* encoder;
};
// A browser decodes GBK as gb18030 and Big5 with the Hong Kong additions.
constexpr MultiByte kMultiByte[] = {
    {"Shift_JIS", "windows-31j", "windows-31j"}, {"EUC-JP", "EUC-JP", "EUC-JP"},
    {"EUC-KR", "windows-949", "windows-949"},    {"GBK", "gb18030", "windows-936"},
    {"gb18030", "gb18030", "gb18030"},           {"Big5", "big5-hkscs", "Big5"}};

// The match is exact and case-sensitive: "KOI8-R" is found, "koi8-r" is not. Apart from UTF-8 and
// UTF-16, a name in neither table is refused even when Qt could decode it.
constexpr const char* kSingleByte[] = {
    "IBM866",       "ISO-8859-2",   "ISO-8859-3",   "ISO-8859-4",    "ISO-8859-5",   "ISO-8859-6",
    "ISO-8859-7",   "ISO-8859-8",   "ISO-8859-8-I", "ISO-8859-10",   "ISO-8859-13",  "ISO-8859-14",
    "ISO-8859-15",  "ISO-8859-16",  "KOI8-R",       "KOI8-U",        "macintosh",    "windows-874",
    "windows-1250", "windows-1251", "windows-1252", "windows-1253",  "windows-1254", "windows-1255",
    "windows-1256", "windows-1257", "windows-1258", "x-mac-cyrillic"};

// In a multi-byte encoding no byte of a character but the first is below
// 0x40 other than a digit (gb18030's four-byte forms use digits), so these
// always stand for themselves: blanks, quotes, '<', '=', '>', '/', '&'.
bool StandsAlone(unsigned char b) { return b < 0x40 && !(b >= '0' && b <= '9'); }

std::string Unsupported(const std::string& name) {
    return "The page is in " + name + ", which the studio cannot read and write back.";
}

// The number is decimal, so U+20AC comes out as "&#8364;".
void AppendReference(std::string& out, char32_t c) { out += "&#" + std::to_string(std::uint32_t(c)) + ";"; }

}  // namespace

std::optional<PageCodec> PageCodec::For(const std::string& encoding, std::string* why) {
    PageCodec codec;
    codec.m_name = encoding;
    if (encoding == "UTF-8") return codec;
    if (encoding == "UTF-16LE" || encoding == "UTF-16BE") {
        codec.m_kind = encoding == "UTF-16LE" ? Kind::utf16le : Kind::utf16be;
        return codec;
    }
    // Both converters must exist on this system. If either is missing the loop goes on, the name
    // is not among the single-byte ones either, and the encoding is refused below.
    for (const MultiByte& m : kMultiByte)
        if (encoding == m.name && QStringDecoder(m.decoder).isValid() &&
            QStringEncoder(m.encoder).isValid()) {
            codec.m_kind = Kind::multiByte;
            codec.m_decoderName = m.decoder;
            codec.m_encoderName = m.encoder;
            return codec;
        }
    const bool singleByte = std::find_if(std::begin(kSingleByte), std::end(kSingleByte), [&](const char* n) {
                                return encoding == n;
                            }) != std::end(kSingleByte);
    QStringDecoder decoder(encoding.c_str(), QStringDecoder::Flag::Stateless);
    if (!singleByte || !decoder.isValid()) {
        if (why) *why = Unsupported(encoding);
        return std::nullopt;
    }
    codec.m_kind = Kind::singleByte;
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        const QString s = decoder.decode(QByteArrayView(&byte, 1));
        // ASCII stands for itself in every one of them.
        const char32_t c = b < 0x80 ? char32_t(b) : s.size() == 1 ? char32_t(s[0].unicode()) : 0xFFFD;
        codec.m_characters[b] = c;
        // U+FFFD stays out of the reverse table, since here it stands for bytes without a
        // character: encoding it gives a reference, not one of those bytes. If two bytes decode
        // alike, emplace keeps the lower one.
        if (c != 0xFFFD) codec.m_bytes.emplace(c, std::uint8_t(b));
    }
    return codec;
}

PageText PageCodec::Decode(std::string_view page, std::size_t byteOrderMark) const {
    PageText text;
    text.m_page = page.size() < kMostDecodedBytes ? page : std::string_view{};
    text.m_start = std::min(byteOrderMark, text.m_page.size());
    if (m_kind == Kind::utf8) {
        text.m_utf8 = text.m_page.substr(text.m_start);
        return text;
    }
    // This first checkpoint, at UTF-8 offset 0, must exist even for an empty page, because
    // PageOffset steps back one from its search result without checking.
    text.m_checkpoints.push_back({0, std::uint32_t(text.m_start), 0});
    if (m_kind == Kind::singleByte)
        DecodeSingleByte(text);
    else if (m_kind == Kind::multiByte)
        DecodeMultiByte(text);
    else
        DecodeUtf16(text);
    text.m_utf8 = text.m_owned;
    return text;
}

void PageCodec::DecodeSingleByte(PageText& text) const {
    text.m_kind = PageText::Kind::singleByte;
    std::array<std::string, 256> utf8;
    for (int b = 0; b < 256; ++b) {
        AppendUtf8(utf8[b], m_characters[b]);
        text.m_utf8Lengths[b] = std::uint8_t(utf8[b].size());
    }
    const std::string_view page = text.m_page;
    text.m_owned.reserve(page.size() + page.size() / 8);
    for (std::size_t p = text.m_start; p < page.size();) {
        // The runs below stop at every multiple of the stride, so p lands on each multiple exactly
        // and the remainder test misses none. With p at 70, stop is (70 / 64 + 1) * 64 = 128.
        if (p % kCheckpointStride == 0 && p > text.m_start)
            text.m_checkpoints.push_back({std::uint32_t(text.m_owned.size()), std::uint32_t(p), 0});
        // Runs of ASCII go across whole, up to the next checkpoint.
        const std::size_t stop = std::min(page.size(), (p / kCheckpointStride + 1) * kCheckpointStride);
        std::size_t q = p;
        while (q < stop && static_cast<unsigned char>(page[q]) < 0x80) ++q;
        text.m_owned.append(page.data() + p, q - p);
        for (; q < stop && static_cast<unsigned char>(page[q]) >= 0x80; ++q)
            text.m_owned += utf8[static_cast<unsigned char>(page[q])];
        p = q;
    }
}

namespace {
// The UTF-16 character at p and how many bytes it takes; a lone surrogate
// or a last odd byte is U+FFFD.
char32_t Utf16At(std::string_view page, std::size_t p, bool little, std::size_t& length) {
    const auto unit = [&](std::size_t i) {
        const unsigned a = static_cast<unsigned char>(page[i]), b = static_cast<unsigned char>(page[i + 1]);
        return little ? (b << 8 | a) : (a << 8 | b);
    };
    // Fewer than two bytes are left. The length is what remains, 1 for an odd last byte, so the
    // caller's loop still moves on and ends.
    if (p + 1 >= page.size()) {
        length = page.size() - p;
        return 0xFFFD;
    }
    length = 2;
    const unsigned first = unit(p);
    if (first < 0xD800 || first > 0xDFFF) return first;
    // A high surrogate counts only with a low one behind it: D83D DE00 gives 0x10000 + (0x3D <<
    // 10) + 0x200 = 0x1F600, four bytes long. Otherwise just the two bytes of the first unit are
    // used up, so the next unit is read on its own.
    if (first <= 0xDBFF && p + 3 < page.size()) {
        const unsigned second = unit(p + 2);
        if (second >= 0xDC00 && second <= 0xDFFF) {
            length = 4;
            return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
        }
    }
    return 0xFFFD;
}
}  // namespace

void PageCodec::DecodeUtf16(PageText& text) const {
    const bool little = m_kind == Kind::utf16le;
    text.m_kind = little ? PageText::Kind::utf16le : PageText::Kind::utf16be;
    const std::string_view page = text.m_page;
    text.m_owned.reserve(page.size() / 2 + page.size() / 8);
    // A character may take four bytes, so p can step over a fixed multiple. Counting the stride
    // from the last checkpoint avoids missing one.
    std::size_t next = text.m_start + kCheckpointStride;
    for (std::size_t p = text.m_start; p < page.size();) {
        if (p >= next) {
            text.m_checkpoints.push_back({std::uint32_t(text.m_owned.size()), std::uint32_t(p), 0});
            next = p + kCheckpointStride;
        }
        std::size_t length = 0;
        AppendUtf8(text.m_owned, Utf16At(page, p, little, length));
        p += length;
    }
}

void PageCodec::DecodeMultiByte(PageText& text) const {
    text.m_kind = PageText::Kind::multiByte;
    const std::string_view page = text.m_page;
    QStringDecoder decoder(m_decoderName.c_str(), QStringDecoder::Flag::Stateless);
    text.m_owned.reserve(page.size() + page.size() / 2);
    std::size_t next = text.m_start + kCheckpointStride;
    for (std::size_t p = text.m_start; p < page.size();) {
        if (p >= next) {
            // Checkpoints fall only between units, so the number of runs so far is the index of
            // the next run's length, and UnitAt can pick up from there.
            text.m_checkpoints.push_back({std::uint32_t(text.m_owned.size()), std::uint32_t(p),
                                          std::uint32_t(text.m_runLengths.size())});
            next = p + kCheckpointStride;
        }
        if (static_cast<unsigned char>(page[p]) < 0x80) {
            text.m_owned += page[p++];
            continue;
        }
        // The run begins at a byte of 0x80 or more and goes on to the next byte that stands alone,
        // so letters and digits after it are swallowed too. In Shift_JIS, 82 A0 61 62 3C is a run
        // of four bytes, five in UTF-8, and then '<' by itself.
        std::size_t q = p;
        while (q < page.size() && !StandsAlone(static_cast<unsigned char>(page[q]))) ++q;
        decoder.resetState();
        QByteArray run = QString(decoder.decode(QByteArrayView(page.data() + p, qsizetype(q - p)))).toUtf8();
        // What the decoder drops unsaid, a browser shows as U+FFFD.
        if (decoder.hasError()) run += "\xEF\xBF\xBD";
        text.m_owned.append(run.constData(), std::size_t(run.size()));
        text.m_runLengths.push_back(std::uint32_t(run.size()));
        p = q;
    }
}

// run is the index of the next multi-byte run and moves on only when one is passed, so units must
// be asked for in page order, starting from a checkpoint.
PageText::Unit PageText::UnitAt(std::size_t p, std::uint32_t& run) const {
    const auto byte = static_cast<unsigned char>(m_page[p]);
    switch (m_kind) {
        case Kind::singleByte:
            return {1, m_utf8Lengths[byte]};
        case Kind::utf16le:
        case Kind::utf16be: {
            std::size_t length = 0;
            const char32_t c = Utf16At(m_page, p, m_kind == Kind::utf16le, length);
            return {length, Utf8Length(c)};
        }
        case Kind::multiByte: {
            if (byte < 0x80) return {1, 1};
            std::size_t q = p;
            while (q < m_page.size() && !StandsAlone(static_cast<unsigned char>(m_page[q]))) ++q;
            return {q - p, run < m_runLengths.size() ? m_runLengths[run++] : 0};
        }
        case Kind::identity:
            break;
    }
    return {1, 1};
}

std::size_t PageText::PageOffset(std::size_t utf8Offset) const {
    if (m_kind == Kind::identity) return std::min(m_start + utf8Offset, m_page.size());
    // Finds the last checkpoint at or before the offset: upper_bound gives the first one beyond
    // it, and the walk starts from the one before that.
    auto after = std::upper_bound(m_checkpoints.begin(), m_checkpoints.end(), utf8Offset,
                                  [](std::size_t u, const Checkpoint& c) { return u < c.utf8; });
    const Checkpoint& from = *(after - 1);
    std::size_t utf8 = from.utf8, page = from.page;
    std::uint32_t run = from.run;
    while (page < m_page.size()) {
        const Unit unit = UnitAt(page, run);
        // For a windows-1252 page E9 3C, offset 2 is past the two UTF-8 bytes of the first
        // character, so the walk moves to page byte 1 and returns it for the '<'. An offset inside
        // a character gives that character's start.
        if (utf8Offset < utf8 + unit.utf8Length) return page;
        utf8 += unit.utf8Length;
        page += unit.pageLength;
    }
    return m_page.size();
}

std::string PageCodec::Encode(std::string_view utf8) const {
    if (m_kind == Kind::utf8) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) EncodeCharacter(NextCharacter(utf8, at), out);
    return out;
}

void PageCodec::EncodeCharacter(char32_t c, std::string& out) const {
    switch (m_kind) {
        case Kind::utf8:
            AppendUtf8(out, c);
            return;
        case Kind::utf16le:
        case Kind::utf16be: {
            const auto put = [&](unsigned unit) {
                const char high = char(unit >> 8), low = char(unit & 0xFF);
                out += m_kind == Kind::utf16le ? std::string{low, high} : std::string{high, low};
            };
            // Above 0xFFFF the character is split in two: U+1F600 less 0x10000 is 0xF600, whose
            // upper ten bits give D83D and lower ten DE00.
            if (c < 0x10000) {
                put(unsigned(c));
            } else {
                put(0xD800 + ((c - 0x10000) >> 10));
                put(0xDC00 + ((c - 0x10000) & 0x3FF));
            }
            return;
        }
        case Kind::singleByte:
            if (auto it = m_bytes.find(c); it != m_bytes.end())
                out += char(it->second);
            else
                AppendReference(out, c);
            return;
        case Kind::multiByte:
            break;
    }
    if (c < 0x80) {
        out += char(c);
        return;
    }
    QStringEncoder encoder(m_encoderName.c_str(), QStringEncoder::Flag::Stateless);
    const char32_t one[] = {c};
    const QByteArray bytes = encoder.encode(QString::fromUcs4(one, 1));
    if (encoder.hasError() || bytes.isEmpty())
        AppendReference(out, c);
    else
        out.append(bytes.constData(), std::size_t(bytes.size()));
}
