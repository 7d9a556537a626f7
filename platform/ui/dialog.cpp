#include "dialog.h"

#include <QEventLoop>
#include <QFont>
#include <QWidget>
#include <algorithm>

#include "app.h"
#include "button.h"
#include "data_exchange.h"
#include "dialog_keys.h"
#include "dialog_template.h"
#include "edit.h"
#include "key_state.h"
#include "list_box.h"
#include "metrics.h"
#include "window_widget.h"

namespace {
ModalDialogRunner& runner() {
    static ModalDialogRunner r;
    return r;
}

CRect PixelsOf(const ControlTemplate& c) {
    int x = DialogUnitsToPixelsX(c.x);
    int y = DialogUnitsToPixelsY(c.y);
    return {x, y, x + DialogUnitsToPixelsX(c.cx), y + DialogUnitsToPixelsY(c.cy)};
}

// The face of classic dialogs.
constexpr COLORREF kDialogFace = RGB(192, 192, 192);

// Ids from here up to the system's are commands; below are controls.
constexpr unsigned kFirstCommandId = 0x8000;
constexpr unsigned kFirstSystemCommandId = 0xF000;

// The classic window manager invalidates what a closing window uncovers as
// it goes, so a caller that asks for the paint next (UpdateWindow) draws on
// a repainted owner; the X server's report of it comes only later.
void RepaintWhatItUncovers(QWidget* closing, CWnd* owner) {
    QWidget* below = owner ? owner->Widget() : nullptr;
    if (!closing->isVisible() || !below || !below->isVisible()) return;
    const QRect frame = closing->frameGeometry();
    const QRect part = QRect(below->mapFromGlobal(frame.topLeft()), frame.size()).intersected(below->rect());
    if (part.isEmpty()) return;
    owner->Exposed({part.left(), part.top(), part.right() + 1, part.bottom() + 1});
    if (auto* widget = dynamic_cast<WindowWidget*>(below)) widget->UncoveredByOwnWindow(part);
}
}  // namespace

ModalDialogRunner SetModalDialogRunner(ModalDialogRunner next) {
    ModalDialogRunner previous = std::move(runner());
    runner() = std::move(next);
    return previous;
}

CDialog::CDialog(unsigned templateId, CWnd* parent) : m_pParentWnd(parent), m_templateId(templateId) {
    SetBackgroundColor(kDialogFace);
}

CDialog::~CDialog() {
    m_templateControls.clear();
    DestroyWindow();
}

bool CDialog::CreateFromTemplate() {
    const DialogTemplate* t = FindDialogTemplate(m_templateId);
    if (!t || IsWindow()) return false;
    m_keyFilter = nullptr;  // went with the previous window
    m_style = t->style;
    CSize client{DialogUnitsToPixelsX(t->cx), DialogUnitsToPixelsY(t->cy)};
    if (!CreateTopLevel(t->caption, client, true)) return false;
    // The template's font, so that texts fit the sizes given in dialog units.
    QFont font(QString::fromStdString(t->fontFace));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, t->fontPoints * 4 / 3));
    Widget()->setFont(font);
    // Tab goes round the controls only; the dialog keeps the keys when none can.
    Widget()->setFocusPolicy(Qt::ClickFocus);
    // Owned: the window system keeps it above its owner.
    if (CWnd* owner = GetOwner(); owner && owner->Widget())
        Widget()->setParent(owner->Widget(), Widget()->windowFlags());
    PlaceFromTemplate(*t);
    CreateControls(*t);
    // The dialog holds the focus until a control is given it: Qt hands a
    // window activated without a focus widget to its first tab stop, and an
    // initialisation returning false must leave the focus on no control.
    Widget()->setFocus(Qt::OtherFocusReason);
    return true;
}

CWnd* CDialog::GetOwner() const {
    CWnd* owner = m_pParentWnd;
    while (owner && owner->GetParent()) owner = owner->GetParent();
    if (!owner && AfxGetApp()) owner = AfxGetApp()->m_pMainWnd;
    return owner == this ? nullptr : owner;
}

