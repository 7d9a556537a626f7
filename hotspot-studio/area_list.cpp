/*
 * Shows the document's areas as rows without copying their content. The model keeps just the ids
 * it has told the view about; data looks up the area behind an id whenever a cell is shown. After
 * a change the ids must be brought into line by Follow or FollowRows before rows are selected by
 * id. AreaList sets m_filling around its own updates, so that only choices made by the user reach
 * onChosen.
 */
#include "area_list.h"

#include <algorithm>

#include "area_shapes.h"
#include "hotspot-export/script_link.h"

namespace {
QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QString ShapeText(const Area& area) {
    switch (area.shape) {
        case AreaShape::rect:
            return "rectangle";
        case AreaShape::circle:
            return QString("circle, radius %1").arg(CircleOf(area).radius);
        case AreaShape::poly:
            return QString("polygon, %1 points").arg(area.coords.size() / 2);
        case AreaShape::defaultArea:
            return "default";
    }
    return {};
}
}  // namespace

QVariant AreaModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || std::size_t(index.row()) >= m_ids.size()) return {};
    const int id = m_ids[std::size_t(index.row())];
    // The ids can lag behind the document until the next Follow; a row whose area is gone reads as
    // empty.
    const Area* area = m_doc.Find(id);
    if (!area) return {};
    if (role == Qt::UserRole) return id;
    const int column = index.column();
    // Looked up for the link column alone; the other columns do without it.
    const std::string link = column == 1 ? LinkOf(*area) : std::string{};
    if (role == Qt::FontRole && column == 1 && link.empty()) {
        // Set apart from a link: what shows there is no place to go.
        QFont font;
        font.setItalic(true);
        return font;
    }
    if (role == Qt::ToolTipRole && column == 1 && ScriptScheme(link))
        return "A browser runs this link as script; it is kept as written and never followed here";
    if (role != Qt::DisplayRole) return {};
    switch (column) {
        case 0:
            return FromUtf8(m_doc.Title());
        case 1: {
            const std::string alt = area->Value("alt").value_or(std::string{});
            // The link if there is one, else the alt text, else "no link". The last two are the
            // ones FontRole sets in italics.
            const QString text =
                link.empty() ? (alt.empty() ? QString("no link") : FromUtf8(alt)) : FromUtf8(link);
            // Kept as written: a browser would run it, the studio never
            // follows it. First, so that a narrow column still shows it.
            return ScriptScheme(link) ? "[script] " + text : text;
        }
        case 2:
            return ShapeText(*area);
        default:
            return FromUtf8(m_doc.PlaceOf(id));
    }
}

QVariant AreaModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    // A page's area lives on a line of it, not in a record.
    static const char* const kNames[] = {"Title", "Link", "Shape", "Record"};
    // The last heading depends on the store, which is why Follow announces the headers as changed
    // too.
    if (section == 3 && m_doc.Store() && !m_doc.Records()) return "Place";
    return section >= 0 && section < 4 ? kNames[section] : QVariant();
}

// Rows first: index() gives an invalid index for a row the model does not have yet, so the range
// up to now - 1 needs m_ids at its new length.
void AreaModel::Follow() {
    FollowRows();
    const std::size_t now = m_doc.Areas().size();
    // The rows kept may show other content; the view reads again those it shows.
    if (now) emit dataChanged(index(0, 0), index(int(now) - 1, 3));
    emit headerDataChanged(Qt::Horizontal, 0, 3);
}

// Rows are brought into line first, so that an area's place in the document is also its row. An id
// whose row does not match, because the rows still lag, is passed over instead of marking a wrong
// row.
void AreaModel::Follow(const StudioDocument::Touched& touched) {
    if (touched.all) return Follow();
    if (touched.rows) FollowRows();
    for (int id : touched.ids)
        if (const std::optional<std::size_t> at = m_doc.IndexOf(id);
            at && *at < m_ids.size() && m_ids[*at] == id)
            emit dataChanged(index(int(*at), 0), index(int(*at), 3));
}

