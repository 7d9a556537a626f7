#pragma once
// The Qt widget behind a CWnd: shows the client surface 1:1 and turns Qt's
// events into the window's messages.
#include <QElapsedTimer>
#include <QEvent>
#include <QRect>
#include <QWidget>

class CWnd;

class WindowWidget : public QWidget {
   public:
    WindowWidget(CWnd* owner, QWidget* parent);
    ~WindowWidget() override;
    void Detach() { m_owner = nullptr; }
    void PostPaintRequest();
    // The platform itself had `rect` repainted as a window of ours over it
    // went away; the window system's own report of that uncover, which
    // comes later, is not passed on again.
    void UncoveredByOwnWindow(const QRect& rect);

    static QEvent::Type PaintRequestType();

   protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

   private:
    CWnd* m_owner;
    // The window system's own window, watched for exposure once it exists.
    QObject* m_watchedWindow = nullptr;
    bool m_exposedOnce = false;
    QRect m_ownUncover;
    QElapsedTimer m_ownUncoverAge;
};

// Translations shared by the widget and the test seams.
unsigned VirtualKeyFromQt(int key);
int QtKeyFromVirtualKey(unsigned vk);
unsigned MouseFlagsFromQt(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
