#include "picture_doc.h"

#include <new>

#include "platform/core/file.h"
#include "platform/ui/app.h"
#include "platform/ui/framework_messages.h"
#include "platform/ui/message_box.h"
#include "platform/ui/wait_cursor.h"
#include "suite/dib/dib.h"

CPictureDoc::CPictureDoc() = default;

CPictureDoc::~CPictureDoc() {
    MemFree(m_hDib);
    delete m_pPalette;
}

bool CPictureDoc::OnOpenDocument(const std::string& path) {
    CFile file;
    CFileException error;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &error)) {
        ReportSaveLoadException(path, &error, false, AFX_IDP_FAILED_TO_OPEN_DOC);
        return false;
    }
    DeleteContents();
    BeginWaitCursor();
    MemFree(m_hDib);
    m_hDib = nullptr;
    try {
        m_hDib = LoadDibFromFile(file);
    } catch (const CFileException& e) {
        file.Abort();
        EndWaitCursor();
        ReportSaveLoadException(path, &e, false, AFX_IDP_FAILED_TO_OPEN_DOC);
        m_hDib = nullptr;
        // The old picture is gone, so the view must not go on showing it.
        UpdateAllViews(nullptr);
        return false;
    }
    InitPictureData();
    EndWaitCursor();
    if (!m_hDib) {
        MessageBoxRequest request;
        request.text = "Cannot load bitmap";
        request.caption = kDefaultMessageBoxCaption;
        request.type = MB_OK | MB_ICONINFORMATION;
        ShowMessageBox(request);
        UpdateAllViews(nullptr);
        return false;
    }
    SetPathName(path);
    SetModifiedFlag(false);
    ResetHotspotState();
    return true;
}

void CPictureDoc::InitPictureData() {
    delete m_pPalette;
    m_pPalette = nullptr;
    if (!m_hDib) return;
    void* dib = MemLock(m_hDib);
    m_cxDib = DibPixelWidth(dib);
    m_cyDib = DibPixelHeight(dib);
    MemUnlock(m_hDib);
    m_pPalette = new (std::nothrow) CPalette;
    if (!m_pPalette) {
        MemFree(m_hDib);
        m_hDib = nullptr;
        return;
    }
    if (!BuildDibPalette(m_hDib, m_pPalette)) {
        delete m_pPalette;
        m_pPalette = nullptr;
    }
}

bool CPictureDoc::OnSaveDocument(const std::string&) {
    SetModifiedFlag(false);
    return true;
}

bool CPictureDoc::OnCmdMsg(unsigned id, CCmdUI* ui) {
    if (id == ID_FILE_SAVE || id == ID_FILE_SAVE_AS) {
        if (ui) ui->Enable(true);
        return true;
    }
    return CDocument::OnCmdMsg(id, ui);
}
