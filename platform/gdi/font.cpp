#include "font.h"

#include <QImage>
#include <QStringDecoder>
#include <map>
#include <utility>

#include "font_impl.h"

namespace {

constexpr int kDefaultPixelSize = 13;
constexpr std::size_t kMostAdvancesKept = 4096;
// Pixel size per cell height, in hundredths: ascent and descent of common
// faces come to about 1.16 of the size.
constexpr int kCommonPixelsPerCell = 86;
constexpr int kMostPixelsPerCell = 4;

// Metrics depend on the device's resolution; text is drawn on images, so
// measure on one.
const QPaintDevice* MeasuringDevice() {
    static const QImage device(1, 1, QImage::Format_RGB32);
    return &device;
}

int CellHeight(QFont font, int pixelSize) {
    font.setPixelSize(pixelSize);
    QFontMetrics m(font, MeasuringDevice());
    return m.ascent() + m.descent();
}

// A positive request is the cell (ascent + descent): the largest pixel size
// whose cell fits. Every size tried loads a font engine, so the search
// starts from the cell of common faces, where it usually needs only the
// answer and the size above it; answers are kept for the next font of the kind.
int PixelSizeForCell(const QFont& font, int cell) {
    static std::map<std::pair<QString, int>, int> known;
    const auto key = std::make_pair(font.key(), cell);
    if (auto it = known.find(key); it != known.end()) return it->second;
    int size = std::max(1, cell * kCommonPixelsPerCell / 100);
    while (size > 1 && CellHeight(font, size) > cell) --size;
    while (size < kMostPixelsPerCell * cell && CellHeight(font, size + 1) <= cell) ++size;
    known.emplace(key, size);
    return size;
}

QString GenericFamily(int pitchAndFamily) {
    switch (pitchAndFamily & 0xF0) {
        case FF_ROMAN:
            return QStringLiteral("serif");
        case FF_MODERN:
            return QStringLiteral("monospace");
        default:
            return QStringLiteral("sans-serif");
    }
}

QFont::StyleHint StyleHint(int pitchAndFamily) {
    switch (pitchAndFamily & 0xF0) {
        case FF_ROMAN:
            return QFont::Serif;
        case FF_MODERN:
            return QFont::Monospace;
        case FF_SWISS:
            return QFont::SansSerif;
        default:
            return QFont::AnyStyle;
    }
}

QFont QFontFor(const FontRequest& r) {
    QFont font;
    // A face alone: where it is missing, the style hint makes its
    // substitutes letters of the right kind. A generic family listed after
    // it would pick the same letters, but would have the font's fallbacks
    // for missing characters sorted again for every new font at once.
    font.setFamilies({r.face.empty() ? GenericFamily(r.pitchAndFamily) : QString::fromStdString(r.face)});
    font.setStyleHint(StyleHint(r.pitchAndFamily));
    font.setWeight(
        static_cast<QFont::Weight>(std::clamp(r.weight <= 0 ? int(FW_NORMAL) : r.weight, 1, 1000)));
    font.setItalic(r.italic);
    font.setUnderline(r.underline);
    // Exact pixels: the classic look, and the same two colours everywhere.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    if (r.height < 0)
        font.setPixelSize(-r.height);
    else if (r.height > 0)
        font.setPixelSize(PixelSizeForCell(font, r.height));
    else
        font.setPixelSize(kDefaultPixelSize);
    return font;
}

}  // namespace

CFont::Impl::Impl(const QFont& f) : font(f), metrics(f, MeasuringDevice()) {}

int CFont::Impl::Advance(const QString& s) const {
    if (auto it = m_advances.find(s); it != m_advances.end()) return it->second;
    // Bounded: a program that draws ever new strings does not grow it forever.
    if (m_advances.size() >= kMostAdvancesKept) m_advances.clear();
    const int advance = metrics.horizontalAdvance(s);
    m_advances.emplace(s, advance);
    return advance;
}

CFont::CFont() = default;
CFont::~CFont() = default;

bool CFont::CreateFont(int height, int /*width*/, int /*escapement*/, int /*orientation*/, int weight,
                       bool italic, bool underline, bool /*strikeOut*/, int /*charSet*/, int /*outPrecision*/,
                       int /*clipPrecision*/, int /*quality*/, int pitchAndFamily, const char* face) {
    FontRequest r;
    r.height = height;
    r.weight = weight;
    r.italic = italic;
    r.underline = underline;
    r.pitchAndFamily = pitchAndFamily;
    r.face = face ? face : "";
    return CreateFontIndirect(r);
}

bool CFont::CreateFontIndirect(const FontRequest& request) {
    m_request = request;
    m_impl = std::make_unique<Impl>(QFontFor(request));
    return true;
}

CFont& CFont::SystemFont() {
    // Never destroyed: contexts may still name it while the application ends.
    static CFont* font = [] {
        auto* f = new CFont;
        FontRequest r;
        r.height = -kDefaultPixelSize;
        r.pitchAndFamily = FF_SWISS;
        f->CreateFontIndirect(r);
        return f;
    }();
    return *font;
}

namespace gdi {

const CFont::Impl& FontImplFor(const CFont* selected) {
    if (selected && selected->GetImpl()) return *selected->GetImpl();
    return *CFont::SystemFont().GetImpl();
}

QString DecodeText(const std::string& text) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    if (!utf8.hasError()) return decoded;
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace gdi
