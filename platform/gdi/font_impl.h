#pragma once
// The Qt side of a font, shared by the font and the text drawing: one
// QFont and the metrics measured for the image device text is drawn on.
#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QList>
#include <QString>
#include <string>
#include <unordered_map>

#include "font.h"

struct CFont::Impl {
    QFont font;
    QFontMetrics metrics;
    explicit Impl(const QFont& f);
    // The advance of a string, shaped once: a page measures its words to lay
    // them out, then draws them, and the same words come again and again.
    int Advance(const QString& s) const;
    // The glyphs of a string as drawing it shapes them, with the baseline
    // at the ascent; shaped once, so a word drawn again is only blitted.
    const QList<QGlyphRun>& GlyphRuns(const QString& s) const;

   private:
    mutable std::unordered_map<QString, int> m_advances;
    mutable std::unordered_map<QString, QList<QGlyphRun>> m_runs;
};

namespace gdi {

// The font a context draws with: its selection if created, else the system font.
const CFont::Impl& FontImplFor(const CFont* selected);

// Program strings are UTF-8; bytes that are not read as Latin-1, the
// nearest to the classic single-byte code page.
QString DecodeText(const std::string& text);

}  // namespace gdi
