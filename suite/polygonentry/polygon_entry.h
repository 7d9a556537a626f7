#pragma once
// Entering a polygon point by point over a view: left releases add points,
// a rubber line follows the mouse from the last one, the right release
// closes the polygon into a region, and in Test mode a left release asks
// that region. Every line inverts the screen, so drawing one twice erases it.
// The points and flags live in the program's document; the view hands them
// over as a PolygonEntryState.
#include <cstdint>
#include <memory>
#include <span>

#include "platform/gdi/geometry.h"
#include "platform/gdi/region.h"
#include "shown_lines.h"

class CDC;
class CWnd;

// A polygon needs three points to enclose anything.
constexpr int kPolygonEntryMinPoints = 3;

struct PolygonEntryState {
    // Every slot there is; the count may say more when a damaged record was
    // read, and only the slots count then.
    std::span<CPoint> slots;
    std::int32_t& pointCount;
    bool& defining;
    bool& regionValid;
    std::unique_ptr<CRgn>& region;
};

// What a left release does: nothing, add a point, or test the region.
enum class PolygonEntryMode { off, define, test };

struct PolygonEntryTexts {
    const char* hit = "A hit!";
    const char* miss = "A miss!";
    const char* closed = "Polygon closed - use Test mode to try it out.";
    const char* tooFewPoints = "You must define at least 3 points before completing the polygon.";
    const char* noRegion = "Could not create region.";
    // Said when the last slot fills and closes the polygon; each program
    // has its own words for it.
    const char* slotsFull = "";
};

struct PolygonEntryOptions {
    PolygonEntryTexts texts;
    // A right release refused for too few points takes the mouse again,
    // until the next release.
    bool recaptureAfterRefusal = false;
};

// The entry's work on one view and the state bound for one message.
class PolygonEntry {
   public:
    PolygonEntry(CWnd& view, const PolygonEntryOptions& options, PolygonEntryState state, CPoint& lastMouse,
                 ShownLines& shown)
        : m_view(view), m_options(options), m_state(state), m_lastMouse(lastMouse), m_shown(shown) {}

    void MoveRubberLine(CPoint point);
    void LeftRelease(PolygonEntryMode mode, CPoint point);
    void RightRelease(CPoint point);
    // Closes the polygon at `point`; false (with a message) when it gives
    // no region.
    bool CompletePolygon(CPoint point);
    // The region of the polygon, in place of the old one.
    bool BuildRegion();
    // On `dc`, or without one on the client area at once, where it counts
    // among the shown lines.
    void DrawInvertedLine(CPoint from, CPoint to, CDC* dc);
    // The edges of the points entered and the one back to the first point.
    void DrawOutline(CDC* dc);
    // On the client area: while points are being entered, their edges and
    // the rubber line, else the outline.
    void DrawFigure();
    // Every pixel DrawFigure may touch.
    CRect FigureExtent() const;

   private:
    int UsedPoints() const;
    CPoint LastPoint() const;
    void AddPoint(CPoint point);

    CWnd& m_view;
    const PolygonEntryOptions& m_options;
    PolygonEntryState m_state;
    CPoint& m_lastMouse;
    ShownLines& m_shown;
};
