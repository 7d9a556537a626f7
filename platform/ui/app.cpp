/*
 * Runs the application object and the free functions that look it up. Menu commands arrive in
 * OnCmdMsg, which passes New, Open and the recent files to the single document template; without a
 * template it leaves them to others. The recent-file list exists only after LoadStdProfileSettings
 * with a nonzero count, and the methods that use it do nothing until then. In ExitInstance the
 * documents close before the main window pointer is cleared and the list is written.
 */
#include "app.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "doc_template.h"
#include "document.h"
#include "file_dialog.h"
#include "help_page.h"
#include "menu_resource.h"
#include "message_box.h"
#include "platform/core/resources.h"
#include "recent_file_list.h"

namespace {
CWinApp* g_app = nullptr;
}  // namespace

CWinApp::CWinApp(const char* appName) : m_appName(appName ? appName : "") {
    // The first object made becomes the one AfxGetApp returns; a later one does not replace it
    // while it lives.
    if (!g_app) g_app = this;
}

CWinApp::~CWinApp() {
    // Closes documents still open if ExitInstance never ran, before the member template is
    // destroyed.
    if (m_pDocTemplate) m_pDocTemplate->CloseAllDocuments();
    if (g_app == this) g_app = nullptr;
}

bool CWinApp::InitInstance() { return true; }

int CWinApp::ExitInstance() {
    if (m_pDocTemplate) m_pDocTemplate->CloseAllDocuments();
    m_pMainWnd = nullptr;
    SaveStdProfileSettings();
    return 0;
}

void CWinApp::LoadStdProfileSettings(unsigned maxRecent) {
    // Dropping the old list first means a count of 0 turns the feature off, and a second call
    // reads the stored entries afresh without saving the old ones.
    m_pRecentFileList.reset();
    if (maxRecent == 0) return;
    m_pRecentFileList = std::make_unique<CRecentFileList>(maxRecent);
    m_pRecentFileList->ReadList();
}

void CWinApp::SaveStdProfileSettings() {
    if (m_pRecentFileList) m_pRecentFileList->WriteList();
}

void CWinApp::AddToRecentFileList(const std::string& path) {
    if (m_pRecentFileList) m_pRecentFileList->Add(path);
}

std::vector<std::string> CWinApp::RecentFiles() const {
    return m_pRecentFileList ? m_pRecentFileList->Entries() : std::vector<std::string>{};
}

void CWinApp::RemoveRecentFile(unsigned index) {
    if (m_pRecentFileList) m_pRecentFileList->Remove(index);
}

// A different template added earlier is deleted here, as only one is held.
void CWinApp::AddDocTemplate(CDocTemplate* docTemplate) { m_pDocTemplate.reset(docTemplate); }

CDocument* CWinApp::OpenDocumentFile(const std::string& path) {
    return m_pDocTemplate ? m_pDocTemplate->OpenDocumentFile(&path) : nullptr;
}

void CWinApp::OnFileNew() {
    if (m_pDocTemplate) m_pDocTemplate->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen() {
    if (!m_pDocTemplate) return;
    FileDialogRequest request;
    request.open = true;
    request.filterName = m_pDocTemplate->GetDocString(CDocTemplate::filterName);
    request.filterExt = m_pDocTemplate->GetDocString(CDocTemplate::filterExt);
    request.owner = m_pMainWnd;
    std::optional<std::string> path = ShowFileDialog(request);
    if (path) OpenDocumentFile(*path);
}

bool CWinApp::OnCmdMsg(unsigned id, CCmdUI* ui) {
    const bool docs = m_pDocTemplate != nullptr;
    if ((id == ID_FILE_NEW || id == ID_FILE_OPEN) && docs) {
        if (ui)
            ui->Enable(true);
        else if (id == ID_FILE_NEW)
            OnFileNew();
        else
            OnFileOpen();
        return true;
    }
    // Slots are consecutive ids: ID_FILE_MRU_FILE3 (0xE112) less ID_FILE_MRU_FILE1 (0xE110) gives
    // index 2. A slot past the list's end is still claimed, but disabled when asked about and
    // ignored when run.
    if (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + kRecentFileSlots && m_pRecentFileList && docs) {
        unsigned index = id - ID_FILE_MRU_FILE1;
        // A copy, so the path passed on stays valid even if opening changes the list.
        std::vector<std::string> files = RecentFiles();
        if (ui) {
            ui->Enable(index < files.size());
        } else if (index < files.size() && !OpenDocumentFile(files[index])) {
            // An entry that no longer opens leaves the list.
            RemoveRecentFile(index);
        }
        return true;
    }
    return false;
}

std::string CWinApp::HelpFilePath() const {
    if (!m_helpFilePath.empty()) return m_helpFilePath;
    return HelpPagePath(QCoreApplication::applicationDirPath().toStdString(), AfxGetAppName());
}

void CWinApp::OnHelp() {
    const std::string page = HelpFilePath();
    // A missing page is said here, not left to an opener's own words.
    std::error_code error;
    // The error_code form reports failure as false instead of throwing.
    const bool there = std::filesystem::is_regular_file(page, error);
    if (there && OpenHelpPage(page)) return;
    const std::string name = AfxGetAppName();
    if (there)
        AfxMessageBox("No program could be started to show the help for " + name +
                          ". You can open its page in a web browser:\n" + page,
                      MB_OK | MB_ICONEXCLAMATION);
    else
        AfxMessageBox("The help for " + name + " is missing. Its page should be:\n" + page,
                      MB_OK | MB_ICONEXCLAMATION);
}

CWinApp* AfxGetApp() { return g_app; }

std::string AfxGetAppName() {
    if (g_app && !g_app->AppName().empty()) return g_app->AppName();
    // A program with a title string is called by it.
    if (HasResourceString(AFX_IDS_APP_TITLE)) return LoadResourceString(AFX_IDS_APP_TITLE);
    if (QCoreApplication::instance()) {
        // Only the last suffix is cut: tool.v2.exe gives tool.v2.
        QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        if (!name.isEmpty()) return name.toStdString();
    }
    return "program";
}
