/*
 * Builds a Qt menu bar from the menu resource and keeps each command's id as a property on its
 * QAction. Opening a popup fires aboutToShow, which asks the frame for the state of the commands
 * and rebuilds the recent file entries; choosing an item posts its id to the frame. OpenPopup,
 * ClosePopup and ChooseItem emit the menu's own signals, so the same handlers run without a mouse.
 * The constructor stores the frame first because the handlers copy that pointer when they are
 * connected.
 */
#include "frame_menu.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "app.h"
#include "cmd_target.h"
#include "frame_wnd.h"
#include "window_widget.h"

namespace {
constexpr const char* kIdProperty = "commandId";

// An action without the property, such as a submenu's own, gives 0, which Update takes as no
// command.
unsigned IdOf(const QAction* action) { return action->property(kIdProperty).toUInt(); }

// The recent files stand where the placeholder is, "&1 path" and so on.
void FillRecentFiles(QMenu* menu, QAction* placeholder, CFrameWnd* frame) {
    // actions() returns a copy, so removing entries does not upset the loop. The placeholder has
    // the first slot's id too and is spared by its address. deleteLater keeps a removed entry
    // alive for ChooseItem, which may have found it before this refill and still triggers it.
    for (QAction* a : menu->actions())
        if (a != placeholder && IdOf(a) >= ID_FILE_MRU_FILE1 &&
            IdOf(a) < ID_FILE_MRU_FILE1 + kRecentFileSlots)
            menu->removeAction(a), a->deleteLater();
    std::vector<std::string> files = AfxGetApp() ? AfxGetApp()->RecentFiles() : std::vector<std::string>{};
    placeholder->setVisible(files.empty());
    for (unsigned i = 0; i < files.size() && i < kRecentFileSlots; ++i) {
        // Two files a and b become "&1 a" with ID_FILE_MRU_FILE1 and "&2 b" with the next id; each
        // goes in just before the placeholder, which keeps their order.
        auto* a = new QAction(QString("&%1 %2").arg(i + 1).arg(QString::fromStdString(files[i])), menu);
        unsigned id = ID_FILE_MRU_FILE1 + i;
        a->setProperty(kIdProperty, id);
        QObject::connect(a, &QAction::triggered, [frame, id] { frame->PostCommand(id); });
        menu->insertAction(placeholder, a);
    }
}
}  // namespace

struct FrameMenuBar::Impl {
    CFrameWnd* frame = nullptr;
    QMenuBar* bar = nullptr;
    std::vector<QMenu*> popups;

    void Update(QMenu* menu) {
        for (QAction* a : menu->actions()) {
            unsigned id = IdOf(a);
            if (a->isSeparator() || a->menu() || id == 0) continue;
            CCmdUI ui(id);
            // Given a CCmdUI, the route asks for the command's state instead of running it; a
            // command nobody handles is grayed.
            bool handled = frame->OnCmdMsg(id, &ui);
            a->setEnabled(handled && ui.IsEnabled());
            a->setCheckable(ui.GetCheck() != 0);
            a->setChecked(ui.GetCheck() != 0);
        }
    }

    void AddItems(QMenu* menu, const std::vector<MenuItem>& items) {
        QAction* placeholder = nullptr;
        for (const auto& item : items) {
            if (item.kind == MenuItem::Separator) {
                menu->addSeparator();
                continue;
            }
            if (item.kind == MenuItem::Popup) {
                QMenu* sub = menu->addMenu(QString::fromStdString(item.text));
                Wire(sub);
                AddItems(sub, item.items);
                continue;
            }
            QAction* a = menu->addAction(QString::fromStdString(item.text));
            a->setProperty(kIdProperty, item.id);
            unsigned id = item.id;
            CFrameWnd* f = frame;
            // The command comes after the menu has closed, as a posted message.
            QObject::connect(a, &QAction::triggered, [f, id] { f->PostCommand(id); });
            if (item.id == ID_FILE_MRU_FILE1) placeholder = a;
        }
        if (placeholder)
            QObject::connect(menu, &QMenu::aboutToShow,
                             [menu, placeholder, f = frame] { FillRecentFiles(menu, placeholder, f); });
    }

