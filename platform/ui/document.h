#pragma once
// A document: title, path and modified flag, the new/open/save life cycle,
// and the views that show it.
#include <string>
#include <vector>

#include "cmd_target.h"

class CArchive;
class CDocTemplate;
class CFileException;
class CView;

class CDocument : public CCmdTarget {
   public:
    CDocument();
    ~CDocument() override;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    const std::string& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const std::string& title);
    const std::string& GetPathName() const { return m_strPathName; }
    // Also takes the title from the file name, adds the path to the recent
    // file list and shows the title in the frame's caption.
    virtual void SetPathName(const std::string& path, bool addToRecentList = true);
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

    virtual bool OnNewDocument();
    virtual bool OnOpenDocument(const std::string& path);
    virtual bool OnSaveDocument(const std::string& path);
    virtual void DeleteContents();
    virtual void Serialize(CArchive& ar);
    // Asks whether to save a modified document; false when the user cancels.
    virtual bool SaveModified();
    // The framework's report of a failed open or save, naming the file.
    virtual void ReportSaveLoadException(const std::string& path, const CFileException* e, bool saving,
                                         unsigned promptId);

    // Save and Save As.
    bool OnCmdMsg(unsigned id, CCmdUI* ui) override;
    bool DoFileSave();
    bool DoSave(const std::string& path, bool replace);

    void UpdateAllViews(CView* sender, long hint = 0);
    void AddView(CView* view);
    void RemoveView(CView* view);
    void SetDocTemplate(CDocTemplate* t) { m_pDocTemplate = t; }

   protected:
    void UpdateFrameCounts();

    std::string m_strTitle;
    std::string m_strPathName;
    bool m_bModified = false;
    CDocTemplate* m_pDocTemplate = nullptr;
    std::vector<CView*> m_viewList;
};
