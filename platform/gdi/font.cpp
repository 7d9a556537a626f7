#include "font.h"

#include <QGuiApplication>
#include <QImage>
#include <QRawFont>
#include <QTextLayout>
#include <QStringDecoder>
#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "font_impl.h"
#include "font_substitute.h"

namespace {

constexpr int kDefaultPixelSize = 13;
constexpr std::size_t kMostAdvancesKept = 4096;
constexpr std::size_t kMostRunsKept = 1024;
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

// The cell of a face at other sizes, scaled from one size's engine without
// a font match per size. Only for a scalable outline face without bitmap
// strikes, whose engine at any size is that face scaled; for other faces
// the matching may pick another file or strike at another size.
class ScaledFace {
   public:
    ScaledFace(QFont font, int pixelSize) {
        font.setPixelSize(pixelSize);
        m_raw = QRawFont::fromFont(font);
        m_usable = m_raw.isValid() && !m_raw.fontTable("head").isEmpty() && m_raw.fontTable("EBLC").isEmpty() &&
                   m_raw.fontTable("CBLC").isEmpty() && m_raw.fontTable("sbix").isEmpty();
    }
    bool Usable() const { return m_usable; }
    // Empty where the face cannot be scaled to that size.
    std::optional<int> CellHeight(int pixelSize) {
        m_raw.setPixelSize(pixelSize);
        if (!m_raw.isValid()) return std::nullopt;
        return qRound(m_raw.ascent()) + qRound(m_raw.descent());
    }

   private:
    QRawFont m_raw;
    bool m_usable = false;
};

// A positive request is the cell (ascent + descent): the largest pixel size
// whose cell fits. The search starts from the cell of common faces, where
// it usually needs only the answer and the size above it; the size above is
// measured on the answer's own face where that gives what its engine would,
// so that only the answer loads an engine. Answers are kept for the next
// font of the kind.
int PixelSizeForCell(const QFont& font, int cell) {
    static std::map<std::pair<QString, int>, int> known;
    const auto key = std::make_pair(font.key(), cell);
    if (auto it = known.find(key); it != known.end()) return it->second;
    int size = std::max(1, cell * kCommonPixelsPerCell / 100);
    while (size > 1 && CellHeight(font, size) > cell) --size;
    ScaledFace face(font, size);
    const auto cellAt = [&](int pixelSize) {
        const std::optional<int> scaled = face.Usable() ? face.CellHeight(pixelSize) : std::nullopt;
        return scaled ? *scaled : CellHeight(font, pixelSize);
    };
    while (size < kMostPixelsPerCell * cell && cellAt(size + 1) <= cell) ++size;
    known.emplace(key, size);
    return size;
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

// A face that is not installed is asked for by its stand-in, found as Qt
// would find it, without Qt sorting every font of the system for it. Names
// Qt reads in ways of its own (a foundry in brackets, a translated family
// name) are left to Qt.
QString FamilyFor(const FontRequest& r) {
    // No face: the generic family of its kind, sans-serif for no kind.
    const char* generic = GenericFamilyFor(StyleHint(r.pitchAndFamily));
    const QString asked = !r.face.empty() ? QString::fromStdString(r.face)
                                          : QString::fromLatin1(generic ? generic : "sans-serif");
    const bool plain = std::all_of(asked.begin(), asked.end(), [](QChar c) { return c.unicode() < 0x80 && c != u'['; });
    if (!plain || IsInstalledFamily(asked)) return asked;
    const QString standIn = SubstituteFamily(asked, StyleHint(r.pitchAndFamily), r.italic);
    return standIn.isEmpty() ? asked : standIn;
}

QFont QFontFor(const FontRequest& r) {
    QFont font;
    // A family alone, with the style hint that makes the letters of the
    // right kind: a generic family listed after it would have the font's
    // fallbacks for missing characters sorted again for every new font.
    font.setFamilies({FamilyFor(r)});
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

const QList<QGlyphRun>& CFont::Impl::GlyphRuns(const QString& s) const {
    if (auto it = m_runs.find(s); it != m_runs.end()) return it->second;
    if (m_runs.size() >= kMostRunsKept) m_runs.clear();
    QTextLayout layout(s, font, MeasuringDevice());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    QList<QGlyphRun> runs;
    if (line.isValid()) runs = layout.glyphRuns();
    return m_runs.emplace(s, std::move(runs)).first->second;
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
        // The desktop's own face, asked for as its menus ask for it: its
        // substitutes are then found once for both, not sorted again.
        const QFont desktop = QGuiApplication::font();
        if (!desktop.families().isEmpty()) {
            r.face = desktop.families().constFirst().toStdString();
            r.pitchAndFamily = desktop.styleHint() == QFont::AnyStyle ? FF_DONTCARE : FF_SWISS;
        } else {
            r.pitchAndFamily = FF_SWISS;
        }
        f->m_request = r;
        f->m_stock = true;
        return f;
    }();
    return *font;
}

CFont::Impl* CFont::GetImpl() const {
    if (m_stock) {
        static std::once_flag made;
        std::call_once(made, [this] { m_impl = std::make_unique<Impl>(QFontFor(m_request)); });
    }
    return m_impl.get();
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
