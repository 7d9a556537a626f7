// Words are drawn from glyph runs shaped once per font: the pixels must be
// those Qt's own drawText gives, word for word, wherever the word is drawn.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "platform/gdi/dc.h"
#include "platform/gdi/font.h"
#include "platform/gdi/font_impl.h"

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 70;

// What Qt's drawText alone makes of the string at the same places.
QImage DrawnByQt(const CFont& font, const QString& text, QRgb ink) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(0xFFFFFF);
    QPainter painter(&image);
    const CFont::Impl& f = *font.GetImpl();
    painter.setFont(f.font);
    painter.setPen(QColor::fromRgb(ink));
    for (const QPoint at : {QPoint(3, 2), QPoint(41, 31)}) painter.drawText(at + QPoint(0, f.metrics.ascent()), text);
    return image;
}

Surface DrawnByContext(CFont& font, const std::string& text, COLORREF ink) {
    Surface s(kWidth, kHeight);
    s.Fill(s.Bounds(), PixelFromRgb(255, 255, 255));
    CDC dc(&s, s.Bounds());
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(ink);
    dc.TextOut(3, 2, text);
    dc.TextOut(41, 31, text);  // the second time from the runs kept
    return s;
}

TEST(TextGlyphRuns, WordsDrawAsQtDrawsThemInEveryKindSizeAndWeight) {
    const char* strings[] = {"This ",      "hypertext ", "AVATAR Wave To", "fi ffl office", "0123456789.,;",
                             "caf\xC3\xA9 na\xC3\xAFve", "\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1", "a\tb", "", " "};
    struct Kind {
        int family;
        const char* face;
    };
    const Kind kinds[] = {{FF_SWISS, ""}, {FF_ROMAN, ""}, {FF_MODERN, ""}, {FF_SWISS, "Ariel"}, {FF_ROMAN, "Times New Roman"}};
    int compared = 0;
    for (const Kind& kind : kinds)
        for (int height : {-9, -13, 24, -31})
            for (int weight : {int(FW_NORMAL), int(FW_BOLD)})
                for (bool italic : {false, true}) {
                    CFont font;
                    ASSERT_TRUE(font.CreateFont(height, 0, 0, 0, weight, italic, false, false, 0, 0, 0, 0, kind.family,
                                                kind.face));
                    for (const char* text : strings) {
                        const COLORREF ink = RGB(200, 0, 0);
                        const Surface ours = DrawnByContext(font, text, ink);
                        const QImage qts = DrawnByQt(font, QString::fromUtf8(text), 0xC80000);
                        int differ = 0;
                        for (int y = 0; y < kHeight; ++y)
                            for (int x = 0; x < kWidth; ++x)
                                if ((ours.At(x, y) & 0xFFFFFF) != (qts.pixel(x, y) & 0xFFFFFF)) ++differ;
                        EXPECT_EQ(differ, 0) << "'" << text << "' family " << kind.family << " '" << kind.face
                                             << "' height " << height << " weight " << weight
                                             << (italic ? " italic" : "");
                        ++compared;
                    }
                }
    EXPECT_EQ(compared, 5 * 4 * 2 * 2 * 10);
}

// Underlined text keeps Qt's own drawing, whose line the glyphs do not carry.
TEST(TextGlyphRuns, UnderlinedWordsDrawAsQtDrawsThem) {
    CFont font;
    ASSERT_TRUE(font.CreateFont(-15, 0, 0, 0, FW_NORMAL, false, true, false, 0, 0, 0, 0, FF_SWISS, ""));
    const Surface ours = DrawnByContext(font, "underlined words", RGB(0, 0, 255));
    const QImage qts = DrawnByQt(font, "underlined words", 0x0000FF);
    int differ = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if ((ours.At(x, y) & 0xFFFFFF) != (qts.pixel(x, y) & 0xFFFFFF)) ++differ;
    EXPECT_EQ(differ, 0);
}

}  // namespace
