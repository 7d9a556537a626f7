#include "first_paint_signal.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <climits>
#include <cstdlib>

namespace {
// Watches every paint in the application. After the first one it posts a
// probe at the lowest priority, behind every paint request and update
// already queued; a probe that arrives with no paint since it was posted
// means the first frame is complete.
class FirstPaintWatcher : public QObject {
   public:
    explicit FirstPaintWatcher(int fd) : m_fd(fd) {}

   protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++m_paintsSinceProbe;
            if (!m_probing) PostProbe();
        }
        return false;
    }

    bool event(QEvent* e) override {
        if (e->type() != ProbeType()) return QObject::event(e);
        if (m_paintsSinceProbe > 0) {
            PostProbe();
            return true;
        }
        const char byte = 'F';
        [[maybe_unused]] ssize_t written = ::write(m_fd, &byte, 1);
        ::close(m_fd);
        QCoreApplication::instance()->removeEventFilter(this);
        deleteLater();
        return true;
    }

   private:
    static QEvent::Type ProbeType() {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }
    void PostProbe() {
        m_probing = true;
        m_paintsSinceProbe = 0;
        QCoreApplication::postEvent(this, new QEvent(ProbeType()), INT_MIN);
    }

    int m_fd;
    int m_paintsSinceProbe = 0;
    bool m_probing = false;
};
}  // namespace

void InstallFirstPaintSignal() {
    const char* text = std::getenv(kFirstPaintFdVariable);
    if (!text || !*text || !QCoreApplication::instance()) return;
    char* end = nullptr;
    long fd = std::strtol(text, &end, 10);
    if (*end != '\0' || fd < 0 || fd > INT_MAX) return;
    QCoreApplication::instance()->installEventFilter(new FirstPaintWatcher(static_cast<int>(fd)));
}
