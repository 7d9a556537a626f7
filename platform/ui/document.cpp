/*
 * Carries a document through new, open and save, and keeps its views and frame titles in step.
 * Opening and saving both run through Serialize, with an archive that loads or stores; derived
 * classes supply that and DeleteContents, which do nothing here. File errors are reported to the
 * user and come back as false. The views are held as plain pointers, not owned.
 */
#include "document.h"

#include <algorithm>

#include "app.h"
#include "archive.h"
#include "doc_template.h"
#include "file_dialog.h"
#include "frame_wnd.h"
#include "framework_messages.h"
#include "message_box.h"
#include "platform/core/file.h"
#include "view.h"

CDocument::CDocument() = default;

// Views may outlive the document, so each is told to let go of it. DetachDocument must not change
// m_viewList, which this loop is walking.
CDocument::~CDocument() {
    for (CView* view : m_viewList) view->DetachDocument();
}

void CDocument::SetTitle(const std::string& title) {
    m_strTitle = title;
    UpdateFrameCounts();
}

void CDocument::SetPathName(const std::string& path, bool addToRecentList) {
    m_strPathName = path;
    // "/home/plans/a.txt" gives the title "a.txt"; a path without a slash becomes the title whole.
    std::size_t slash = path.find_last_of('/');
    m_strTitle = slash == std::string::npos ? path : path.substr(slash + 1);
    if (addToRecentList && AfxGetApp()) AfxGetApp()->AddToRecentFileList(path);
    UpdateFrameCounts();
}

void CDocument::UpdateFrameCounts() {
    for (CView* view : m_viewList)
        if (CFrameWnd* frame = view->GetParentFrame()) frame->OnUpdateFrameTitle();
}

bool CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.clear();
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnOpenDocument(const std::string& path) {
    CFile file;
    CFileException error;
    // The file is opened before the old contents are deleted, so a file that cannot be opened
    // leaves the current document as it was.
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &error)) {
        ReportSaveLoadException(path, &error, false, AFX_IDP_FAILED_TO_OPEN_DOC);
        return false;
    }
    DeleteContents();
    try {
        CArchive ar(&file, CArchive::load);
        Serialize(ar);
    } catch (const CFileException& e) {
        file.Abort();
        // Drops what was read before the error, so that no half-loaded document remains.
        DeleteContents();
        ReportSaveLoadException(path, &e, false, AFX_IDP_FAILED_TO_OPEN_DOC);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnSaveDocument(const std::string& path) {
    try {
        CFile file(path, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive);
        CArchive ar(&file, CArchive::store);
        Serialize(ar);
        file.Flush();
        file.Close();
    } catch (const CFileException& e) {
        ReportSaveLoadException(path, &e, true, AFX_IDP_FAILED_TO_SAVE_DOC);
        return false;
    }
    // Not reached after a CFileException, so a failed save leaves the document marked as modified.
    SetModifiedFlag(false);
    return true;
}

void CDocument::DeleteContents() {}
void CDocument::Serialize(CArchive&) {}

void CDocument::ReportSaveLoadException(const std::string& path, const CFileException* e, bool,
                                        unsigned promptId) {
    AfxMessageBox(DocumentFailureText(promptId, path, e), MB_OK | MB_ICONEXCLAMATION);
}

bool CDocument::SaveModified() {
    if (!IsModified()) return true;
    std::string name = m_strTitle.empty() ? "Untitled" : m_strTitle;
    switch (AfxMessageBox("Save changes to " + name + "?", MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
        case IDCANCEL:
            return false;
        case IDYES:
            // The save's own result is passed on: cancelling the file dialog or failing to write
            // also stops whatever the caller was about to do.
            return DoFileSave();
        default:
            // The answer No goes on without saving; the modified flag stays set.
            return true;
    }
}

bool CDocument::DoFileSave() { return DoSave(m_strPathName, true); }

// An empty path asks the user for one, which is how Save As and the first save of a new document
// get theirs. With `replace` false the file is written but the document keeps its path and title.
bool CDocument::DoSave(const std::string& path, bool replace) {
    std::string target = path;
    if (target.empty()) {
        FileDialogRequest request;
        request.open = false;
        if (m_pDocTemplate) {
            request.filterName = m_pDocTemplate->GetDocString(CDocTemplate::filterName);
            request.filterExt = m_pDocTemplate->GetDocString(CDocTemplate::filterExt);
        }
        request.owner = AfxGetApp() ? AfxGetApp()->m_pMainWnd : nullptr;
        std::optional<std::string> chosen = ShowFileDialog(request);
        if (!chosen) return false;
        target = *chosen;
    }
    if (!OnSaveDocument(target)) return false;
    if (replace) SetPathName(target);
    return true;
}

bool CDocument::OnCmdMsg(unsigned id, CCmdUI* ui) {
    if (id != ID_FILE_SAVE && id != ID_FILE_SAVE_AS) return false;
    // With a CCmdUI the call only asks for the command's state, so nothing may be saved.
    if (ui)
        ui->Enable(true);
    else if (id == ID_FILE_SAVE)
        DoFileSave();
    else
        DoSave("", true);
    return true;
}

// The sender is skipped, as the view that made the change; a null sender updates every view.
void CDocument::UpdateAllViews(CView* sender, long hint) {
    for (CView* view : m_viewList)
        if (view != sender) view->OnUpdate(sender, hint);
}

void CDocument::AddView(CView* view) {
    // A view added twice is listed once, so it gets each update once.
    if (std::find(m_viewList.begin(), m_viewList.end(), view) == m_viewList.end()) m_viewList.push_back(view);
}

void CDocument::RemoveView(CView* view) {
    m_viewList.erase(std::remove(m_viewList.begin(), m_viewList.end(), view), m_viewList.end());
}
