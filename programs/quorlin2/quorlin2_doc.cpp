/*
 * Keeps the current hotspot as raw record bytes and moves it between memory and the link file. The
 * getters and setters decode and encode single fields of m_record, while LoadRecord and SaveRecord
 * transfer it as a whole. m_recordBeingEdited ties the two together: loading sets it, and saving
 * passes it on as the place to write.
 */
#include "quorlin2_doc.h"

#include <cstring>

#include "platform/ui/message_box.h"
#include "suite/hotspots/record_text.h"
#include "suite/linkdialogs/open_link_file.h"
#include "suite/linkdialogs/save_failure_notice.h"
#include "suite/linkdialogs/torn_piece_notice.h"
#include "suite/linkdialogs/vanished_link_file.h"

using namespace rect_hotspots;

CQuorlin2Doc::CQuorlin2Doc() { OpenLinkFile(); }

CQuorlin2Doc::~CQuorlin2Doc() = default;

void CQuorlin2Doc::OpenLinkFile() {
    // When the file does not open, m_hasRecords keeps its initial false.
    if (!OpenLinkFileOrReport(m_file, kLinkFileName)) return;
    try {
        m_hasRecords = m_file.RecordCount() > 0;
    } catch (const CFileException&) {
        // A count that cannot be read is taken as no records, and the exception does not escape
        // the constructor.
        m_hasRecords = false;
    }
}

void CQuorlin2Doc::ResetRecord() { m_record.fill(0); }

void CQuorlin2Doc::ResetHotspotState() {
    m_mode = HotspotMode::define;
    ResetRecord();
    // An edit of the old picture's record must not be overwritten by a
    // hotspot of the new one.
    m_recordBeingEdited.reset();
}

bool CQuorlin2Doc::SaveRecord() {
    if (!LinkFileStillThereOrRenewed(m_file, "saved")) return false;
    try {
        m_file.SaveRecord(m_record.data(), m_recordBeingEdited);
        // The flush stays inside the try, so that a write error that appears only now is also
        // reported as a failed save.
        m_file.Flush();
    } catch (const CFileException& e) {
        TellOfFailedSave(m_file, e);
        return false;
    }
    TellOfKeptTornPiece(m_file);
    m_hasRecords = true;
    // Cleared only after a successful save: a retry after a failure still goes to the same record,
    // and the next new hotspot does not overwrite the one just saved.
    m_recordBeingEdited.reset();
    ResetRecord();
    return true;
}

void CQuorlin2Doc::LoadRecord(std::uint32_t n) {
    if (!m_file.IsOpen()) return;
    m_recordBeingEdited = n;
    try {
        // A short read leaves the rest of the current record as it was.
        m_file.ReadRecord(n, m_record.data(), kRecordSize);
    } catch (const CFileException& e) {
        AfxMessageBox(e.GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
    }
}

CRect CQuorlin2Doc::GetHotspotRect() const { return DecodeRecordRect(m_record.data()); }

void CQuorlin2Doc::SetHotspotRect(const CRect& rect) { EncodeRecordRect(m_record.data(), rect); }

std::string CQuorlin2Doc::GetLinkText() const { return ReadRecordText(m_record.data() + kLinkTextOffset); }

void CQuorlin2Doc::SetLinkText(const std::string& text) {
    WriteRecordText(m_record.data() + kLinkTextOffset, text);
}

std::string CQuorlin2Doc::GetPictureName() const {
    return ReadRecordText(m_record.data() + kPictureNameOffset);
}

void CQuorlin2Doc::SetPictureName(const std::string& name) {
    WriteRecordText(m_record.data() + kPictureNameOffset, name);
}
