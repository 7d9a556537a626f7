#include "app.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp(const char* appName) : m_appName(appName ? appName : "") {
    if (!g_app) g_app = this;
}

CWinApp::~CWinApp() {
    if (g_app == this) g_app = nullptr;
}

bool CWinApp::InitInstance() { return true; }
int CWinApp::ExitInstance() { return 0; }

void CWinApp::LoadStdProfileSettings(unsigned maxRecent) { m_maxRecent = maxRecent; }

CWinApp* AfxGetApp() { return g_app; }

std::string AfxGetAppName() {
    if (g_app && !g_app->AppName().empty()) return g_app->AppName();
    if (QCoreApplication::instance()) {
        QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
        if (!name.isEmpty()) return name.toStdString();
    }
    return "program";
}
