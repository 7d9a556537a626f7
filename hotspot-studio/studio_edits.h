#pragma once
// The document's changes by name, as the window, the canvas and the panel
// ask for them: each checks what it is asked against the document and its
// store, makes one command and pushes it on the document's undo stack, or
// refuses (0, false or nothing) when the change would change nothing, make
// a shape no browser draws or touch what the store cannot change. The
// commands call the document; the document calls neither them nor this.
#include <QString>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "imagemap/area.h"
#include "platform/gdi/geometry.h"

class StudioDocument;

class StudioEdits {
   public:
    explicit StudioEdits(StudioDocument& doc) : m_doc(doc) {}

    // New areas go before a `default` at the end.
    int AddArea(Area area, const QString& what);
    int AddRectangle(const CRect& rect, const std::string& link = {});
    int AddPolygon(const std::vector<CPoint>& points, const std::string& link = {});
    int AddCircle(CPoint centre, int radius, const std::string& link = {});
    // At the end; one at most, as a browser takes the first alone.
    int AddDefault();
    bool Replace(int id, Area after, const QString& what);
    bool Move(int id, int dx, int dy);
    bool SetRect(int id, const CRect& rect);
    bool SetCircle(int id, CPoint centre, int radius);
    bool MoveVertex(int id, int index, CPoint to);
    // The new vertex becomes number `index`, on the edge that ended there.
    bool InsertVertex(int id, int index, CPoint at);
    bool DeleteVertex(int id, int index);
    bool Delete(int id);
    bool SetHref(int id, const std::string& href);
    bool SetNoHref(int id, bool on);
    // A valued attribute (alt, title, target); empty text removes it.
    bool SetText(int id, std::string_view name, const std::string& text);
    // All areas in one command; those the store cannot take now are left
    // out with a note. Returns how many were added.
    int ImportAreas(const std::vector<Area>& areas, std::vector<std::string>* notes);

    // What acts on several areas at once (studio_group_edits.cpp), each one
    // step or nothing. Added go before a `default` at the end, a `default`
    // last and one at most; what the store cannot take is left out with a
    // note. Returns the new areas' ids.
    std::vector<int> AddAreas(std::vector<Area> areas, const QString& what, std::vector<std::string>* notes);
    // Every change or, when one would be refused, none.
    bool ChangeAreas(const std::vector<std::pair<int, Area>>& changes, const QString& what);
    // As ChangeAreas; a run of nudges of one selection (its serial) is one step.
    bool NudgeAreas(const std::vector<std::pair<int, Area>>& changes, unsigned serial);
    bool DeleteAreas(const std::vector<int>& ids, const QString& what);
    // Every id of the document, in a new order; areas that may not change
    // keep theirs among themselves.
    bool Reorder(const std::vector<int>& order, const QString& what);

   private:
    bool PushReplace(int id, const Area& after, const char* what);
    // A shape a browser draws, within the store's count of points.
    bool IsDrawable(const Area& area) const;
    // Whether the area may become `after`: it may change, and does.
    bool MayBecome(int id, const Area& after) const;
    bool HasDefault() const;

    StudioDocument& m_doc;
};
