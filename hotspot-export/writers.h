#pragma once
// The web forms of the hotspots, written as they come, picture by picture:
// UTF-8 text ending in a newline. Every writer takes the areas of the
// imagemap model; a link that can run script is never written as a link.
#include <QIODevice>
#include <QString>
#include <memory>
#include <string>

#include "hotspots.h"
#include "imagemap/area.h"

class HotspotWriter {
   public:
    virtual ~HotspotWriter() = default;
    virtual void BeginPicture(const std::string& title, PictureSize size) = 0;
    // The picture's next area, in the order a browser tries them.
    virtual void Area(const ::Area& area) = 0;
    virtual void EndPicture() = 0;
    // Closes what is open; nothing may follow.
    virtual void Finish() = 0;
    // The device refused a write; what follows is lost.
    virtual bool Failed() const = 0;
};

// `<map>` elements in XHTML-compatible markup, one after the other.
std::unique_ptr<HotspotWriter> MakeHtmlWriter(QIODevice& out);
std::unique_ptr<HotspotWriter> MakeJsonWriter(QIODevice& out);
// One SVG: a nested <svg> per picture, stacked top to bottom, inside one of
// `total` size: as wide as the widest picture and as high as all together.
std::unique_ptr<HotspotWriter> MakeSvgWriter(QIODevice& out, PictureSize total);
// Per picture, its <img> under an inline <svg> of its areas that scales
// with it, in XHTML-compatible markup. A picture's areas are held until it
// ends: the first must be drawn last to lie on top.
std::unique_ptr<HotspotWriter> MakeResponsiveWriter(QIODevice& out);

// A record's text as XML may hold it: bytes that are not UTF-8 and
// characters XML forbids become U+FFFD.
QString XmlSafeText(const std::string& text);
// The text as a JSON string, quotes included. "</" is written "<\/", so that
// it cannot end a <script> element the JSON is pasted into.
QByteArray JsonString(const std::string& text);
