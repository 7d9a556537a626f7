/*
 * Types text as synthetic key events sent straight to the window's widget, or pastes it by way of
 * the clipboard and SendKey. The target is checked again after each press, since a handler may
 * destroy it.
 */
#include "test_typing.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "menu_resource.h"
#include "test_seams.h"
#include "wnd.h"

void TypeText(CWnd* wnd, const std::string& utf8) {
    QPointer<QWidget> target = wnd ? wnd->Widget() : nullptr;
    const QString text = QString::fromStdString(utf8);
    for (qsizetype i = 0; i < text.size() && target; ++i) {
        // A character beyond the first plane comes as its surrogate pair.
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString one = text.mid(i, n);
        i += n - 1;
        // Key_unknown maps to no virtual key, so WindowWidget tries no accelerator and skips
        // OnKeyDown; the text alone leads to OnChar.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, one);
        QCoreApplication::sendEvent(target, &press);
        if (!target) return;
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, one);
        QCoreApplication::sendEvent(target, &release);
    }
}

// The clipboard keeps the text after the call.
void PasteText(CWnd* wnd, const std::string& utf8) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(utf8));
    SendKey(wnd, 'V', FCONTROL);
}
