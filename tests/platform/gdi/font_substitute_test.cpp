#include "platform/gdi/font_substitute.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QStringList>

namespace {

// The family Qt itself draws with when asked for the face.
QString QtsOwnChoice(const QString& face, QFont::StyleHint hint, bool italic) {
    QFont font;
    font.setFamilies(QStringList{face});
    font.setStyleHint(hint);
    font.setItalic(italic);
    font.setPixelSize(20);
    return QFontInfo(font).family();
}

// Missing faces of every kind, plain ones and those the font configuration
// gives stand-ins of their own (metric-compatible ones, or a foundry's
// clone): asked for by its stand-in, a font draws with the family Qt's own
// sorted search finds for the face.
TEST(FontSubstituteTest, TheStandInIsTheFamilyQtWouldFind) {
    const char* faces[] = {"Ariel", "Arial", "Helvetica", "Times New Roman", "Times", "Courier New",
                           "Courier", "Verdana", "Georgia", "No Such Face", "sans-serif", "serif", "monospace"};
    const QFont::StyleHint hints[] = {QFont::AnyStyle, QFont::SansSerif, QFont::Serif, QFont::Monospace};
    int compared = 0;
    for (const char* name : faces) {
        const QString face = QString::fromLatin1(name);
        if (IsInstalledFamily(face)) continue;
        for (QFont::StyleHint hint : hints)
            for (bool italic : {false, true}) {
                const QString standIn = SubstituteFamily(face, hint, italic);
                ASSERT_FALSE(standIn.isEmpty()) << name;
                EXPECT_EQ(QtsOwnChoice(standIn, hint, italic).toStdString(),
                          QtsOwnChoice(face, hint, italic).toStdString())
                    << name << " hint " << hint << (italic ? " italic" : "") << ", stand-in "
                    << standIn.toStdString();
                ++compared;
            }
    }
    EXPECT_GT(compared, 40) << "most of these faces are not installed anywhere";
}

TEST(FontSubstituteTest, InstalledFamiliesAreKnownInAnyCase) {
    const QString installed = QtsOwnChoice("sans-serif", QFont::SansSerif, false);
    ASSERT_FALSE(installed.isEmpty());
    EXPECT_TRUE(IsInstalledFamily(installed));
    EXPECT_TRUE(IsInstalledFamily(installed.toUpper()));
    EXPECT_FALSE(IsInstalledFamily("No Such Face"));
}

}  // namespace
