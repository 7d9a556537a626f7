#include "quorlin2_doc.h"

#include <cstring>

#include "platform/ui/message_box.h"
#include "suite/linkdialogs/record_text.h"

namespace {
std::int32_t GetInt32(const std::uint8_t* p) {
    return static_cast<std::int32_t>(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                                     std::uint32_t(p[3]) << 24);
}

void PutInt32(std::uint8_t* p, std::int32_t value) {
    auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
}  // namespace

CQuorlin2Doc::CQuorlin2Doc() { OpenLinkFile(); }

CQuorlin2Doc::~CQuorlin2Doc() = default;

void CQuorlin2Doc::OpenLinkFile() {
    CFileException error;
    if (!m_file.Open(kLinkFileName, &error)) {
        // The picture side still works; saving and editing stay off.
        std::string why = error.m_cause == CFileException::sharingViolation
                              ? std::string("The hotspot file \"") + kLinkFileName +
                                    "\" is in use by another copy of the program."
                              : error.GetErrorMessage();
        AfxMessageBox(why + "\nHotspots cannot be saved or edited.", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    try {
        m_bHasRecords = m_file.RecordCount() > 0;
    } catch (const CFileException&) {
        m_bHasRecords = false;
    }
}

void CQuorlin2Doc::ResetRecord() { m_record.fill(0); }

void CQuorlin2Doc::ResetHotspotState() {
    m_nMode = kModeDefine;
    ResetRecord();
    // An edit of the old picture's record must not be overwritten by a
    // hotspot of the new one.
    m_nRecordBeingEdited.reset();
}

bool CQuorlin2Doc::SaveRecord() {
    if (!m_file.IsOpen()) return false;
    try {
        m_file.SaveRecord(m_record.data(), m_nRecordBeingEdited);
        m_file.Flush();
    } catch (const CFileException& e) {
        AfxMessageBox("The hotspot could not be saved; it is still the current one.\n" + e.GetErrorMessage(),
                      MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    m_bHasRecords = true;
    m_nRecordBeingEdited.reset();
    ResetRecord();
    return true;
}

void CQuorlin2Doc::LoadRecord(std::uint32_t n) {
    if (!m_file.IsOpen()) return;
    m_nRecordBeingEdited = n;
    try {
        // A short read leaves the rest of the current record as it was.
        m_file.ReadRecord(n, m_record.data(), kRecordSize);
    } catch (const CFileException& e) {
        AfxMessageBox(e.GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
    }
}

CRect CQuorlin2Doc::GetHotspotRect() const {
    const std::uint8_t* p = m_record.data() + kRectOffset;
    return {GetInt32(p), GetInt32(p + 4), GetInt32(p + 8), GetInt32(p + 12)};
}

void CQuorlin2Doc::SetHotspotRect(const CRect& rect) {
    std::uint8_t* p = m_record.data() + kRectOffset;
    PutInt32(p, rect.left);
    PutInt32(p + 4, rect.top);
    PutInt32(p + 8, rect.right);
    PutInt32(p + 12, rect.bottom);
}

std::string CQuorlin2Doc::GetLinkText() const { return ReadRecordText(m_record.data() + kLinkTextOffset); }

void CQuorlin2Doc::SetLinkText(const std::string& text) { WriteRecordText(m_record.data() + kLinkTextOffset, text); }

std::string CQuorlin2Doc::GetPictureName() const { return ReadRecordText(m_record.data() + kPictureNameOffset); }

void CQuorlin2Doc::SetPictureName(const std::string& name) {
    WriteRecordText(m_record.data() + kPictureNameOffset, name);
}
