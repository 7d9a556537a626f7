#pragma once
// Sees a paint of a widget begin: installed as its event filter, `painted`
// turns true at the first paint event; the loop that saw it finishes that
// paint.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <stdexcept>

class PaintWatch : public QObject {
   public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted = true;
        return false;
    }
};

// Turns the event loop until the widget has painted once; raises when it
// does not within many turns (a large scene comes in over many).
inline void WaitForPaint(QWidget* widget) {
    PaintWatch watch;
    widget->installEventFilter(&watch);
    for (int i = 0; i < 100000 && !watch.painted; ++i) QCoreApplication::processEvents();
    widget->removeEventFilter(&watch);
    if (!watch.painted) throw std::runtime_error("never painted");
}
