#pragma once
class CWnd;
class QWidget;

// The widget a box or a dialog belongs to: its owner's, else the main
// window's, as on the classic desktop, so that it stays above that window.
QWidget* OwnerWidgetFor(const CWnd* owner);
