/*
 * Picks the parent widget for boxes, null without a main window.
 */
#include "owner_widget.h"

#include "app.h"
#include "wnd.h"

QWidget* OwnerWidgetFor(const CWnd* owner) {
    if (owner) return owner->Widget();
    CWinApp* app = AfxGetApp();
    return app && app->m_pMainWnd ? app->m_pMainWnd->Widget() : nullptr;
}
