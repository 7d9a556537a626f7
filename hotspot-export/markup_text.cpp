#include "markup_text.h"

#include <QStringDecoder>
#include <charconv>

#include "suite/hotspots/utf8_sequence.h"

namespace {
// A form's rules: which ASCII bytes go as they are, what the others and a
// few whole characters become. `wide` appends and says true for a character
// it writes otherwise.
struct Form {
    bool plain[128];
    void (*ascii)(std::string& out, std::string_view text, std::size_t at);
    bool (*wide)(std::string& out, std::string_view character);
};

// False, with part of the text appended, at the first byte that is not UTF-8.
bool AppendIn(const Form& form, std::string& out, std::string_view text) {
    std::size_t run = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80 && form.plain[c]) {
            ++i;
            continue;
        }
        out.append(text.data() + run, i - run);
        if (c < 0x80) {
            form.ascii(out, text, i++);
        } else {
            const std::size_t length = Utf8Sequence(text, i);
            if (length == 0 || length == kUtf8CutShort) return false;
            if (!form.wide(out, text.substr(i, length))) out.append(text.data() + i, length);
            i += length;
        }
        run = i;
    }
    out.append(text.data() + run, text.size() - run);
    return true;
}

// Text that is not UTF-8 is mended by Qt's decoder, as it always was.
void Append(const Form& form, std::string& out, std::string_view text) {
    const std::size_t mark = out.size();
    if (AppendIn(form, out, text)) return;
    out.resize(mark);
    const QByteArray mended = RecordUnicode(text).toUtf8();
    AppendIn(form, out, std::string_view(mended.constData(), static_cast<std::size_t>(mended.size())));
}

constexpr char kReplacement[] = "\xEF\xBF\xBD";
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

template <bool attribute>
constexpr Form XmlForm() {
    Form form{{}, nullptr, nullptr};
    for (int c = 0x20; c < 0x80; ++c) form.plain[c] = c != '<' && c != '>' && c != '&' && c != '"';
    form.plain[std::size_t{'\t'}] = form.plain[std::size_t{'\n'}] = form.plain[std::size_t{'\r'}] =
        !attribute;
    form.ascii = [](std::string& out, std::string_view text, std::size_t at) {
        switch (text[at]) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\t':
                out += "&#9;";
                break;
            case '\n':
                out += "&#10;";
                break;
            case '\r':
                out += "&#13;";
                break;
            default:
                out += kReplacement;  // a control character XML forbids
        }
    };
    form.wide = [](std::string& out, std::string_view character) {
        if (character == kByteOrderMark) {
            out += "&#xFEFF;";
        } else if (character == "\xEF\xBF\xBE" || character == "\xEF\xBF\xBF") {
            out += kReplacement;  // U+FFFE and U+FFFF, which XML forbids
        } else {
            return false;
        }
        return true;
    };
    return form;
}

constexpr Form kXmlAttribute = XmlForm<true>();
constexpr Form kXmlText = XmlForm<false>();

void JsonAscii(std::string& out, std::string_view text, std::size_t at) {
    static constexpr char kHex[] = "0123456789abcdef";
    const char c = text[at];
    switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        // So that "</" cannot end a <script> element the JSON is pasted into.
        case '/':
            out += at > 0 && text[at - 1] == '<' ? "\\/" : "/";
            break;
        default:
            out += {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
    }
}

// Line and paragraph separators end a line in older script; U+FEFF would be
// dropped by a reader that takes it for a mark.
bool JsonWide(std::string& out, std::string_view character) {
    if (character == "\xE2\x80\xA8")
        out += "\\u2028";
    else if (character == "\xE2\x80\xA9")
        out += "\\u2029";
    else if (character == kByteOrderMark)
        out += "\\ufeff";
    else
        return false;
    return true;
}

constexpr Form JsonForm() {
    Form form{{}, JsonAscii, JsonWide};
    for (int c = 0x20; c < 0x80; ++c) form.plain[c] = c != '"' && c != '\\' && c != '/';
    return form;
}
constexpr Form kJson = JsonForm();

void PercentEncoded(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += {'%', kHex[c >> 4], kHex[c & 0xF]};
}

constexpr Form UrlForm() {
    Form form{{},
              [](std::string& out, std::string_view text, std::size_t at) {
                  PercentEncoded(out, static_cast<unsigned char>(text[at]));
              },
              [](std::string& out, std::string_view character) {
                  for (char c : character) PercentEncoded(out, static_cast<unsigned char>(c));
                  return true;
              }};
    for (int c = 0; c < 0x80; ++c)
        form.plain[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '-' || c == '.' || c == '_' || c == '~';
    return form;
}
constexpr Form kUrl = UrlForm();
}  // namespace

// Qt's plain decoding drops a U+FEFF that starts a text. A link must keep
// it: the script check read it as the start of a relative link, and without
// it a browser reads the scheme that follows.
QString RecordUnicode(std::string_view text) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

void AppendXml(std::string& out, std::string_view text, XmlPlace place) {
    Append(place == XmlPlace::attribute ? kXmlAttribute : kXmlText, out, text);
}

void AppendJson(std::string& out, std::string_view text) {
    out += '"';
    Append(kJson, out, text);
    out += '"';
}

void AppendUrl(std::string& out, std::string_view text) { Append(kUrl, out, text); }

void AppendNumber(std::string& out, std::int64_t n) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, static_cast<std::size_t>(end - digits));
}

void AppendCoords(std::string& out, std::span<const std::int32_t> numbers, char pairSeparator) {
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) out += i % 2 == 0 ? pairSeparator : ',';
        AppendNumber(out, numbers[i]);
    }
}
