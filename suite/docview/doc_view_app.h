#pragma once
// The start-up of a document/view program: profile with four recent files,
// one single-document template on resource 128 binding the program's
// document and view to CMainFrame, then New. The About command lives here.
#include <memory>

#include "main_frame.h"
#include "platform/ui/app.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/document.h"
#include "platform/ui/view.h"

constexpr unsigned kDocResource = 128;

class CDocViewApp : public CWinApp {
   public:
    bool OnCmdMsg(unsigned id, CCmdUI* ui) override;
    void OnAppAbout();

   protected:
    bool StartDocView(CSingleDocTemplate::DocumentFactory document, bool withStatusBar,
                      CSingleDocTemplate::ViewFactory view);
};

template <class Doc, class View, bool withStatusBar>
class CDocViewAppOf : public CDocViewApp {
   public:
    bool InitInstance() override {
        return StartDocView(RuntimeClass<Doc, CDocument>(), withStatusBar, RuntimeClass<View, CView>());
    }
};
