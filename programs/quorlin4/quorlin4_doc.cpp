/*
 * Keeps the current polygon hotspot and moves it to and from the link file, which is opened on
 * construction. A save takes a record number, writes, flushes and only then clears the hotspot, so
 * a failure loses nothing.
 */
#include "quorlin4_doc.h"

#include "platform/ui/message_box.h"
#include "suite/linkdialogs/open_link_file.h"
#include "suite/linkdialogs/save_failure_notice.h"
#include "suite/linkdialogs/torn_piece_notice.h"
#include "suite/linkdialogs/vanished_link_file.h"

using namespace polygon_hotspots;

CQuorlin4Doc::CQuorlin4Doc() { OpenLinkFile(); }

CQuorlin4Doc::~CQuorlin4Doc() = default;

void CQuorlin4Doc::OpenLinkFile() { OpenLinkFileOrReport(m_file, kLinkFileName); }

void CQuorlin4Doc::ResetCurrentHotspot() {
    m_current = PolygonHotspotRecord{};
    // The region object itself stays; this flag says that it no longer counts.
    m_regionValid = false;
}

void CQuorlin4Doc::ResetHotspotState() {
    m_current.pointCount = 0;
    m_mode = HotspotMode::none;
    m_regionValid = false;
    m_pictureLoaded = true;
    m_defining = false;
    ResetCurrentHotspot();
    // The next save must not overwrite a record loaded on the picture before.
    m_editRecord.reset();
    SetModifiedFlag(false);
}

bool CQuorlin4Doc::SaveCurrentHotspot() {
    if (!LinkFileStillThereOrRenewed(m_file, "saved")) return false;
    m_current.SetPictureName(GetTitle());
    bool reused = false;
    try {
        std::uint32_t k = m_editRecord ? *m_editRecord : m_file.NewRecordNumber();
        // Settled before the write, which can raise the count. With 5 records, a new hotspot given
        // number 3 reuses a slot and one given 5 extends the file; an edited record is never a
        // reuse.
        reused = !m_editRecord && k < m_file.RecordCount();
        m_file.WriteRecord(k, EncodeRecord(m_current).data());
        // Flushed inside the try, so a failure here also returns before the hotspot is cleared.
        m_file.Flush();
    } catch (const CFileException& e) {
        TellOfFailedSave(m_file, e);
        return false;
    }
    TellOfKeptTornPiece(m_file);
    ResetCurrentHotspot();
    // After a reuse m_editRecord is already empty, and the mode stays for the next polygon.
    if (!reused) {
        m_editRecord.reset();
        m_mode = HotspotMode::none;
    }
    return true;
}

std::optional<PolygonHotspotRecord> CQuorlin4Doc::ReadRecord(std::uint32_t k) {
    // A closed file gives nothing without a message.
    if (!m_file.IsOpen()) return std::nullopt;
    RecordBytes bytes{};
    try {
        // A short read leaves zeros, whose point count no polygon has.
        m_file.ReadRecord(k, bytes.data(), kRecordSize);
    } catch (const CFileException& e) {
        AfxMessageBox(e.GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
        return std::nullopt;
    }
    return DecodeRecord(bytes);
}
