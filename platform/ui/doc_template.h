#pragma once
// The single-document template: one resource id (menu, accelerators, icon,
// template string) binding a document class, a frame class and a view class.
// It owns the one document and its frame.
#include <functional>
#include <memory>
#include <string>

class CDocument;
class CFrameWnd;
class CView;

class CDocTemplate {
   public:
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName
    };
    virtual ~CDocTemplate() = default;
    virtual CDocument* OpenDocumentFile(const std::string* path, bool makeVisible = true) = 0;
    virtual void CloseAllDocuments() = 0;
    virtual CDocument* GetDocument() const = 0;
    // A field of the template string; empty when it has none.
    std::string GetDocString(DocStringIndex index) const;

   protected:
    explicit CDocTemplate(unsigned id) : m_nIDResource(id) {}
    unsigned m_nIDResource;
};

class CSingleDocTemplate : public CDocTemplate {
   public:
    using DocumentFactory = std::function<std::unique_ptr<CDocument>()>;
    using FrameFactory = std::function<std::unique_ptr<CFrameWnd>()>;
    using ViewFactory = std::function<std::unique_ptr<CView>()>;

    CSingleDocTemplate(unsigned id, DocumentFactory document, FrameFactory frame, ViewFactory view);
    ~CSingleDocTemplate() override;

    // Null path: a new document. Creates document, frame and view the first
    // time; afterwards the one document is cleared and reused.
    CDocument* OpenDocumentFile(const std::string* path, bool makeVisible = true) override;
    void CloseAllDocuments() override;
    CDocument* GetDocument() const override { return m_pOnlyDoc.get(); }

   private:
    bool CreateDocumentAndFrame(bool makeVisible);

    DocumentFactory m_newDocument;
    FrameFactory m_newFrame;
    ViewFactory m_newView;
    std::unique_ptr<CDocument> m_pOnlyDoc;
    std::unique_ptr<CFrameWnd> m_pFrame;
};

// Factories for the template, by class.
template <class T, class Base>
std::function<std::unique_ptr<Base>()> RuntimeClass() {
    return [] { return std::unique_ptr<Base>(new T()); };
}
