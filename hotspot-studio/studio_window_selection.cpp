// The window's commands on the selection: choosing, the clipboard,
// arranging, snapping, and the Help menu. The work is SelectionEdits' and
// the canvas's; here they become actions, enabled only with something to
// act on.
#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QStatusBar>

#include "studio_help.h"
#include "studio_window.h"

namespace {
// One row per command. BuildArrangeActions, BuildArrangeMenu and UpdateSelectionActions all loop
// over this table, so a new row gets its action, its menu entry in row order and its enabling
// together. The name is the key by which Action finds the command again, so it must differ from
// the other commands' names.
const struct {
    const char* name;
    const char* text;
    const char* keys;
    const char* tip;
    Restack how;
} kStacking[] = {
    {"front", "Bring to &Front", "Ctrl+Shift+Up",
     "First in the list: the hotspot a browser follows where hotspots overlap", Restack::toFront},
    {"forward", "Bring For&ward", "Ctrl+Up", "One place up the list, over the hotspot before it",
     Restack::forward},
    {"backward", "Send &Backward", "Ctrl+Down", "One place down the list, under the hotspot after it",
     Restack::backward},
    {"back", "Send to Bac&k", "Ctrl+Shift+Down", "Last in the list, before a default area", Restack::toBack},
};

// Handled like kStacking, but without a column for keys: these commands get an empty key list and
// are reached from the menu.
const struct {
    const char* name;
    const char* text;
    const char* tip;
    Alignment how;
} kAligning[] = {
    {"alignleft", "Align &Left Edges", "Left edges on the selection's left edge", Alignment::left},
    {"alignright", "Align &Right Edges", "Right edges on the selection's right edge", Alignment::right},
    {"aligntop", "Align &Top Edges", "Top edges on the selection's top edge", Alignment::top},
    {"alignbottom", "Align Botto&m Edges", "Bottom edges on the selection's bottom edge", Alignment::bottom},
    {"aligncentresacross", "Align &Horizontal Centres",
     "Middles on one vertical line, the selection's middle", Alignment::centresAcross},
    {"aligncentresdown", "Align &Vertical Centres", "Middles on one horizontal line, the selection's middle",
     Alignment::centresDown},
};

const struct {
    const char* name;
    const char* text;
    const char* tip;
    Spread how;
} kSpreading[] = {
    {"distributeacross", "&Distribute Horizontally", "Equal gaps across between the outer two, three or more",
     Spread::across},
    {"distributedown", "Distribute Verti&cally", "Equal gaps down between the outer two, three or more",
     Spread::down},
};

// The size is part of the label, so the text has to be set again whenever the grid changes: a grid
// of 8 reads "Snap (grid 8 px)", with S as the mnemonic.
QString SnapText(const SnapSettings& snap) { return QString("&Snap (grid %1 px)").arg(snap.grid); }
}  // namespace

// QAction::triggered carries a checked flag, which the lambda drops so that commands can be plain
// functions without arguments. With the window as context, the connection ends when the window is
// destroyed.
void StudioWindow::AddDoing(const QString& name, const QString& text, const QList<QKeySequence>& keys,
                            const QString& tip, std::function<void()> does) {
    connect(Add(name, text, keys, tip), &QAction::triggered, this, [does = std::move(does)] { does(); });
}

// Call this before changing the selection, or the typed text would be committed with other areas
// selected. Focus outside the panel, or no focus widget at all, leaves things as they are.
void StudioWindow::EndPanelEdit() {
    // Leaving the field commits it, as a click elsewhere does.
    if (m_panel->isAncestorOf(QApplication::focusWidget())) m_canvas->setFocus();
}

