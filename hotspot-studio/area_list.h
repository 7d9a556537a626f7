#pragma once
// The list beside the canvas: a row per area in the document's order (the
// order a browser tries them), with the picture, the link (or the alt text,
// or "no link"), the shape and where the store keeps it. A model reads the
// rows from the document as they are shown, so a change costs its rows.
#include <QAbstractTableModel>
#include <QTreeView>
#include <functional>

#include "studio_document.h"

// A row per area; the ids it shows, kept to tell the view which rows came
// and went since.
class AreaModel : public QAbstractTableModel {
   public:
    explicit AreaModel(const StudioDocument& doc) : m_doc(doc) {}
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_ids.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 4; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The rows set to the document's: what lies between the rows alike at
    // both ends removed and inserted, the rest told changed.
    void Follow();
    // The same after these changes alone: rows that came or went, and
    // those of the areas touched told changed.
    void Follow(const StudioDocument::Touched& touched);
    // Rows removed and inserted alone, the rows kept untold: after a reading
    // appended areas.
    void FollowRows();
    int IdAt(int row) const { return m_ids[std::size_t(row)]; }

   private:
    const StudioDocument& m_doc;
    std::vector<int> m_ids;
};

class AreaList : public QTreeView {
   public:
    explicit AreaList(const StudioDocument& doc, QWidget* parent = nullptr);
    // Every row again, the selected areas' chosen.
    void Refill(const std::vector<int>& selected);
    // Rows for the areas a reading appended since.
    void AppendNew();
    // After an edit: the rows it touched.
    void Follow(const StudioDocument::Touched& touched);
    // The rows of these areas chosen, the first current and in sight,
    // without telling onChosen.
    void ShowSelected(const std::vector<int>& ids);
    // The user chose rows: their areas, in the list's order.
    std::function<void(const std::vector<int>& ids)> onChosen;

    // For tests: a row's text, id and state, where it shows.
    int RowCount() const { return m_model.rowCount(); }
    QString Text(int row, int column) const;
    QString HeaderText(int column) const;
    int IdOfRow(int row) const { return m_model.IdAt(row); }
    bool IsRowSelected(int row) const;
    void SetCurrentRow(int row);
    QRect RowRect(int row) const;
    // The first row whose link column reads text, or -1.
    int RowWithLink(const QString& text) const;

   private:
    const StudioDocument& m_doc;
    AreaModel m_model;
    bool m_filling = false;
};
