#pragma once
// The list beside the canvas: a row per area in the document's order (the
// order a browser tries them), with the picture, the link (or the alt text,
// or "no link"), the shape and where the store keeps it.
#include <QTreeWidget>
#include <functional>

#include "studio_document.h"

class AreaList : public QTreeWidget {
   public:
    explicit AreaList(const StudioDocument& doc, QWidget* parent = nullptr);
    // Every row again, the selected areas' chosen.
    void Refill(const std::vector<int>& selected);
    // Rows for the areas a reading appended since.
    void AppendNew();
    // The rows of these areas chosen, the first current and in sight,
    // without telling onChosen.
    void ShowSelected(const std::vector<int>& ids);
    // The user chose rows: their areas, in the list's order.
    std::function<void(const std::vector<int>& ids)> onChosen;

   private:
    void AddRow(std::size_t index);

    const StudioDocument& m_doc;
    bool m_filling = false;
};
