/*
 * Edits the attributes of one area, named by m_id, where 0 means none. Show sets the id and Fill
 * copies the area into the widgets; Commit goes the other way, through StudioEdits, when a field
 * is entered or left. The area is looked up by id each time and no pointer to it is kept between
 * calls. Signals that only a user's action sends keep Fill from being taken for an edit.
 */
#include "area_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>

#include "area_shapes.h"
#include "studio_edits.h"

namespace {
QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// The attributes the fields edit; any other is shown in the table.
bool HasAField(const std::string& name) {
    // HTML attribute names ignore case, so HREF counts as href here while the area keeps its own
    // spelling. The lambda takes unsigned char because tolower is undefined for negative values.
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower == "href" || lower == "nohref" || lower == "alt" || lower == "title" || lower == "target";
}

QLineEdit* NewField(const QString& tip) {
    auto* edit = new QLineEdit;
    edit->setToolTip(tip);
    return edit;
}
}  // namespace

AreaPanel::AreaPanel(StudioDocument& doc, QWidget* parent) : QWidget(parent), m_doc(doc) {
    Build();
    // The target has to stay last: the combo box's handler commits m_fields.back().
    m_fields = {{m_href, "href"}, {m_alt, "alt"}, {m_title, "title"}, {m_target->lineEdit(), "target"}};
    for (const Field& field : m_fields) HandKeysBack(field);
    // textEdited comes from typing, not from setText, so Fill calls ShowBytes itself.
    connect(m_href, &QLineEdit::textEdited, this, [this] { ShowBytes(); });
    // clicked, not toggled: Fill sets the box with setChecked, which must not turn into an edit of
    // the document.
    connect(m_noHref, &QCheckBox::clicked, this, [this](bool on) {
        if (m_id) StudioEdits(m_doc).SetNoHref(m_id, on);
    });
    // A target chosen from the list is committed as one typed and entered.
    connect(m_target, &QComboBox::activated, this, [this] { Commit(m_fields.back()); });
    Show(0);
}

AreaPanel::~AreaPanel() = default;

// Cuts the connections from these widgets to the panel, so that a field losing the focus
// afterwards no longer commits to the document.
void AreaPanel::Detach() {
    for (const Field& field : m_fields) field.edit->disconnect(this);
    m_noHref->disconnect(this);
    m_target->disconnect(this);
}

void AreaPanel::Build() {
    m_href = NewField("Where the area leads (href) (F2)");
    m_href->setPlaceholderText("Link of the selected area");
    m_hrefBytes = new QLabel;
    m_noHref = new QCheckBox("&No link (nohref)");
    m_noHref->setToolTip("On: the area leads nowhere, its link removed");
    m_alt = NewField("The alternative text, for who cannot see the picture");
    m_title = NewField("The text a browser shows over the area");
    m_target = new QComboBox;
    m_target->setEditable(true);
    // A name typed by hand stays out of the list, which keeps its fixed entries.
    m_target->setInsertPolicy(QComboBox::NoInsert);
    m_target->addItems({"", "_blank", "_self", "_parent", "_top"});
    m_target->setToolTip("Where the link opens: a window's or frame's name, or one of the four");
    m_others = new QTableWidget(0, 2);
    m_others->setHorizontalHeaderLabels({"Attribute", "Value"});
    m_others->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_others->verticalHeader()->hide();
    m_others->horizontalHeader()->setStretchLastSection(true);
    m_others->setToolTip("The area's other attributes, kept as they are");
    // A few rows; most areas have none, and the list beside needs the room.
    m_others->setMaximumHeight(m_others->fontMetrics().height() * 7);
    auto* form = new QFormLayout;
    form->addRow("&Link:", m_href);
    form->addRow(QString(), m_hrefBytes);
    form->addRow(QString(), m_noHref);
    form->addRow("&Alt text:", m_alt);
    form->addRow("T&itle:", m_title);
    form->addRow("Tar&get:", m_target);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel("Other attributes:"));
    layout->addWidget(m_others);
}

