#pragma once
// The export's writers as they were written on Qt's stream writer: what the
// export's own must write, byte for byte.
#include <QIODevice>
#include <memory>

#include "hotspot-export/writers.h"

namespace reference {
std::unique_ptr<HotspotWriter> MakeHtmlWriter(QIODevice& out);
std::unique_ptr<HotspotWriter> MakeJsonWriter(QIODevice& out);
std::unique_ptr<HotspotWriter> MakeSvgWriter(QIODevice& out, PictureSize total);
std::unique_ptr<HotspotWriter> MakeResponsiveWriter(QIODevice& out);
}  // namespace reference
