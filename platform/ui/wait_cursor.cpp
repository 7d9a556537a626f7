#include "wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
int g_depth = 0;
}

void BeginWaitCursor() {
    ++g_depth;
    if (qGuiApp) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void EndWaitCursor() {
    if (g_depth == 0) return;
    --g_depth;
    if (qGuiApp) QGuiApplication::restoreOverrideCursor();
}

int WaitCursorDepth() { return g_depth; }

CWaitCursor::CWaitCursor() : m_shown(true) { BeginWaitCursor(); }

CWaitCursor::~CWaitCursor() { Restore(); }

void CWaitCursor::Restore() {
    if (!m_shown) return;
    m_shown = false;
    EndWaitCursor();
}
