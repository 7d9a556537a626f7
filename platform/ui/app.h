#pragma once
// The application object: one per program, made before the platform starts.
#include <string>
#include <vector>

class CWnd;

class CWinApp {
public:
    // Without a name the program takes the name of its executable.
    explicit CWinApp(const char* appName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // False ends the program without entering the message loop.
    virtual bool InitInstance();
    virtual int ExitInstance();

    // Controls look three-dimensional on every desktop this runs on.
    void Enable3dControls() {}
    // Profile settings in the user's configuration folder, with a recent
    // file list of `maxRecent` entries.
    void LoadStdProfileSettings(unsigned maxRecent = 4);
    unsigned MaxRecentFiles() const { return m_maxRecent; }

    const std::string& AppName() const { return m_appName; }
    void SetAppName(std::string name) { m_appName = std::move(name); }

    CWnd* m_pMainWnd = nullptr;

private:
    std::string m_appName;
    unsigned m_maxRecent = 0;
};

CWinApp* AfxGetApp();
// The application's name: the app object's, else the executable's.
std::string AfxGetAppName();
