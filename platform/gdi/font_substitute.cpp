/*
 * Finds an installed family to stand in for a requested face. The request goes through
 * fontconfig's substitution rules, which give an ordered list of families, and the first one that
 * Qt lists as installed and as covering Latin is taken. Installed names are collected once and
 * compared case-folded.
 */
#include "font_substitute.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QSet>
#include <QStringList>

const char* GenericFamilyFor(QFont::StyleHint hint) {
    switch (hint) {
        case QFont::SansSerif:
            return "sans-serif";
        case QFont::Serif:
            return "serif";
        case QFont::Monospace:
        case QFont::TypeWriter:
            return "monospace";
        case QFont::Cursive:
            return "cursive";
        case QFont::Fantasy:
            return "fantasy";
        default:
            // Callers must handle null: it means the hint names no generic family.
            return nullptr;
    }
}

namespace {

const QSet<QString>& InstalledFamilies() {
    // Built on first use and kept, so families added later are not seen.
    static const QSet<QString> families = [] {
        QSet<QString> folded;
        for (const QString& f : QFontDatabase::families()) {
            folded.insert(f.toCaseFolded());
            // A family that several foundries make is listed once for each,
            // as "Family [foundry]"; by its name alone Qt takes the best.
            if (const qsizetype bracket = f.indexOf(QLatin1String(" ["));
                bracket > 0 && f.endsWith(QLatin1Char(']')))
                folded.insert(f.left(bracket).toCaseFolded());
        }
        return folded;
    }();
    return families;
}

// The family list after the configuration's substitutions, in its order.
QStringList SubstitutionList(const QString& face, QFont::StyleHint hint, bool italic) {
    QStringList list;
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return list;
    const QByteArray name = face.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    if (const char* generic = GenericFamilyFor(hint)) {
        FcValue value;
        value.type = FcTypeString;
        value.u.s = reinterpret_cast<const FcChar8*>(generic);
        // Appended after the face and bound weakly, so the generic name counts for less than the
        // face asked for.
        FcPatternAddWeak(pattern, FC_FAMILY, value, FcTrue);
    }
    // On failure the list stays empty, which ends as no substitute.
    if (FcConfigSubstitute(nullptr, pattern, FcMatchPattern)) {
        FcDefaultSubstitute(pattern);
        FcChar8* family = nullptr;
        for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &family) == FcResultMatch; ++i)
            list << QString::fromUtf8(reinterpret_cast<const char*>(family));
    }
    // The family strings belong to the pattern; fromUtf8 has copied them by now.
    FcPatternDestroy(pattern);
    return list;
}

}  // namespace

// Folds case just as the set was built, or names differing only in case would miss.
bool IsInstalledFamily(const QString& family) { return InstalledFamilies().contains(family.toCaseFolded()); }

QString SubstituteFamily(const QString& face, QFont::StyleHint hint, bool italic) {
    for (const QString& family : SubstitutionList(face, hint, italic)) {
        if (!IsInstalledFamily(family)) continue;
        if (QFontDatabase::writingSystems(family).contains(QFontDatabase::Latin)) return family;
    }
    // An empty result tells the caller that no listed family qualified.
    return {};
}
