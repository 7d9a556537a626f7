/*
 * Opens files and new documents in a single frame. The first OpenDocumentFile builds the document,
 * then the frame, which gets the view factory through a CCreateContext; later calls reuse both.
 * The frame gets its initial update only after the document was made or loaded successfully.
 */
#include "doc_template.h"

#include "app.h"
#include "document.h"
#include "frame_wnd.h"
#include "platform/core/resources.h"
#include "view.h"

// Skips `index` newlines and returns the text up to the next one. With "App\nDoc\nNew" and index
// 1, start is 4 and end is 7, giving "Doc"; the last field runs to the end of the string.
std::string CDocTemplate::GetDocString(DocStringIndex index) const {
    std::string all = LoadResourceString(static_cast<int>(m_nIDResource));
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) {
        start = all.find('\n', start);
        if (start == std::string::npos) return {};
        ++start;
    }
    std::size_t end = all.find('\n', start);
    return all.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

CSingleDocTemplate::CSingleDocTemplate(unsigned id, DocumentFactory document, FrameFactory frame,
                                       ViewFactory view)
    : CDocTemplate(id),
      m_newDocument(std::move(document)),
      m_newFrame(std::move(frame)),
      m_newView(std::move(view)) {}

CSingleDocTemplate::~CSingleDocTemplate() { CloseAllDocuments(); }

bool CSingleDocTemplate::CreateDocumentAndFrame(bool) {
    m_pOnlyDoc = m_newDocument();
    if (!m_pOnlyDoc) return false;
    m_pOnlyDoc->SetDocTemplate(this);
    m_pFrame = m_newFrame();
    // The context is a local, so its address is good only during LoadFrame.
    CCreateContext context;
    context.m_pCurrentDoc = m_pOnlyDoc.get();
    context.m_pNewDocTemplate = this;
    context.m_newView = m_newView;
    if (!m_pFrame || !m_pFrame->LoadFrame(m_nIDResource, &context)) {
        m_pFrame.reset();
        m_pOnlyDoc.reset();
        return false;
    }
    if (CWinApp* app = AfxGetApp(); app && !app->m_pMainWnd) app->m_pMainWnd = m_pFrame.get();
    return true;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const std::string* path, bool makeVisible) {
    bool created = false;
    if (m_pOnlyDoc) {
        // The document is about to be reused, so a cancelled or failed save stops the opening and
        // keeps the current contents.
        if (!m_pOnlyDoc->SaveModified()) return nullptr;
    } else {
        if (!CreateDocumentAndFrame(makeVisible)) return nullptr;
        created = true;
    }
    CDocument* doc = m_pOnlyDoc.get();
    bool ok;
    if (!path) {
        ok = doc->OnNewDocument();
        if (ok) {
            std::string name = GetDocString(docName);
            doc->SetTitle(name.empty() ? "Untitled" : name);
        }
    } else {
        ok = doc->OnOpenDocument(*path);
        if (ok && doc->GetPathName() != *path) doc->SetPathName(*path);
    }
    if (!ok) {
        // A first document that cannot be made leaves no window behind.
        if (created) CloseAllDocuments();
        return nullptr;
    }
    m_pFrame->InitialUpdateFrame(doc, makeVisible);
    return doc;
}

void CSingleDocTemplate::CloseAllDocuments() {
    if (m_pFrame) {
        CWinApp* app = AfxGetApp();
        // The application holds a plain pointer to the frame, which would dangle once the frame is
        // gone.
        if (app && app->m_pMainWnd == m_pFrame.get()) app->m_pMainWnd = nullptr;
        m_pFrame->DestroyWindow();
        m_pFrame.reset();
    }
    m_pOnlyDoc.reset();
}
