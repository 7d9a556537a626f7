#pragma once
// The three web forms of the hotspots, written as they come, picture by
// picture: UTF-8 text ending in a newline.
#include <QIODevice>
#include <QString>
#include <memory>
#include <string>

#include "hotspots.h"

class HotspotWriter {
   public:
    virtual ~HotspotWriter() = default;
    virtual void BeginPicture(const std::string& title, PictureSize size) = 0;
    virtual void Area(const Hotspot& hotspot) = 0;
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

// A record's text as XML may hold it: bytes that are not UTF-8 and
// characters XML forbids become U+FFFD.
QString XmlSafeText(const std::string& text);
// The text as a JSON string, quotes included. "</" is written "<\/", so that
// it cannot end a <script> element the JSON is pasted into.
QByteArray JsonString(const std::string& text);
