#pragma once
// A view that enters polygons: the mouse handlers and drawing of
// PolygonEntry over any view class. The program says where its polygon
// lives and which mode it is in; what else differs between programs is in
// the options it passes.
#include "platform/ui/wnd.h"
#include "polygon_entry.h"

template <class Base>
class CPolygonEntryViewOf : public Base {
   public:
    explicit CPolygonEntryViewOf(const PolygonEntryOptions& options) : m_entryOptions(options) {}

    void OnLButtonDown(unsigned, CPoint) override { this->SetCapture(); }
    void OnRButtonDown(unsigned, CPoint) override { this->SetCapture(); }
    void OnMouseMove(unsigned, CPoint point) override { Entry().MoveRubberLine(point); }
    void OnLButtonUp(unsigned, CPoint point) override {
        CWnd::ReleaseCapture();
        Entry().LeftRelease(EntryMode(), point);
    }
    void OnRButtonUp(unsigned, CPoint point) override {
        CWnd::ReleaseCapture();
        Entry().RightRelease(point);
    }

    // On `dc`, or without one on the client area at once.
    void DrawInvertedLine(CPoint from, CPoint to, CDC* dc = nullptr) { Entry().DrawInvertedLine(from, to, dc); }
    // The edges of the points entered and the one back to the first point.
    void DrawOutline(CDC* dc = nullptr) { Entry().DrawOutline(dc); }
    // The edges and rubber line while entering, else the outline; on the
    // client area, so whole whatever a paint's clip.
    void DrawFigure() { Entry().DrawFigure(); }
    // Every line this view inverted on its client area, taken off again.
    void EraseShownLines() { m_shownLines.EraseAll(*this); }
    bool ShowsLines() const { return !m_shownLines.Empty(); }

    // A paint may cover any part of the lines, or none, and erase or not:
    // it begins with every line off the screen and ends by putting the
    // figure back whole if it was shown. A hidden outline comes back only
    // with a paint of all of it (as a full repaint draws it in every mode),
    // never in pieces where a covering window was.
    void BeginFigureRepaint() {
        CRect client;
        this->GetClientRect(&client);
        const CRect figure = Entry().FigureExtent().Intersect(client);
        const CRect area = this->PendingPaintRect();
        m_figureAfterPaint = ShowsLines() || (!figure.IsRectEmpty() && area.Intersect(figure) == figure);
        EraseShownLines();
    }
    void EndFigureRepaint() {
        if (m_figureAfterPaint) DrawFigure();
        m_figureAfterPaint = false;
    }
    // Closes the polygon at `point`; false (with a message) when it gives
    // no region.
    bool CompletePolygon(CPoint point) { return Entry().CompletePolygon(point); }

    CPoint m_lastMouse{};

   protected:
    // The document's polygon, bound afresh for each message.
    virtual PolygonEntryState EntryState() = 0;
    virtual PolygonEntryMode EntryMode() = 0;
    // The region of the polygon, in place of the old one.
    bool BuildRegion() { return Entry().BuildRegion(); }

   private:
    PolygonEntry Entry() {
        return PolygonEntry(*this, m_entryOptions, EntryState(), m_lastMouse, m_shownLines);
    }

    PolygonEntryOptions m_entryOptions;
    ShownLines m_shownLines;
    bool m_figureAfterPaint = false;
};