void StudioWindow::BuildSelectionActions() {
    AddDoing("selectall", "Select &All", {QKeySequence::SelectAll}, "Select every hotspot", [this] {
        EndPanelEdit();
        m_canvas->Selection().SelectAll();
    });
    AddDoing("selectnone", "Select &None", {QKeySequence("Ctrl+Shift+A")}, "Select no hotspot", [this] {
        EndPanelEdit();
        m_canvas->Selection().Clear();
    });
    // The order matters: Ids is read after Step, so the canvas scrolls to the newly selected
    // hotspot and not to the one just left. The two actions below copy this lambda, which holds
    // only the window pointer.
    const auto step = [this](int by) {
        EndPanelEdit();
        m_canvas->Selection().Step(by);
        m_canvas->BringIntoView(m_canvas->Selection().Ids());
    };
    AddDoing("next", "Ne&xt Hotspot", {QKeySequence(Qt::Key_BracketRight)},
             "Select the hotspot after the selected one in the list, in sight", [step] { step(1); });
    AddDoing("previous", "Previ&ous Hotspot", {QKeySequence(Qt::Key_BracketLeft)},
             "Select the hotspot before the selected one in the list, in sight", [step] { step(-1); });
}

void StudioWindow::BuildClipboardActions() {
    AddDoing("cut", "Cu&t", {QKeySequence::Cut}, "Move the selected hotspots to the clipboard", [this] {
        EndPanelEdit();
        m_edits->Cut();
    });
    // Unlike its neighbours, this does not call EndPanelEdit: the selection stays, so a field
    // being typed into can keep the focus.
    AddDoing("copy", "&Copy", {QKeySequence::Copy},
             "Copy the selected hotspots to the clipboard, for another studio and as HTML <area> text",
             [this] { m_edits->Copy(); });
    AddDoing("paste", "&Paste", {QKeySequence::Paste},
             "Add the hotspots on the clipboard (or its <area> text), a little down and right", [this] {
                 EndPanelEdit();
                 // What Paste reports is joined into one status bar message, shown for 8 seconds.
                 // With nothing to report, a message already there is left alone.
                 QStringList notes;
                 for (const std::string& note : m_edits->Paste()) notes << QString::fromStdString(note);
                 if (!notes.isEmpty()) statusBar()->showMessage(notes.join(" "), 8000);
             });
    AddDoing("duplicate", "Dupl&icate", {QKeySequence("Ctrl+D")},
             "A copy of the selected hotspots a little down and right; the clipboard keeps what it holds",
             [this] {
                 EndPanelEdit();
                 m_edits->Duplicate();
             });
    // A change is looked at right away, whether or not the first frame has been shown. The flag is
    // set before UpdateActions so that ClipboardLooked then answers true without a second look.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        m_edits->ClipboardChanged();
        m_clipboardLooked = true;
        UpdateActions();
    });
}

// Looks at most once by itself; later changes arrive through dataChanged. A window that is not
// visible may look at once, while a visible one waits for m_firstFrameShown. Until then the answer
// is false and Paste stays disabled, so the actions have to be updated again after the first
// frame.
bool StudioWindow::ClipboardLooked() {
    // Nothing can be pasted without a picture: no need to look before one.
    if (!m_clipboardLooked && !m_doc.Title().empty() && (m_firstFrameShown || !isVisible())) {
        m_edits->ClipboardChanged();
        m_clipboardLooked = true;
    }
    return m_clipboardLooked;
}

void StudioWindow::BuildArrangeActions() {
    for (const auto& row : kStacking) {
        const Restack how = row.how;
        AddDoing(row.name, row.text, {QKeySequence(row.keys)}, row.tip,
                 [this, how] { m_edits->Reorder(how); });
    }
    for (const auto& row : kAligning) {
        const Alignment how = row.how;
        AddDoing(row.name, row.text, {}, row.tip, [this, how] { m_edits->Align(how); });
    }
    for (const auto& row : kSpreading) {
        const Spread how = row.how;
        AddDoing(row.name, row.text, {}, row.tip, [this, how] { m_edits->Distribute(how); });
    }
}