// Finds the ids alike at the head and at the tail and replaces what lies between. From 1 2 3 4 to
// 1 3 4, head is 1 and tail is 2, so row 1 is removed and nothing inserted. From 1 2 3 to 1 3 2,
// head is 1 and tail is 0: rows 1 and 2 go and come back in the new order. The tail stops short of
// the head, so no row counts twice.
void AreaModel::FollowRows() {
    const std::size_t now = m_doc.Areas().size(), was = m_ids.size();
    std::size_t head = 0, tail = 0;
    while (head < std::min(now, was) && m_ids[head] == m_doc.IdAt(head)) ++head;
    while (tail < std::min(now, was) - head && m_ids[was - 1 - tail] == m_doc.IdAt(now - 1 - tail)) ++tail;
    if (was - tail > head) {
        // Qt wants the ids changed between the begin and end calls, so that selections and
        // persistent indexes are adjusted along with the rows.
        beginRemoveRows({}, int(head), int(was - tail - 1));
        m_ids.erase(m_ids.begin() + std::ptrdiff_t(head), m_ids.end() - std::ptrdiff_t(tail));
        endRemoveRows();
    }
    // m_ids now holds just the head and the tail, so the new ids go in at head.
    if (now - tail > head) {
        beginInsertRows({}, int(head), int(now - tail - 1));
        std::vector<int> came;
        for (std::size_t i = head; i < now - tail; ++i) came.push_back(m_doc.IdAt(i));
        m_ids.insert(m_ids.begin() + std::ptrdiff_t(head), came.begin(), came.end());
        endInsertRows();
    }
}

AreaList::AreaList(const StudioDocument& doc, QWidget* parent) : QTreeView(parent), m_doc(doc), m_model(doc) {
    setModel(&m_model);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setToolTip(
        "Every area of the picture, in the order a browser tries them; choose them (Shift, Ctrl: several) to "
        "select them");
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Connected after setModel, which gives the view a new selection model; an earlier connection
    // would listen to the old one.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (m_filling || !onChosen) return;
        std::vector<int> rows;
        for (const QModelIndex& at : selectionModel()->selectedRows()) rows.push_back(at.row());
        // selectedRows follows the order of selecting, not that of the list, and onChosen promises
        // the list's order.
        std::sort(rows.begin(), rows.end());
        std::vector<int> ids;
        for (int row : rows) ids.push_back(m_model.IdAt(row));
        onChosen(ids);
    });
}

void AreaList::Refill(const std::vector<int>& selected) {
    // Removing a selected row changes the selection, which would otherwise be reported as the
    // user's choice.
    m_filling = true;
    m_model.Follow();
    m_filling = false;
    ShowSelected(selected);
}

void AreaList::Follow(const StudioDocument::Touched& touched) {
    m_filling = true;
    m_model.Follow(touched);
    m_filling = false;
}

void AreaList::AppendNew() {
    m_filling = true;
    m_model.FollowRows();
    m_filling = false;
}

// Ids without a matching row are left out. An empty result clears the selection and leaves the
// current row and the scrolling alone.
void AreaList::ShowSelected(const std::vector<int>& ids) {
    std::vector<int> rows;
    for (int id : ids)
        if (const std::optional<std::size_t> at = m_doc.IndexOf(id);
            at && int(*at) < m_model.rowCount() && m_model.IdAt(int(*at)) == id)
            rows.push_back(int(*at));
    std::sort(rows.begin(), rows.end());
    // Runs of rows as one range each: a selection of every area stays one.
    QItemSelection selection;
    // Rows 2, 3, 4 and 9 become the ranges 2 to 4 and 9. The test with <= lets a repeated row join
    // its run.
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t j = i;
        while (j + 1 < rows.size() && rows[j + 1] <= rows[j] + 1) ++j;
        selection.select(m_model.index(rows[i], 0), m_model.index(rows[j], 3));
        i = j + 1;
    }
    m_filling = true;
    // Replaces the old selection in one step, whole rows at a time.
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (!rows.empty()) {
        // Keyboard steps go on from a current row that is among them.
        if (!currentIndex().isValid() || !selectionModel()->isRowSelected(currentIndex().row(), {}))
            selectionModel()->setCurrentIndex(m_model.index(rows.front(), 0), QItemSelectionModel::NoUpdate);
        scrollTo(currentIndex());
    }
    m_filling = false;
}

QString AreaList::Text(int row, int column) const {
    return m_model.data(m_model.index(row, column), Qt::DisplayRole).toString();
}

QString AreaList::HeaderText(int column) const {
    return m_model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

bool AreaList::IsRowSelected(int row) const { return selectionModel()->isRowSelected(row, {}); }

// Unlike ShowSelected, this leaves m_filling off, so the selection it makes reaches onChosen as a
// click would.
void AreaList::SetCurrentRow(int row) { setCurrentIndex(m_model.index(row, 0)); }

QRect AreaList::RowRect(int row) const { return visualRect(m_model.index(row, 0)); }

// Compares the text as displayed, so a script link is found only with its "[script] " prefix, and
// "no link" finds the first area with neither link nor alt text.
int AreaList::RowWithLink(const QString& text) const {
    for (int row = 0; row < RowCount(); ++row)
        if (Text(row, 1) == text) return row;
    return -1;
}
