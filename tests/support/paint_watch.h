#pragma once
// Sees a paint of a widget begin: installed as its event filter, `painted`
// turns true at the first paint event; the loop that saw it finishes that
// paint.
#include <QEvent>
#include <QObject>

class PaintWatch : public QObject {
   public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted = true;
        return false;
    }
};
