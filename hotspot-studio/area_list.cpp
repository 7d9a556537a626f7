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

AreaList::AreaList(const StudioDocument& doc, QWidget* parent) : QTreeWidget(parent), m_doc(doc) {
    setHeaderLabels({"Title", "Link", "Shape", "Record"});
    setRootIsDecorated(false);
    setToolTip(
        "Every area of the picture, in the order a browser tries them; choose them (Shift, Ctrl: several) to "
        "select them");
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (m_filling || !onChosen) return;
        std::vector<int> ids;
        for (int i = 0; i < topLevelItemCount(); ++i)
            if (topLevelItem(i)->isSelected()) ids.push_back(topLevelItem(i)->data(0, Qt::UserRole).toInt());
        onChosen(ids);
    });
}

void AreaList::AddRow(std::size_t index) {
    const Area& area = m_doc.Areas()[index];
    const int id = m_doc.IdAt(index);
    const std::string link = LinkOf(area);
    const std::string alt = area.Value("alt").value_or(std::string{});
    auto* item = new QTreeWidgetItem(
        this, {FromUtf8(m_doc.Title()),
               link.empty() ? (alt.empty() ? QString("no link") : FromUtf8(alt)) : FromUtf8(link),
               ShapeText(area), FromUtf8(m_doc.PlaceOf(id))});
    // Set apart from a link: what shows there is no place to go.
    if (link.empty()) {
        QFont font = item->font(1);
        font.setItalic(true);
        item->setFont(1, font);
    }
    // Kept as written: a browser would run it, the studio never follows it.
    // First, so that a narrow column still shows it.
    if (ScriptScheme(link)) {
        item->setText(1, "[script] " + item->text(1));
        item->setToolTip(1, "A browser runs this link as script; it is kept as written and never followed here");
    }
    item->setData(0, Qt::UserRole, id);
}

void AreaList::Refill(const std::vector<int>& selected) {
    m_filling = true;
    clear();
    // A page's area lives on a line of it, not in a record.
    headerItem()->setText(3, m_doc.Store() && !m_doc.Records() ? "Place" : "Record");
    for (std::size_t i = 0; i < m_doc.Areas().size(); ++i) AddRow(i);
    m_filling = false;
    ShowSelected(selected);
}

void AreaList::AppendNew() {
    // The list follows the document row for row; a reading only appends.
    m_filling = true;
    for (auto i = std::size_t(topLevelItemCount()); i < m_doc.Areas().size(); ++i) AddRow(i);
    m_filling = false;
}

void AreaList::ShowSelected(const std::vector<int>& ids) {
    std::vector<int> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    QItemSelection rows;
    QTreeWidgetItem* first = nullptr;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = topLevelItem(i);
        if (!std::binary_search(sorted.begin(), sorted.end(), item->data(0, Qt::UserRole).toInt())) continue;
        const QModelIndex at = indexFromItem(item);
        rows.select(at, at);
        if (!first) first = item;
    }
    m_filling = true;
    selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (first) {
        // Keyboard steps go on from a current row that is among them.
        if (!currentItem() || !currentItem()->isSelected())
            selectionModel()->setCurrentIndex(indexFromItem(first), QItemSelectionModel::NoUpdate);
        scrollToItem(currentItem());
    }
    m_filling = false;
}