    // Must run before AddItems on the same menu. Qt calls slots in the order they were connected,
    // so Update goes over the old entries first and FillRecentFiles then adds new ones, which keep
    // QAction's enabled default.
    void Wire(QMenu* menu) {
        QObject::connect(menu, &QMenu::aboutToShow, [this, menu] { Update(menu); });
        QObject::connect(menu, &QMenu::hovered, [f = frame](QAction* a) {
            f->SetMessageText(a->isSeparator() || a->menu() ? std::string() : CommandPrompt(IdOf(a)));
        });
        QObject::connect(menu, &QMenu::aboutToHide, [f = frame] { f->SetIdleMessage(); });
    }

    // Looks only at the direct items of the top-level popups, so an item inside a submenu is not
    // found. owner is set only on a match.
    QAction* Find(unsigned id, QMenu** owner) const {
        for (QMenu* p : popups)
            for (QAction* a : p->actions())
                if (!a->isSeparator() && IdOf(a) == id) return *owner = p, a;
        return nullptr;
    }
};

FrameMenuBar::FrameMenuBar(CFrameWnd* frame, const MenuResource& menu) : m(std::make_unique<Impl>()) {
    m->frame = frame;
    m->bar = new QMenuBar(frame->Widget());
    m->bar->setNativeMenuBar(false);
    for (const auto& popup : menu.popups) {
        QMenu* q = m->bar->addMenu(QString::fromStdString(popup.text));
        m->Wire(q);
        m->AddItems(q, popup.items);
        m->popups.push_back(q);
    }
    m->bar->show();
}

// Defined here because unique_ptr needs the complete Impl to delete it.
FrameMenuBar::~FrameMenuBar() = default;

int FrameMenuBar::Height() const { return m->bar ? m->bar->sizeHint().height() : 0; }

void FrameMenuBar::SetWidth(int width) {
    if (m->bar) m->bar->setGeometry(0, 0, width, Height());
}

std::vector<std::string> FrameMenuBar::PopupTitles() const {
    std::vector<std::string> titles;
    for (QMenu* p : m->popups) titles.push_back(p->title().toStdString());
    return titles;
}

std::vector<MenuItemState> FrameMenuBar::OpenPopup(int index) {
    std::vector<MenuItemState> items;
    if (index < 0 || index >= static_cast<int>(m->popups.size())) return items;
    QMenu* menu = m->popups[index];
    // Emitting the signal refreshes the items without putting the popup on screen.
    emit menu->aboutToShow();
    for (QAction* a : menu->actions()) {
        if (!a->isVisible()) continue;
        MenuItemState s;
        s.id = IdOf(a);
        s.text = a->text().toStdString();
        s.separator = a->isSeparator();
        s.enabled = !s.separator && a->isEnabled();
        s.checked = a->isChecked();
        items.push_back(s);
    }
    return items;
}

bool FrameMenuBar::HighlightItem(int index, unsigned id) {
    if (index < 0 || index >= static_cast<int>(m->popups.size())) return false;
    for (QAction* a : m->popups[index]->actions())
        if (!a->isSeparator() && IdOf(a) == id) return a->hover(), true;
    return false;
}

void FrameMenuBar::ClosePopup(int index) {
    if (index >= 0 && index < static_cast<int>(m->popups.size())) emit m->popups[index]->aboutToHide();
}

bool FrameMenuBar::ChooseItem(unsigned id) {
    QMenu* owner = nullptr;
    QAction* a = m->Find(id, &owner);
    if (!a) return false;
    // The enabled state dates from the last opening, so it is refreshed before it is tested.
    emit owner->aboutToShow();
    if (!a->isEnabled()) {
        emit owner->aboutToHide();
        return false;
    }
    // The popup closes before the command runs, as it does under the mouse.
    emit owner->aboutToHide();
    a->trigger();
    // Delivers queued calls to the application object now, not at the next turn of the event loop;
    // deferred deletes stay queued.
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
    return true;
}

bool FrameMenuBar::PressKeyInPopup(int index, unsigned virtualKey) {
    if (index < 0 || index >= static_cast<int>(m->popups.size())) return false;
    QMenu* menu = m->popups[index];
    m->bar->setActiveAction(menu->menuAction());
    if (QApplication::activePopupWidget() != menu) return false;
    const int key = QtKeyFromVirtualKey(virtualKey);
    // Only letters carry text: 'S' sends "s", while an arrow key sends an empty string.
    const QString text = virtualKey >= 'A' && virtualKey <= 'Z' ? QString(QChar(virtualKey)).toLower() : QString();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(menu, &press);
    return true;
}
