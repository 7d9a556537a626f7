#pragma once
// The document's changes as commands on its undo stack.
#include <QUndoCommand>

#include "studio_document.h"

class InsertHotspotCommand : public QUndoCommand {
   public:
    InsertHotspotCommand(StudioDocument& doc, std::size_t index, StudioHotspot hotspot, const QString& text,
                         QUndoCommand* parent = nullptr);
    void redo() override;
    void undo() override;

   private:
    StudioDocument& m_doc;
    std::size_t m_index;
    // Held here while the hotspot is out of the document.
    StudioHotspot m_hotspot;
};

class RemoveHotspotCommand : public QUndoCommand {
   public:
    RemoveHotspotCommand(StudioDocument& doc, int id, const QString& text);
    void redo() override;
    void undo() override;

   private:
    StudioDocument& m_doc;
    int m_id;
    std::size_t m_index = 0;
    StudioHotspot m_hotspot;
};

class ReplaceRecordCommand : public QUndoCommand {
   public:
    ReplaceRecordCommand(StudioDocument& doc, int id, StoredRecord before, StoredRecord after,
                         const QString& text);
    void redo() override { m_doc.ReplaceBytes(m_id, m_after); }
    void undo() override { m_doc.ReplaceBytes(m_id, m_before); }

   private:
    StudioDocument& m_doc;
    int m_id;
    StoredRecord m_before;
    StoredRecord m_after;
};
