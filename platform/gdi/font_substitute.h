#pragma once
// The installed family that stands in for a face that is not installed.
#include <QFont>
#include <QString>

// The generic family the font configuration knows for a style hint, as Qt
// names it ("sans-serif", "serif", ...); null for a hint of no kind.
const char* GenericFamilyFor(QFont::StyleHint hint);

// True when the font database has a family of that name (any case).
bool IsInstalledFamily(const QString& family);

// The first installed family, able to write Latin, in the substitution
// list that the font configuration makes of the face and its kind's generic
// family: the metric-compatible stand-ins it names for a well-known face,
// else the preferred faces of the generic family. Qt's own search for a
// missing face sorts every font of the system by that list to find the
// same; walking the list is a fraction of the cost. Empty where no family
// of the list is installed.
QString SubstituteFamily(const QString& face, QFont::StyleHint hint, bool italic);
