#pragma once
// The main window: the canvas, the list of hotspots with their link text
// editor, the history, menus, toolbar and status bar.
#include <QMainWindow>
#include <chrono>
#include <functional>
#include <map>

#include "canvas_view.h"
#include "studio_document.h"
#include "studio_export.h"

class QAction;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class QTreeWidget;
class QUndoView;

class StudioWindow : public QMainWindow {
   public:
    StudioWindow();
    ~StudioWindow() override;

    // False, after telling the user why, when the picture cannot be shown.
    bool OpenPicture(const QString& path);
    // What Import and Export do with the file the user chose: false, after
    // telling why, when the page cannot be read or the file written.
    bool ImportMapFrom(const QString& path);
    bool ExportTo(const QString& path, ExportFormat format);
    StudioDocument& Document() { return m_doc; }
    CanvasView& Canvas() { return *m_canvas; }
    QTreeWidget& List() { return *m_list; }
    QLineEdit& LinkEdit() { return *m_link; }
    QLabel& LinkBytes() { return *m_linkBytes; }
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
    // Test seam: how long a reading runs before its progress shows.
    std::chrono::milliseconds progressDelay{500};

   protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

   private:
    // The message boxes behind askToSave, tell and confirm.
    void SetUpQuestions();
    void HandKeysBackFromLink();
    void BuildDocks();
    void BuildStatusBar();
    void BuildActions();
    void BuildEditActions();
    void BuildToolActions();
    void Connect();
    void BuildMenus();
    void RefreshList();
    void AddListRow(const StudioHotspot& h);
    // Hotspots came in from a reading, or it ended.
    void LoadCameIn();
    void ShowLoadProgress();
    void TellNewNotes();
    void ShowSelection(int id);
    void ShowLinkBytes();
    void CommitLink();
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

    StudioDocument m_doc;
    QString m_picturePath;
    CanvasView* m_canvas = nullptr;
    QTreeWidget* m_list = nullptr;
    QLineEdit* m_link = nullptr;
    QLabel* m_linkBytes = nullptr;
    QUndoView* m_history = nullptr;
    QLabel* m_coordinates = nullptr;
    QLabel* m_testLink = nullptr;
    QProgressBar* m_loadProgress = nullptr;
    QPushButton* m_cancelLoad = nullptr;
    QTimer* m_progressTimer = nullptr;
    // The document's notes told so far.
    std::size_t m_notesTold = 0;
    std::map<QString, QAction*> m_actions;
    bool m_filling = false;
    // The save question is up.
    bool m_asking = false;
    // Quit has asked it already.
    bool m_closeAnswered = false;
};