// The template's position counts from the owner's client area, else from
// the screen's corner.
void CDialog::PlaceFromTemplate(const DialogTemplate& t) {
    CRect outer;
    GetWindowRect(&outer);
    CPoint at{DialogUnitsToPixelsX(t.x), DialogUnitsToPixelsY(t.y)};
    if (CWnd* owner = GetOwner(); owner && owner->IsWindow()) {
        CPoint origin = owner->ClientOriginOnScreen();
        at = {origin.x + at.x, origin.y + at.y};
    }
    at = KeepOnScreen(at, {outer.Width(), outer.Height()});
    SetWindowPos(nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    if (t.style & DS_CENTER) CenterWindow();
}

void CDialog::ControlAttached(QWidget* control) {
    if (!m_keyFilter) m_keyFilter = new DialogKeyFilter(this, Widget());
    control->installEventFilter(m_keyFilter);
}

void CDialog::CreateControls(const DialogTemplate& t) {
    for (const auto& c : t.controls) {
        CRect rect = PixelsOf(c);
        switch (c.kind) {
            case ControlKind::PushButton:
            case ControlKind::DefPushButton: {
                auto button = std::make_unique<CButton>();
                button->Create(c.text, c.style | WS_CHILD | WS_VISIBLE, rect, this, c.id);
                m_templateControls.push_back(std::move(button));
                break;
            }
            case ControlKind::Static: {
                auto text = std::make_unique<CStatic>();
                text->CreateText(c.text, rect, this, c.id);
                m_templateControls.push_back(std::move(text));
                break;
            }
            case ControlKind::Icon: {
                auto icon = std::make_unique<CStatic>();
                icon->CreateIcon(std::stoi(c.text), rect, this, c.id);
                m_templateControls.push_back(std::move(icon));
                break;
            }
            case ControlKind::Edit: {
                auto edit = std::make_unique<CEdit>();
                edit->Create(c.style | WS_CHILD | WS_VISIBLE, rect, this, c.id);
                m_templateControls.push_back(std::move(edit));
                break;
            }
            case ControlKind::ListBox: {
                auto list = std::make_unique<CListBox>();
                list->Create(c.style | WS_CHILD | WS_VISIBLE, rect, this, c.id);
                m_templateControls.push_back(std::move(list));
                break;
            }
        }
    }
}

int CDialog::DoModal() {
    m_ended = false;
    m_result = -1;
    if (!CreateFromTemplate()) return -1;
    bool platformSetsFocus = OnInitDialog();
    if (!m_ended && IsWindow()) Widget()->setWindowModality(Qt::ApplicationModal);
    if (!m_ended && (m_style & WS_VISIBLE) && IsWindow()) ShowWindow(SW_SHOW);
    if (!m_ended && platformSetsFocus && IsWindow()) SetInitialFocus();
    if (!m_ended) {
        if (runner()) {
            int answer = runner()(*this);
            if (!m_ended) EndDialog(answer);
        } else {
            QEventLoop loop;
            while (!m_ended && IsWindow()) loop.processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    DestroyWindow();
    return m_result;
}

void CDialog::EndDialog(int result) {
    m_result = result;
    m_ended = true;
    if (!Widget()) return;
    RepaintWhatItUncovers(Widget(), GetOwner());
    Widget()->hide();
}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::DoDataExchange(CDataExchange*) {}

bool CDialog::UpdateData(bool saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return !dx.Failed();
}

void CDialog::OnOK() {
    if (UpdateData(true)) EndDialog(IDOK);
}
void CDialog::OnCancel() { EndDialog(IDCANCEL); }

bool CDialog::OnCommand(unsigned id) {
    if (id == IDOK) {
        OnOK();
        return true;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return true;
    }
    // Commands, unlike the controls' notifications, go on to the application.
    if (id >= kFirstCommandId && id < kFirstSystemCommandId)
        if (CWinApp* app = AfxGetApp()) return app->OnCmdMsg(id, nullptr);
    return false;
}

// The dialog manager takes Enter and Esc before the dialog sees them, and
// F1, which asks for the program's help.
bool CDialog::PreTranslateKeyDown(unsigned nChar) {
    if (nChar == VK_RETURN) return PressDefaultButton(), true;
    if (nChar == VK_ESCAPE) return OnCommand(IDCANCEL), true;
    if (nChar == VK_F1 && GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_CONTROL) >= 0)
        return OnCommand(ID_HELP), true;
    return false;
}

unsigned CDialog::DefaultButtonId() const {
    for (CWnd* child : Children())
        if (dynamic_cast<CButton*>(child) && (child->GetStyle() & BS_DEFPUSHBUTTON)) return child->GetDlgCtrlID();
    return IDOK;
}

void CDialog::PressDefaultButton() {
    unsigned id = DefaultButtonId();
    if (CWnd* button = GetDlgItem(id); button && !button->IsWindowEnabled()) return;
    OnCommand(id);
}

bool CDialog::PressMnemonic(unsigned letter) {
    for (CWnd* child : Children()) {
        auto* button = dynamic_cast<CButton*>(child);
        if (button && button->IsWindowEnabled() && button->IsWindowVisible() && button->Mnemonic() == letter) {
            button->Click();
            return true;
        }
    }
    return false;
}

void CDialog::SetInitialFocus() {
    for (CWnd* child : Children()) {
        if ((child->GetStyle() & WS_TABSTOP) && child->IsWindowEnabled() && child->Widget() &&
            !child->Widget()->isHidden()) {
            child->SetFocus();
            // So typing replaces a preset text rather than adding to it.
            // Tab and Shift+Tab need no help: the line edit selects all
            // itself when the focus comes by the keyboard.
            if (auto* edit = dynamic_cast<CEdit*>(child)) edit->SetSel(0, -1);
            return;
        }
    }
    SetFocus();
}

void CDialog::OnClose() { OnCommand(IDCANCEL); }
