/*
 * Takes Enter, Esc and mnemonic letters before the watched control handles them, returning true to
 * swallow a key and false to let it through.
 */
#include "dialog_keys.h"

#include <QKeyEvent>
#include <QPushButton>

#include "dialog.h"

bool DialogKeyFilter::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(e);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    // Combinations with Alt, Ctrl or Meta pass through untouched; Shift+Enter still counts as
    // Enter.
    if (mods & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (button && button->isEnabled())
                button->click();
            else
                m_dialog->PressDefaultButton();
            return true;
        case Qt::Key_Escape:
            m_dialog->OnCommand(IDCANCEL);
            return true;
        default:
            break;
    }
    // Buttons take no letters, so a letter there means a mnemonic.
    if (button && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z && !(mods & ~Qt::ShiftModifier))
        return m_dialog->PressMnemonic(static_cast<unsigned>('A' + (key->key() - Qt::Key_A)));
    // For an edit control `button` is null, so its letters arrive here and stay ordinary typing.
    return false;
}
