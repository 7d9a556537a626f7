#pragma once
// The dialog manager's keys on a dialog's controls: Enter presses the push
// button that has the focus, else the default button; Esc is Cancel; a
// mnemonic letter typed while a push button has the focus presses its
// button, as Alt with the letter does anywhere.
#include <QObject>

class CDialog;

class DialogKeyFilter : public QObject {
   public:
    DialogKeyFilter(CDialog* dialog, QObject* parent) : QObject(parent), m_dialog(dialog) {}

   protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

   private:
    CDialog* m_dialog;
};
