#pragma once
// The outline and freehand tools' gestures on the canvas, apart from it:
// a press outlines the region under the pointer (again wherever the held
// button moves) or starts a path drawn by hand; the release gives the
// polygon added and what the status bar says of it.
#include <QImage>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "platform/gdi/geometry.h"
#include "studio_document.h"

class QWidget;

class OutlineGesture {
   public:
    enum class Kind { outline, freehand };
    // Per channel, 0 to 255 (outline_fill.h).
    static constexpr int kDefaultTolerance = 32;
    int colourTolerance = kDefaultTolerance;

    // `pixel` the one pressed on, `corner` the corner between pixels nearest the pointer.
    void Begin(Kind kind, const QImage& picture, CPoint pixel, CPoint corner);
    void Move(CPoint pixel, CPoint corner);
    bool Active() const { return m_active; }
    // What the canvas shows meanwhile: the outline closed, or the path.
    const std::vector<CPoint>& Shown() const { return m_shown; }

    // Adds the polygon as one step of the document's history and says
    // what the status bar tells of it; the new area's id, 0 when nothing
    // was enclosed or the document refused it.
    int Finish(StudioDocument& doc, QString* note);
    void Cancel();

   private:
    void OutlineAtPixel(CPoint pixel);

    bool m_active = false;
    Kind m_kind = Kind::outline;
    QImage m_picture;
    std::optional<CPoint> m_pixel;
    std::vector<CPoint> m_path;
    std::vector<CPoint> m_shown;
};

// The toolbar's colour tolerance for the outline tool: a slider from 0 to
// 255 with its figure, telling `changed` each new value.
QWidget* OutlineToleranceControl(QWidget* parent, int value, std::function<void(int)> changed);
