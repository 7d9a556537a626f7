#pragma once
// Areas on the clipboard in two forms at once: the studio's own type, which
// keeps every attribute byte for byte from one studio to another, and
// plain text holding one HTML `<area>` a line, for a text editor or a page.
// Text copied from a page's source pastes as areas through the importer.
#include <QMimeData>
#include <QSize>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arrange.h"
#include "html_map_import.h"
#include "imagemap/area.h"

inline constexpr char kAreasMimeType[] = "application/x-hotspot-studio-areas";

// The studio's own form: a heading line, then per area its shape and
// numbers, and an attribute a line, names and values with every byte
// outside printable ASCII (and '%') written %XX.
std::string EncodeAreas(const std::vector<Area>& areas);
// None for anything but that form, whole.
std::optional<std::vector<Area>> DecodeAreas(std::string_view text);

// `<area shape="rect" coords="..." href="...">`: shape, coordinates, then
// the attributes in their order, values with &, " and < escaped (and line
// breaks, so that a tag is one line).
std::string AreaTag(const Area& area);
// One tag a line.
std::string AreaTags(const std::vector<Area>& areas);
// The `<area>` elements of text from a page, in a `<map>` or not.
ImportedMap AreasFromText(const std::string& text);

// Both forms, for QClipboard::setMimeData.
std::unique_ptr<QMimeData> MimeDataFor(const std::vector<Area>& areas);
// The studio's own form first, else text that holds an `<area>`; none
// when the clipboard holds neither.
std::optional<ImportedMap> AreasFromMimeData(const QMimeData& data);
bool HoldsAreas(const QMimeData& data);

// How far areas whose outline is `group` are moved on a paste: `step` on
// each axis, less where that would carry them out of the picture, and
// what it takes to bring them in where they lie outside it.
CPoint PasteOffset(const OutlineBox& group, QSize picture, int step);
