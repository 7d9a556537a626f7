#pragma once
// The application object: one per program, made before the platform starts.
// It routes the application's commands (New, Open, the recent files), holds
// the document template, the profile and the recent-file list.
#include <memory>
#include <string>
#include <vector>

#include "cmd_target.h"
#include "constants.h"

class CWnd;
class CDocTemplate;
class CDocument;
class CRecentFileList;

class CWinApp : public CCmdTarget {
   public:
    // Without a name the program takes the name of its executable.
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // False ends the program without entering the message loop.
    virtual bool InitInstance();
    // Closes the documents and writes the profile back.
    virtual int ExitInstance();

    // Controls look three-dimensional on every desktop this runs on.
    void Enable3dControls() {}
    // Profile settings in the user's configuration folder, with a recent
    // file list of `maxRecent` entries.
    void LoadStdProfileSettings(unsigned maxRecent = 4);
    void SaveStdProfileSettings();
    void AddToRecentFileList(const std::string& path);
    // Most recent first; empty without a profile.
    std::vector<std::string> RecentFiles() const;
    void RemoveRecentFile(unsigned index);

    // The application takes ownership.
    void AddDocTemplate(CDocTemplate* docTemplate);
    CDocument* OpenDocumentFile(const std::string& path);

    // New, Open and the recent files.
    bool OnCmdMsg(unsigned id, CCmdUI* ui) override;
    void OnFileNew();
    void OnFileOpen();

    // The framework's Help command: the program's page in the desktop's
    // opener; when it cannot be shown, a box says where the page is.
    void OnHelp();
    // By default the page named after the program, found from the folder of
    // its executable.
    std::string HelpFilePath() const;
    void SetHelpFilePath(std::string path) { m_helpFilePath = std::move(path); }

    const std::string& AppName() const { return m_appName; }
    void SetAppName(std::string name) { m_appName = std::move(name); }

    CWnd* m_pMainWnd = nullptr;

   private:
    std::string m_appName;
    std::string m_helpFilePath;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;
    std::unique_ptr<CDocTemplate> m_pDocTemplate;
};

CWinApp* AfxGetApp();
// The application's name: the app object's, else the executable's.
std::string AfxGetAppName();
