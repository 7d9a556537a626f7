#pragma once
// The main window: the canvas, the list of areas, the selected area's
// properties, the history, menus, toolbar and status bar.
#include <QMainWindow>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "area_list.h"
#include "area_panel.h"
#include "canvas_view.h"
#include "page_store.h"
#include "selection_edits.h"
#include "studio_document.h"
#include "studio_export.h"

class QAction;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class QUndoView;

class StudioWindow : public QMainWindow {
   public:
    StudioWindow();
    ~StudioWindow() override;

    // False, after telling the user why, when the picture cannot be shown.
    bool OpenPicture(const QString& path);
    // A web page's image map over its picture (studio_page.cpp): the one
    // map, or the one chosen (chooseOne); for a page without, a new map of
    // its first picture when the user says yes. False, after telling why,
    // when none is opened.
    bool OpenPage(const QString& path);
    // File > New Page from Picture once a name is chosen: a page of the
    // open picture with its areas as the map, written and opened.
    bool NewPageAt(const QString& path);
    // File > New Map in Page: a picture of the open page that has no map
    // gets one, written by the first save.
    bool NewMapInPage();
    // What Import and Export do with the file the user chose: false, after
    // telling why, when the page cannot be read or the file written.
    bool ImportMapFrom(const QString& path);
    bool ExportTo(const QString& path, ExportFormat format);
    StudioDocument& Document() { return m_doc; }
    CanvasView& Canvas() { return *m_canvas; }
    AreaList& List() { return *m_list; }
    AreaPanel& Panel() { return *m_panel; }
    QLineEdit& LinkEdit() { return m_panel->Href(); }
    QLabel& LinkBytes() { return m_panel->HrefBytes(); }
    QUndoView& History() { return *m_history; }
    QAction* Action(const QString& name) const;
    // In the status bar while a large file is read: how far, and Cancel.
    QProgressBar& LoadProgress() { return *m_loadProgress; }
    QPushButton& CancelLoad() { return *m_cancelLoad; }

    // Test seams: what the user answers to "save changes?" and what they are told.
    enum class Answer { save, discard, cancel };
    std::function<Answer()> askToSave;
    std::function<void(const QString& text)> tell;
    // A yes-or-no question; true for yes.
    std::function<bool(const QString& question)> confirm;
    // Before a save that would lose what the files cannot hold: true saves.
    std::function<bool(const QString& question)> askToLose;
    // The snapping grid's new size, from the current one; none: cancelled.
    std::function<std::optional<int>(int current)> askGridSize;
    // Which of the choices the user takes (a page's maps, its pictures);
    // none for Cancel.
    std::function<std::optional<int>(const QString& question, const QStringList& choices)> chooseOne;
    // The name for a new page, from a suggested one; empty for Cancel.
    std::function<QString(const QString& suggested)> chooseNewPage;
    // Test seam: how long a reading runs before its progress shows.
    std::chrono::milliseconds progressDelay{500};

   protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    // The first paint: what waits for the first frame comes after it.
    bool event(QEvent* e) override;

   private:
    // The message boxes behind askToSave, tell, confirm and askToLose.
    void SetUpQuestions();
    void BuildDocks();
    void BuildStatusBar();
    void BuildActions();
    void BuildEditActions();
    void BuildToolActions();
    // The selection, the clipboard, arranging, snapping and help
    // (studio_window_selection.cpp).
    void BuildSelectionActions();
    void BuildClipboardActions();
    void BuildArrangeActions();
    void BuildSnapActions();
    void BuildHelpActions();
    void BuildArrangeMenu();
    void BuildHelpMenu();
    void UpdateSelectionActions();
    // Whether the clipboard has been looked at, looking first where it may:
    // on X that asks the clipboard's owner and loads every image plugin Qt
    // has, so a window being shown looks after its first frame.
    bool ClipboardLooked();
    // A field of the area panel being typed into commits first: the
    // selection is about to change under it.
    void EndPanelEdit();
    // Pages (studio_page.cpp).
    void SetUpPageQuestions();
    void BuildPageActions();
    void UpdatePageActions();
    bool OfferNewMap(const QString& path, OpenedPage page);
    bool ShowNewMap(const QString& path, OpenedPage page, std::size_t image);
    bool ShowPageMap(const QString& path, std::unique_ptr<PageStore> store, std::optional<std::size_t> image);
    void NewPageFromPicture();
    void Connect();
    void BuildMenus();
    void RefreshList();
    // Areas came in from a reading, or it ended.
    void LoadCameIn();
    void ShowLoadProgress();
    void TellNewNotes();
    // The panel, the list and the actions after the selection changed.
    void ShowSelection();
    bool Save();
    bool MaybeSave();
    void Quit();
    void ChooseAndOpen();
    void ImportMap();
    void Export();
    void ShowPointer(std::optional<CPoint> pixel);
    void UpdateTitle();
    // Enabled only with something to act on.
    void UpdateActions();
    QAction* Add(const QString& name, const QString& text, const QList<QKeySequence>& keys,
                 const QString& tip);
    // Add, and connected to what it does.
    void AddDoing(const QString& name, const QString& text, const QList<QKeySequence>& keys,
                  const QString& tip, std::function<void()> does);

    StudioDocument m_doc;
    QString m_picturePath;
    CanvasView* m_canvas = nullptr;
    std::unique_ptr<SelectionEdits> m_edits;
    AreaList* m_list = nullptr;
    AreaPanel* m_panel = nullptr;
    QUndoView* m_history = nullptr;
    QLabel* m_coordinates = nullptr;
    QLabel* m_testLink = nullptr;
    QProgressBar* m_loadProgress = nullptr;
    QPushButton* m_cancelLoad = nullptr;
    QTimer* m_progressTimer = nullptr;
    // The document's notes told so far.
    std::size_t m_notesTold = 0;
    std::map<QString, QAction*> m_actions;
    // The save question is up.
    bool m_asking = false;
    // Quit has asked it already.
    bool m_closeAnswered = false;
    bool m_firstPaintSeen = false;
    bool m_firstFrameShown = false;
    bool m_clipboardLooked = false;
};