// Enter keeps the text and Esc takes it back; either way the keys go back
// (to the canvas, where the tool letters and Delete act).
void AreaPanel::HandKeysBack(const Field& field) {
    // Enter makes QLineEdit send editingFinished as well, and so does the focus leaving in onDone.
    // The repeated Commit does no harm, as it finds the text already equal.
    connect(field.edit, &QLineEdit::returnPressed, this, [this, field] {
        Commit(field);
        if (onDone) onDone();
    });
    connect(field.edit, &QLineEdit::editingFinished, this, [this, field] { Commit(field); });
    // On the widget that has the focus: a combo box's, not its line's.
    QWidget* focused = field.edit->focusProxy() ? field.edit->focusProxy() : field.edit;
    auto* revert = new QAction(focused);
    revert->setShortcut(Qt::Key_Escape);
    // Esc acts only while this very widget has the focus, so the actions of the several fields do
    // not compete for the key.
    revert->setShortcutContext(Qt::WidgetShortcut);
    focused->addAction(revert);
    connect(revert, &QAction::triggered, this, [this] {
        // Forced, since the field being typed in is the one to take back. With the stored text
        // restored, the commit that follows as the focus leaves finds nothing to change.
        Fill(true);
        if (onDone) onDone();
    });
}

// Writes only if the text differs from what is stored, so walking through the fields makes no
// edits. A missing attribute compares as empty: leaving a blank alt field blank adds no alt. With
// no area selected, or one that is gone, nothing happens.
void AreaPanel::Commit(const Field& field) {
    const Area* area = m_doc.Find(m_id);
    if (!area) return;
    const std::string text = field.edit->text().toStdString();
    const std::string_view name = field.name;
    if (name == "href") {
        if (text != area->Href()) StudioEdits(m_doc).SetHref(m_id, text);
    } else if (text != area->Value(name).value_or(std::string{})) {
        StudioEdits(m_doc).SetText(m_id, name, text);
    }
}

void AreaPanel::Show(int id) {
    // Another area overwrites all the fields; the same one shown again, as after an edit
    // elsewhere, spares text still being typed.
    const bool another = id != m_id;
    m_id = id;
    m_href->setPlaceholderText("Link of the selected area");
    Fill(another);
}

void AreaPanel::ShowSeveral(std::size_t count) {
    // Goes first, as Show puts the usual placeholder back. It also empties the link field, without
    // which the count would not be seen.
    Show(0);
    m_href->setPlaceholderText(QString("%1 areas selected").arg(count));
}

bool AreaPanel::IsEditable() const { return m_id && m_doc.CanChange(m_id); }

void AreaPanel::EditLink() {
    m_href->setFocus();
    // All selected, so that typing replaces the old link.
    m_href->selectAll();
}

// Without force, a field that has the focus and holds typed text is left as it is. setText resets
// isModified, so a field filled here counts as untouched until the user types again. With no area
// the fields are emptied and disabled.
void AreaPanel::Fill(bool force) {
    const Area* area = m_doc.Find(m_id);
    const bool editable = IsEditable();
    for (const Field& field : m_fields) {
        field.edit->setEnabled(editable);
        if (!force && field.edit->hasFocus() && field.edit->isModified()) continue;
        const std::string_view name = field.name;
        const std::string value = !area            ? std::string{}
                                  : name == "href" ? area->Href()
                                                   : area->Value(name).value_or(std::string{});
        field.edit->setText(FromUtf8(value));
    }
    m_target->setEnabled(editable);
    m_noHref->setEnabled(editable);
    m_noHref->setChecked(area && area->Find("nohref"));
    FillOthers(area);
    ShowBytes();
}

void AreaPanel::FillOthers(const Area* area) {
    // Dropping the rows deletes their items too; the table owns those set below.
    m_others->setRowCount(0);
    if (!area) return;
    for (const AreaAttribute& a : area->attributes) {
        if (HasAField(a.name)) continue;
        const int row = m_others->rowCount();
        m_others->insertRow(row);
        m_others->setItem(row, 0, new QTableWidgetItem(FromUtf8(a.name)));
        // Tells an attribute written without a value from one whose value is empty.
        m_others->setItem(row, 1,
                          new QTableWidgetItem(a.hasValue ? FromUtf8(a.value) : QString("(no value)")));
    }
}

// Runs on each keystroke and after each Fill. With no limit the label is hidden.
void AreaPanel::ShowBytes() {
    const std::optional<std::size_t> limit = m_doc.LinkLimit();
    m_hrefBytes->setVisible(limit.has_value());
    if (!limit) return;
    // The limit counts UTF-8 bytes, not characters: "café" is 4 characters but 5 bytes, so a limit
    // of 4 would already show the warning.
    const auto bytes = static_cast<std::size_t>(m_href->text().toUtf8().size());
    // Said as the user types, not cut: the save asks before it cuts.
    m_hrefBytes->setText(bytes <= *limit
                             ? QString("%1 of %2 bytes").arg(bytes).arg(*limit)
                             : QString("%1 of %2 bytes: a save cuts the rest").arg(bytes).arg(*limit));
}
