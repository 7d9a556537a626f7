#include "studio_commands.h"

InsertHotspotCommand::InsertHotspotCommand(StudioDocument& doc, std::size_t index, StudioHotspot hotspot,
                                           const QString& text, QUndoCommand* parent)
    : QUndoCommand(text, parent), m_doc(doc), m_index(index), m_hotspot(std::move(hotspot)) {}

void InsertHotspotCommand::redo() { m_doc.InsertHotspot(m_index, m_hotspot); }

// The hotspot comes back with the record a save may have given it meanwhile.
void InsertHotspotCommand::undo() { m_hotspot = m_doc.RemoveHotspot(m_hotspot.id, &m_index); }

RemoveHotspotCommand::RemoveHotspotCommand(StudioDocument& doc, int id, const QString& text)
    : QUndoCommand(text), m_doc(doc), m_id(id) {}

void RemoveHotspotCommand::redo() { m_hotspot = m_doc.RemoveHotspot(m_id, &m_index); }

void RemoveHotspotCommand::undo() { m_doc.InsertHotspot(m_index, m_hotspot); }

ReplaceRecordCommand::ReplaceRecordCommand(StudioDocument& doc, int id, StoredRecord before,
                                           StoredRecord after, const QString& text)
    : QUndoCommand(text), m_doc(doc), m_id(id), m_before(std::move(before)), m_after(std::move(after)) {}
