#pragma once
// The main frame of the document/view programs: the framework's frame,
// with a status bar (message pane and the three lock indicators) in the
// programs that show one.
#include "platform/ui/frame_wnd.h"
#include "platform/ui/status_bar.h"

class CMainFrame : public CFrameWnd {
   public:
    explicit CMainFrame(bool withStatusBar);
    int OnCreate(CCreateContext* context) override;

   protected:
    CStatusBar m_wndStatusBar;

   private:
    bool m_withStatusBar;
};
