/*
 * Puts a single-selection list of text lines on a QListWidget, which holds both the lines and the
 * selection, so nothing here has to be kept in step with it. Create makes the widget; the other
 * methods look it up anew through ListOf and answer LB_ERR, 0 or an empty string when there is
 * none. An index is a row as shown, so in a sorted list a later line can shift it.
 */
#include "list_box.h"

#include <QListWidget>

namespace {
QListWidget* ListOf(const CWnd* wnd) { return qobject_cast<QListWidget*>(wnd->Widget()); }

// Qt makes the first line current when the list gets the focus, which shows
// it as chosen and makes Down go to the second; a classic list box with no
// selection has no current line, and Down selects the first.
class ListBoxWidget : public QListWidget {
   public:
    using QListWidget::QListWidget;

   protected:
    void focusInEvent(QFocusEvent* e) override {
        QListWidget::focusInEvent(e);
        if (selectedItems().isEmpty()) selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
};
}  // namespace

bool CListBox::Create(unsigned long style, const CRect& rect, CWnd* parent, unsigned id) {
    if (IsWindow() || !parent || !parent->Widget()) return false;
    auto* list = new ListBoxWidget(parent->Widget());
    list->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Set before any line is added, so that each one goes straight to its sorted place.
    list->setSortingEnabled((style & LBS_SORT) != 0);
    AttachControlWidget(list, parent, id, style);
    return true;
}

int CListBox::AddString(const std::string& text) {
    QListWidget* list = ListOf(this);
    if (!list) return LB_ERR;
    auto* item = new QListWidgetItem(QString::fromStdString(text));
    list->addItem(item);
    // Asked after the insertion: adding "a" to a sorted list that holds "b" gives 0, not 1.
    return list->row(item);
}

int CListBox::GetCount() const {
    QListWidget* list = ListOf(this);
    return list ? list->count() : 0;
}

std::string CListBox::GetText(int index) const {
    QListWidget* list = ListOf(this);
    QListWidgetItem* item = list ? list->item(index) : nullptr;
    return item ? item->text().toStdString() : std::string();
}

int CListBox::GetCurSel() const {
    QListWidget* list = ListOf(this);
    if (!list) return LB_ERR;
    QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? LB_ERR : list->row(selected.front());
}

int CListBox::SetCurSel(int index) {
    QListWidget* list = ListOf(this);
    if (!list) return LB_ERR;
    if (index < 0 || index >= list->count()) {
        list->clearSelection();
        // clearSelection leaves the current line in place; dropping it too makes Down start at the
        // first line.
        list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return LB_ERR;
    }
    list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    return index;
}
