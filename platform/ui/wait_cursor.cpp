/*
 * Counts nested waits, so an EndWaitCursor without its begin leaves Qt's stack of override cursors
 * alone.
 */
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
