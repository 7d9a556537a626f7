#include "studio_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QImageReader>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QScreen>
#include <QUndoView>

#include "area_shapes.h"
#include "hotspot-export/export_output.h"
#include "hotspot-export/script_link.h"
#include "html_map_import.h"
#include "message_box.h"
#include "platform/core/file.h"
#include "picture_loader.h"
#include "studio_edits.h"
#include "studio_export.h"

namespace {
// Far beyond any web page with an image map.
constexpr std::uint64_t kMostPageBytes = std::uint64_t{64} << 20;

const char kCaption[] = "hotspot-studio";
const char kPictureFilter[] = "*.bmp *.BMP *.png *.PNG *.jpg *.jpeg *.JPG *.gif *.GIF *.webp";
const char kPageFilter[] = "*.html *.htm *.xhtml *.HTML *.HTM";

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Qt's own save dialog, so that a name typed without an extension takes the
// chosen filter's before the dialog asks about replacing a file.
QString ChooseExportFile(QWidget* owner, const QString& folder, QString* filter) {
    QFileDialog dialog(owner, "Export Hotspots", folder, ExportFilters());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const auto suffixOf = [](const QString& nameFilter) {
        return nameFilter.section("(*.", 1).section(')', 0, 0);
    };
    dialog.setDefaultSuffix(suffixOf(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&](const QString& chosen) { dialog.setDefaultSuffix(suffixOf(chosen)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    *filter = dialog.selectedNameFilter();
    return dialog.selectedFiles().front();
}

// Each size read as the PNG it is: a reader left to find the format (as
// QIcon::addFile leaves it) loads every image plugin installed, WebP, TIFF,
// MNG and the rest with their libraries, before the first frame.
QIcon StudioIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 256}) {
        QImageReader reader(QString(":/icons/%1x%1/apps/hotspot-studio.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}
}  // namespace

StudioWindow::StudioWindow() {
    SetUpQuestions();
    SetUpPageQuestions();
    setWindowIcon(StudioIcon());
    m_doc.askToRenew = [this](const std::string& question) { return confirm(FromUtf8(question)); };
    m_doc.askToLose = [this](const std::string& question) { return askToLose(FromUtf8(question)); };

    m_canvas = new CanvasView(m_doc, this);
    m_edits = std::make_unique<SelectionEdits>(m_doc, m_canvas->Selection());
    setCentralWidget(m_canvas);
    BuildDocks();
    BuildStatusBar();
    BuildActions();
    BuildMenus();
    Connect();
    // Roomy where the screen allows, never larger than it: on a small
    // screen a fixed size would put the status bar and the docks out of reach.
    const QSize room = screen()->availableGeometry().size() * 0.9;
    resize(QSize(1100, 750).boundedTo(room));
    UpdateTitle();
}

// The list of areas, the selected area's properties under it, and the history.
void StudioWindow::BuildDocks() {
    m_list = new AreaList(m_doc);
    auto* listDock = new QDockWidget("Hotspots", this);
    listDock->setObjectName("hotspots");
    listDock->setWidget(m_list);
    addDockWidget(Qt::RightDockWidgetArea, listDock);

    m_panel = new AreaPanel(m_doc);
    auto* areaDock = new QDockWidget("Area", this);
    areaDock->setObjectName("area");
    areaDock->setWidget(m_panel);
    addDockWidget(Qt::RightDockWidgetArea, areaDock);

    m_history = new QUndoView(&m_doc.UndoStack());
    m_history->setEmptyLabel("Opened");
    auto* historyDock = new QDockWidget("History", this);
    historyDock->setObjectName("history");
    historyDock->setWidget(m_history);
    addDockWidget(Qt::RightDockWidgetArea, historyDock);
    // The list the most room, the history the least.
    resizeDocks({listDock, areaDock, historyDock}, {300, 240, 110}, Qt::Vertical);
    resizeDocks({listDock}, {300}, Qt::Horizontal);
}

// The test mode's link, the pointer's pixel, and the loading's progress.
void StudioWindow::BuildStatusBar() {
    m_coordinates = new QLabel;
    m_testLink = new QLabel;
    statusBar()->addWidget(m_testLink, 1);
    statusBar()->addPermanentWidget(m_coordinates);
    m_loadProgress = new QProgressBar;
    m_loadProgress->setRange(0, 1000);
    m_loadProgress->setFormat("Reading the hotspot files: %p%");
    m_loadProgress->setToolTip(
        "Hotspots of a file still being read show as they come and cannot be changed yet");
    m_cancelLoad = new QPushButton("Cancel");
    m_cancelLoad->setToolTip("Stop reading: the hotspots read so far stay, read-only");
    for (QWidget* w : {static_cast<QWidget*>(m_loadProgress), static_cast<QWidget*>(m_cancelLoad)}) {
        statusBar()->addPermanentWidget(w);
        w->hide();
    }
    connect(m_cancelLoad, &QPushButton::clicked, this, [this] { m_doc.CancelLoading(); });
    // A short reading ends before any bar would show.
    m_progressTimer = new QTimer(this);
    m_progressTimer->setSingleShot(true);
    connect(m_progressTimer, &QTimer::timeout, this, [this] {
        if (!m_doc.IsLoading()) return;
        ShowLoadProgress();
        m_loadProgress->show();
        m_cancelLoad->show();
    });
}

// What the document, the list, the canvas and the panel tell each other.
void StudioWindow::Connect() {
    m_doc.onLoaded = [this] { LoadCameIn(); };
    connect(&m_doc.UndoStack(), &QUndoStack::indexChanged, this, [this] {
        // What the step changed, not every area again.
        const StudioDocument::Touched touched = m_doc.TakeTouched();
        m_canvas->Refresh(touched);
        m_list->Follow(touched);
        ShowSelection();
    });
    connect(&m_doc.UndoStack(), &QUndoStack::cleanChanged, this, [this] { UpdateTitle(); });
    m_list->onChosen = [this](const std::vector<int>& ids) {
        m_canvas->Selection().Set(ids);
        m_canvas->BringIntoView(ids);
    };
    // Enter and Esc in a field give the keys back to the canvas, where the
    // tool letters and Delete act.
    m_panel->onDone = [this] { m_canvas->setFocus(); };
    m_canvas->onSelected = [this](int) { ShowSelection(); };
    m_canvas->onPointer = [this](std::optional<CPoint> p) { ShowPointer(p); };
    m_canvas->onNote = [this](const QString& note) { statusBar()->showMessage(note, 10000); };
    m_canvas->onTestHit = [this](int id) {
        const Area* area = m_doc.Find(id);
        const std::string link = area ? LinkOf(*area) : std::string{};
        m_testLink->setText(!area          ? QString()
                            : link.empty()        ? QString("Link: none")
                            : ScriptScheme(link) ? "Link: " + FromUtf8(link) + " (script, not followed)"
                                                 : "Link: " + FromUtf8(link));
    };
}

void StudioWindow::SetUpQuestions() {
    askToSave = [this] {
        const Answer answers[] = {Answer::save, Answer::discard, Answer::cancel};
        return answers[AskInBox(this, QMessageBox::Question, kCaption, "Save the changes to the hotspots?",
                                {{"&Save", QMessageBox::AcceptRole},
                                 {"&Discard", QMessageBox::DestructiveRole},
                                 {"&Cancel", QMessageBox::RejectRole}},
                                0, 2)];
    };
    tell = [this](const QString& text) {
        AskInBox(this, QMessageBox::Information, kCaption, text, {{"OK", QMessageBox::AcceptRole}}, 0, 0);
    };
    confirm = [this](const QString& question) {
        return AskInBox(this, QMessageBox::Question, kCaption, question,
                        {{"&Yes", QMessageBox::YesRole}, {"&No", QMessageBox::NoRole}}, 0, 1) == 0;
    };
    askToLose = [this](const QString& question) {
        return AskInBox(this, QMessageBox::Warning, kCaption, question,
                        {{"&Save Anyway", QMessageBox::AcceptRole}, {"&Cancel", QMessageBox::RejectRole}}, 1,
                        1) == 0;
    };
    askGridSize = [this](int current) -> std::optional<int> {
        bool ok = false;
        const int size = QInputDialog::getInt(this, "Snap Grid",
                                              "Picture pixels between grid lines:", current, 2, 1000, 1, &ok);
        return ok ? std::optional(size) : std::nullopt;
    };
}

StudioWindow::~StudioWindow() {
    // The history is cleared as the document goes; the widgets need not follow it.
    m_doc.UndoStack().disconnect(this);
    // Nor the panel's fields, which the closing window takes the focus from.
    m_panel->Detach();
    // The view paints from the document: it goes first.
    delete m_canvas;
    m_canvas = nullptr;
}

QAction* StudioWindow::Add(const QString& name, const QString& text, const QList<QKeySequence>& keys,
                           const QString& tip) {
    auto* action = new QAction(text, this);
    action->setShortcuts(keys);
    action->setToolTip(
        tip + (keys.isEmpty() ? QString() : " (" + keys[0].toString(QKeySequence::NativeText) + ")"));
    action->setStatusTip(tip);
    m_actions[name] = action;
    return action;
}

QAction* StudioWindow::Action(const QString& name) const {
    auto it = m_actions.find(name);
    return it == m_actions.end() ? nullptr : it->second;
}

void StudioWindow::BuildActions() {
    connect(Add("open", "&Open...", {QKeySequence::Open}, "Open a picture and its hotspots, or a web page's map"),
            &QAction::triggered, this, [this] { ChooseAndOpen(); });
    connect(Add("save", "&Save", {QKeySequence::Save}, "Write the changed hotspots to their files"),
            &QAction::triggered, this, [this] { Save(); });
    connect(
        Add("import", "&Import Image Map...", {QKeySequence("Ctrl+I")}, "Add the areas of an HTML image map"),
        &QAction::triggered, this, [this] { ImportMap(); });
    connect(Add("export", "&Export...", {QKeySequence("Ctrl+E")},
                "Write the hotspots as HTML, JSON, SVG or a responsive map"),
            &QAction::triggered, this, [this] { Export(); });
    connect(Add("quit", "&Quit", {QKeySequence::Quit}, "Close the studio"), &QAction::triggered, this,
            [this] { Quit(); });
    BuildEditActions();
    BuildSelectionActions();
    BuildClipboardActions();
    BuildArrangeActions();
    BuildToolActions();
    BuildPageActions();
    BuildSnapActions();
    BuildHelpActions();
    connect(Add("zoomin", "Zoom &In", {QKeySequence::ZoomIn, QKeySequence("Ctrl+=")}, "Zoom in"),
            &QAction::triggered, this, [this] { m_canvas->ZoomIn(); });
    connect(Add("zoomout", "Zoom &Out", {QKeySequence::ZoomOut}, "Zoom out"), &QAction::triggered, this,
            [this] { m_canvas->ZoomOut(); });
    connect(Add("actual", "&Actual Size", {QKeySequence("Ctrl+0")}, "One picture pixel to one screen pixel"),
            &QAction::triggered, this, [this] { m_canvas->SetZoom(1); });
    connect(Add("fit", "&Fit to Window", {QKeySequence("Ctrl+9")}, "The whole picture in the window"),
            &QAction::triggered, this, [this] { m_canvas->ZoomToFit(); });
}

void StudioWindow::BuildEditActions() {
    QAction* undo = m_doc.UndoStack().createUndoAction(this, "&Undo");
    undo->setShortcuts(QKeySequence::Undo);
    undo->setToolTip("Take back the last change (Ctrl+Z)");
    m_actions["undo"] = undo;
    QAction* redo = m_doc.UndoStack().createRedoAction(this, "&Redo");
    redo->setShortcuts({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")});
    redo->setToolTip("Do again what was taken back (Ctrl+Shift+Z, Ctrl+Y)");
    m_actions["redo"] = redo;
    connect(Add("delete", "&Delete", {QKeySequence::Delete}, "Delete the selected hotspots"),
            &QAction::triggered, this, [this] { m_edits->Delete(); });
    connect(Add("deletevertex", "Delete &Vertex", {QKeySequence("Ctrl+Backspace")},
                "Delete the vertex last clicked (or Ctrl+click a vertex)"),
            &QAction::triggered, this,
            [this] { StudioEdits(m_doc).DeleteVertex(m_canvas->Selected(), m_canvas->CurrentVertex()); });
    connect(Add("editlink", "Edit &Link", {QKeySequence(Qt::Key_F2)},
                "Edit the link text of the selected hotspot"),
            &QAction::triggered, this, [this] { m_panel->EditLink(); });
    connect(Add("adddefault", "Add De&fault Area", {},
                "An area a browser follows where the pointer is on no other area"),
            &QAction::triggered, this, [this] {
                if (const int id = StudioEdits(m_doc).AddDefault()) m_canvas->Select(id);
            });
}

// One tool at a time, each by its letter.
void StudioWindow::BuildToolActions() {
    auto* tools = new QActionGroup(this);
    const struct {
        const char* name;
        const char* text;
        const char* key;
        const char* tip;
        Tool tool;
    } rows[] = {
        {"select", "&Select", "S", "Select, move and reshape hotspots", Tool::select},
        {"rectangle", "&Rectangle", "R", "Draw a rectangle by dragging", Tool::rectangle},
        {"polygon", "&Polygon", "P",
         "Click the corners; double click, Enter or the first corner closes; Backspace takes one back; Esc "
         "cancels",
         Tool::polygon},
        {"circle", "&Circle", "C", "Draw a circle by dragging from its centre out", Tool::circle},
        {"outline", "&Outline", "O",
         "Press on a region of one colour to outline it (the tolerance is in the toolbar); release adds it",
         Tool::outline},
        {"freehand", "&Freehand", "F", "Drag round a shape to draw it; release closes it", Tool::freehand},
        {"test", "&Test", "T", "Point at the picture to see which hotspot is hit", Tool::test},
    };
    for (const auto& row : rows) {
        QAction* a = Add(row.name, row.text, {QKeySequence(row.key)}, row.tip);
        a->setCheckable(true);
        tools->addAction(a);
        const Tool tool = row.tool;
        connect(a, &QAction::triggered, this, [this, tool] { m_canvas->SetTool(tool); });
    }
    Action("select")->setChecked(true);
}

void StudioWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    for (const char* name : {"open", "save", "newpage", "newmap", "import", "export"})
        file->addAction(Action(name));
    file->addSeparator();
    file->addAction(Action("quit"));
    QMenu* edit = menuBar()->addMenu("&Edit");
    for (const char* name :
         {"undo", "redo", "", "cut", "copy", "paste", "duplicate", "delete", "", "selectall", "selectnone",
          "next", "previous", "", "deletevertex", "editlink", "adddefault"})
        if (*name)
            edit->addAction(Action(name));
        else
            edit->addSeparator();
    BuildArrangeMenu();
    QMenu* tools = menuBar()->addMenu("&Tools");
    QToolBar* bar = addToolBar("Tools");
    bar->setObjectName("tools");
    for (const char* name : {"select", "rectangle", "polygon", "circle", "outline", "freehand", "test"}) {
        tools->addAction(Action(name));
        bar->addAction(Action(name));
    }
    bar->addSeparator();
    bar->addAction(Action("undo"));
    bar->addAction(Action("redo"));
    // Toolbar buttons take no focus; a press on one ends an edit in the
    // panel as a click elsewhere does, before the button acts.
    for (QAction* a : bar->actions())
        if (QWidget* button = bar->widgetForAction(a)) button->installEventFilter(this);
    bar->addSeparator();
    bar->addWidget(OutlineToleranceControl(bar, m_canvas->Tracing().colourTolerance,
                                           [this](int v) { m_canvas->Tracing().colourTolerance = v; }));
    QMenu* view = menuBar()->addMenu("&View");
    for (const char* name : {"zoomin", "zoomout", "actual", "fit", "", "snap", "snapgrid"})
        if (*name)
            view->addAction(Action(name));
        else
            view->addSeparator();
    view->addSeparator();
    for (QDockWidget* dock : findChildren<QDockWidget*>()) view->addAction(dock->toggleViewAction());
    BuildHelpMenu();
}

bool StudioWindow::OpenPicture(const QString& path) {
    if (LooksLikePage(path.toStdString())) return OpenPage(path);
    if (!MaybeSave()) return false;
    std::string error;
    const QImage picture = LoadPicture(path.toStdString(), &error);
    if (picture.isNull()) {
        tell(FromUtf8(error));
        return false;
    }
    m_picturePath = path;
    m_progressTimer->stop();
    m_loadProgress->hide();
    m_cancelLoad->hide();
    m_notesTold = 0;
    m_doc.OpenInBackground(std::filesystem::absolute(path.toStdString()));
    m_canvas->SetPicture(picture);
    m_edits->SetPicture(picture.size());
    m_canvas->ZoomToFit();
    RefreshList();
    ShowSelection();
    UpdateTitle();
    if (m_doc.IsLoading()) m_progressTimer->start(progressDelay);
    TellNewNotes();
    return true;
}

void StudioWindow::TellNewNotes() {
    QStringList notes;
    for (std::size_t i = m_notesTold; i < m_doc.Notes().size(); ++i) notes << FromUtf8(m_doc.Notes()[i]);
    // Counted first: the box's own event loop may bring the end of a reading.
    m_notesTold = m_doc.Notes().size();
    if (!notes.isEmpty()) tell(notes.join("\n"));
}

void StudioWindow::LoadCameIn() {
    m_canvas->AreasCameIn();
    m_list->AppendNew();
    ShowLoadProgress();
    if (m_doc.IsLoading()) return;
    m_progressTimer->stop();
    m_loadProgress->hide();
    m_cancelLoad->hide();
    UpdateTitle();
    ShowSelection();
    TellNewNotes();
}

void StudioWindow::ShowLoadProgress() {
    // In thousandths: a bar counts in int, a file's records need not fit one.
    const std::uint64_t total = m_doc.RecordsToLoad();
    m_loadProgress->setValue(total ? static_cast<int>(m_doc.RecordsLoaded() * 1000 / total) : 0);
}

void StudioWindow::RefreshList() {
    // Every row afresh, after an open or a save: what the document told of
    // before is in them, and an open draws the canvas whole.
    m_doc.TakeTouched();
    m_list->Refill(m_canvas->Selection().Ids());
    ShowSelection();
}

void StudioWindow::ShowSelection() {
    const AreaSelection& selection = m_canvas->Selection();
    if (selection.Count() > 1)
        m_panel->ShowSeveral(selection.Count());
    else
        m_panel->Show(selection.Single());
    m_list->ShowSelected(selection.Ids());
    UpdateActions();
}

bool StudioWindow::Save() {
    std::string error;
    const bool saved = m_doc.Save(&error);
    // Nothing to tell when the user said no to the save's question.
    if (!saved && !error.empty()) tell("The hotspots could not all be saved.\n" + FromUtf8(error));
    for (const std::string& note : m_doc.TakeSaveNotes()) tell(FromUtf8(note));
    RefreshList();
    UpdateTitle();
    return saved;
}

bool StudioWindow::MaybeSave() {
    if (!m_doc.IsModified()) return true;
    m_asking = true;
    const Answer answer = askToSave();
    m_asking = false;
    switch (answer) {
        case Answer::save:
            return Save();
        case Answer::discard:
            return true;
        case Answer::cancel:
            return false;
    }
    return false;
}

// Asked before close(), not inside its event: Qt lets a second close request
// that comes while close() runs through the question's modality and ends
// the window under it.
void StudioWindow::Quit() {
    if (!MaybeSave()) return;
    m_closeAnswered = true;
    close();
    m_closeAnswered = false;
}

void StudioWindow::closeEvent(QCloseEvent* e) {
    // A close request while the question is up (the window manager's close
    // box) is answered by that question.
    if (m_asking) return e->ignore();
    if (m_closeAnswered || MaybeSave())
        e->accept();
    else
        e->ignore();
}

void StudioWindow::ChooseAndOpen() {
    const QString path =
        QFileDialog::getOpenFileName(this, "Open Picture or Page", QFileInfo(m_picturePath).path(),
                                     QString("Pictures and pages (%1 %2);;Pictures (%1);;Web pages (%2);;All files (*)")
                                         .arg(kPictureFilter, kPageFilter));
    if (!path.isEmpty()) OpenPicture(path);
}

void StudioWindow::ImportMap() {
    const QString path = QFileDialog::getOpenFileName(
        this, "Import Image Map", QFileInfo(m_picturePath).path(), "Web pages (*.html *.htm);;All files (*)");
    if (!path.isEmpty()) ImportMapFrom(path);
}

bool StudioWindow::ImportMapFrom(const QString& path) {
    // Through the suite's file object: a pipe or a device under the name
    // must not hold the studio, nor a file without end fill its memory.
    CFile file;
    CFileException failure;
    if (!file.Open(path.toStdString(), CFile::modeRead | CFile::shareDenyNone, &failure)) {
        tell(FromUtf8(failure.GetErrorMessage()));
        return false;
    }
    std::string page;
    try {
        const std::uint64_t length = file.GetLength();
        if (length > kMostPageBytes) {
            tell(QString("%1 is larger than %2 MB: not a web page the studio reads.")
                     .arg(path)
                     .arg(kMostPageBytes >> 20));
            return false;
        }
        page.resize(static_cast<std::size_t>(length));
        page.resize(file.Read(page.data(), static_cast<unsigned>(page.size())));
    } catch (const CFileException& e) {
        tell(FromUtf8(e.GetErrorMessage()));
        return false;
    }
    const ImportedMap map = ImportHtmlMap(page, m_doc.Title());
    std::vector<std::string> notes = map.notes;
    const int added = StudioEdits(m_doc).ImportAreas(map.areas, &notes);
    QString text = QString("%1 area(s) added.").arg(added);
    for (const std::string& note : notes) text += "\n" + FromUtf8(note);
    tell(text);
    return true;
}

void StudioWindow::Export() {
    // Half a file's hotspots would leave the others out of the page unsaid.
    if (m_doc.IsLoading()) {
        tell("The hotspot files are still being read; export when the reading is done.");
        return;
    }
    QString filter;
    const QString path = ChooseExportFile(this, QFileInfo(m_picturePath).path(), &filter);
    if (path.isEmpty()) return;
    ExportTo(path, ExportFormatFor(path, filter));
}

bool StudioWindow::ExportTo(const QString& path, ExportFormat format) {
    // hotspot-export's own --output: only a regular file takes it, never
    // waited on, and it is replaced only by a whole export, so a failed one
    // leaves the last export as it was.
    ExportOutput out;
    if (out.OpenFile(path.toStdString()) &&
        ExportPictureHotspots(m_doc, format, out, m_canvas->Picture().size()) && out.Finish())
        return true;
    tell(out.Reason().empty() ? path + ": the hotspots could not be written out."
                              : FromUtf8(out.Failure().GetErrorMessage()));
    return false;
}

void StudioWindow::ShowPointer(std::optional<CPoint> pixel) {
    const QString zoom = QString("%1%").arg(std::lround(m_canvas->Zoom() * 100));
    m_coordinates->setText(pixel ? QString("%1, %2 px  %3").arg(pixel->x).arg(pixel->y).arg(zoom) : zoom);
}

void StudioWindow::UpdateTitle() {
    QString title =
        m_doc.Title().empty() ? "hotspot-studio" : FromUtf8(m_doc.Title()) + "[*] - hotspot-studio";
    if (const std::string note = m_doc.ReadOnlyNote(); !note.empty()) title += " (" + FromUtf8(note) + ")";
    setWindowTitle(title);
    setWindowModified(m_doc.IsModified());
    UpdateActions();
}

void StudioWindow::UpdateActions() {
    const bool picture = !m_doc.Title().empty();
    Action("save")->setEnabled(picture && m_doc.IsModified());
    Action("export")->setEnabled(picture);
    Action("import")->setEnabled(picture);
    // The panel follows the selection and whether its file may change.
    Action("delete")->setEnabled(m_edits->CanChangeAll());
    Action("editlink")->setEnabled(m_panel->IsEditable());
    Action("adddefault")->setEnabled(picture && m_doc.DefaultIds().empty());
    UpdateSelectionActions();
    UpdatePageActions();
}

bool StudioWindow::event(QEvent* e) {
    if (e->type() == QEvent::Paint && !m_firstPaintSeen) {
        m_firstPaintSeen = true;
        // Queued: it runs once this paint's frame has gone to the screen.
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_firstFrameShown = true;
                UpdateActions();
            },
            Qt::QueuedConnection);
    }
    return QMainWindow::event(e);
}

bool StudioWindow::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress && m_panel->isAncestorOf(QApplication::focusWidget()))
        m_canvas->setFocus();
    return QMainWindow::eventFilter(watched, e);
}