void StudioWindow::BuildSnapActions() {
    // Made with Add and not AddDoing because it needs toggled, which carries the new state, where
    // AddDoing's commands receive none.
    QAction* snap =
        Add("snap", SnapText(m_canvas->Snap()), {},
            "While drawing and dragging, snap to the grid and to other hotspots' vertices and edges");
    snap->setCheckable(true);
    connect(snap, &QAction::toggled, this, [this](bool on) {
        // Read, changed and written back whole, so that switching snapping keeps the grid size.
        // The size command below keeps the on state in the same way.
        SnapSettings settings = m_canvas->Snap();
        settings.on = on;
        m_canvas->SetSnap(settings);
    });
    AddDoing("snapgrid", "Snap &Grid Size...", {}, "How far apart the snapping grid's lines are",
             [this, snap] {
                 const std::optional<int> size = askGridSize(m_canvas->Snap().grid);
                 // A cancelled question and a size below 1 both leave the grid and the label as
                 // they were: 0 is refused, 1 is the smallest size taken.
                 if (!size || *size < 1) return;
                 SnapSettings settings = m_canvas->Snap();
                 settings.grid = *size;
                 m_canvas->SetSnap(settings);
                 snap->setText(SnapText(settings));
             });
}

void StudioWindow::BuildHelpActions() {
    AddDoing("shortcuts", "&Keyboard Shortcuts", {}, "Every command of the menus with its keys",
             [this] { ShowShortcuts(this, *menuBar()); });
    AddDoing("about", "&About hotspot-studio", {}, "The studio's name, version and what it does",
             [this] { ShowAbout(this); });
}

// Needs BuildArrangeActions to have run, since the entries are looked up by name. The menu shows
// those same QAction objects, so enabling one in UpdateSelectionActions also changes its menu
// entry.
void StudioWindow::BuildArrangeMenu() {
    QMenu* arrange = menuBar()->addMenu("A&rrange");
    for (const auto& row : kStacking) arrange->addAction(Action(row.name));
    arrange->addSeparator();
    for (const auto& row : kAligning) arrange->addAction(Action(row.name));
    arrange->addSeparator();
    for (const auto& row : kSpreading) arrange->addAction(Action(row.name));
}

void StudioWindow::BuildHelpMenu() {
    QMenu* help = menuBar()->addMenu("&Help");
    help->addAction(Action("shortcuts"));
    help->addAction(Action("about"));
}

void StudioWindow::UpdateSelectionActions() {
    const AreaSelection& selection = m_canvas->Selection();
    const std::size_t count = m_doc.Areas().size();
    // Compares counts: 3 selected of 5 enables it, while 5 of 5, or 0 of 0 in an empty map,
    // disables it.
    Action("selectall")->setEnabled(selection.Count() < count);
    Action("selectnone")->setEnabled(!selection.IsEmpty());
    // With one area, selected already, there is nowhere to step to.
    const bool steps = count > 1 || (count == 1 && selection.IsEmpty());
    // Both directions share one condition, so neither is disabled at an end of the list. With 2
    // areas or more they are enabled whatever is selected; with none they are disabled.
    Action("next")->setEnabled(steps);
    Action("previous")->setEnabled(steps);
    Action("cut")->setEnabled(m_edits->CanChangeAll());
    Action("copy")->setEnabled(m_edits->CanCopy());
    // Stricter than Copy: a duplicate adds areas to the document, so it also needs the title that
    // ClipboardLooked takes as the sign of an open picture.
    Action("duplicate")->setEnabled(m_edits->CanCopy() && !m_doc.Title().empty());
    // ClipboardLooked has to come first: it may do the look that CanPaste's answer depends on, and
    // while it is false CanPaste is not asked.
    Action("paste")->setEnabled(ClipboardLooked() && m_edits->CanPaste());
    // Asked row by row, since the answer can differ within one table, as between moving forward
    // and moving backward.
    for (const auto& row : kStacking) Action(row.name)->setEnabled(m_edits->CanReorder(row.how));
    for (const auto& row : kAligning) Action(row.name)->setEnabled(m_edits->CanAlign(row.how));
    for (const auto& row : kSpreading) Action(row.name)->setEnabled(m_edits->CanDistribute(row.how));
}
