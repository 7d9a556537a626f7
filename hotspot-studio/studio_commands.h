#pragma once
// The document's changes as commands on its undo stack: an area inserted,
// removed or replaced (its shape or its attributes); a QUndoCommand parent
// holding several of them is one step for all. Only these reach the
// document's mutators, through AreaCommand.
#include <QUndoCommand>

#include "studio_document.h"

// The one way into a document's areas.
class AreaCommand : public QUndoCommand {
   protected:
    AreaCommand(StudioDocument& doc, const QString& text, QUndoCommand* parent)
        : QUndoCommand(text, parent), m_doc(doc) {}
    void Insert(std::size_t index, int id, Area area) { m_doc.InsertArea(index, id, std::move(area)); }
    Area Remove(int id, std::size_t* index) { return m_doc.RemoveArea(id, index); }
    void Replace(int id, Area area) { m_doc.ReplaceArea(id, std::move(area)); }
    std::vector<StudioDocument::PlacedArea> RemoveSeveral(const std::vector<int>& ids) {
        return m_doc.RemoveAreas(ids);
    }
    void InsertSeveral(std::vector<StudioDocument::PlacedArea> placed) { m_doc.InsertAreas(std::move(placed)); }
    void Order(const std::vector<int>& order) { m_doc.ApplyOrder(order); }

   private:
    StudioDocument& m_doc;
};

class InsertAreaCommand final : public AreaCommand {
   public:
    InsertAreaCommand(StudioDocument& doc, std::size_t index, int id, Area area, const QString& text,
                      QUndoCommand* parent = nullptr);
    void redo() override { Insert(m_index, m_id, m_area); }
    void undo() override { m_area = Remove(m_id, &m_index); }

   private:
    std::size_t m_index;
    int m_id;
    // Held here while the area is out of the document.
    Area m_area;
};

class RemoveAreaCommand final : public AreaCommand {
   public:
    RemoveAreaCommand(StudioDocument& doc, int id, const QString& text, QUndoCommand* parent = nullptr);
    void redo() override { m_area = Remove(m_id, &m_index); }
    void undo() override { Insert(m_index, m_id, m_area); }

   private:
    int m_id;
    std::size_t m_index = 0;
    Area m_area;
};

class ReplaceAreaCommand final : public AreaCommand {
   public:
    ReplaceAreaCommand(StudioDocument& doc, int id, Area before, Area after, const QString& text,
                       QUndoCommand* parent = nullptr);
    void redo() override { Replace(m_id, m_after); }
    void undo() override { Replace(m_id, m_before); }

   private:
    int m_id;
    Area m_before;
    Area m_after;
};

// Several areas removed in one step and one pass over the list.
class RemoveAreasCommand final : public AreaCommand {
   public:
    RemoveAreasCommand(StudioDocument& doc, std::vector<int> ids, const QString& text,
                       QUndoCommand* parent = nullptr)
        : AreaCommand(doc, text, parent), m_ids(std::move(ids)) {}
    void redo() override { m_removed = RemoveSeveral(m_ids); }
    void undo() override { InsertSeveral(std::move(m_removed)); }

   private:
    std::vector<int> m_ids;
    // Held here while the areas are out of the document.
    std::vector<StudioDocument::PlacedArea> m_removed;
};

// An area's shape before and after a change that moves it.
struct AreaMove {
    int id;
    Area before;
    Area after;
};

// Areas moved by the arrow keys. The next nudge of the same selection
// (the same serial) joins this one, so a run of presses is one step; a
// run that ends where it began leaves no step at all.
class NudgeCommand final : public AreaCommand {
   public:
    static constexpr int kId = 0x4e75;
    NudgeCommand(StudioDocument& doc, std::vector<AreaMove> moves, unsigned serial,
                 QUndoCommand* parent = nullptr);
    int id() const override { return kId; }
    bool mergeWith(const QUndoCommand* other) override;
    void redo() override;
    void undo() override;

   private:
    std::vector<AreaMove> m_moves;
    unsigned m_serial;
};

// The areas put in a new order, every id of the document in it.
class ReorderCommand final : public AreaCommand {
   public:
    ReorderCommand(StudioDocument& doc, std::vector<int> before, std::vector<int> after, const QString& text,
                   QUndoCommand* parent = nullptr);
    void redo() override { Order(m_after); }
    void undo() override { Order(m_before); }

   private:
    std::vector<int> m_before;
    std::vector<int> m_after;
};
