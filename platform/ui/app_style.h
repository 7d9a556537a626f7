#pragma once
// The programs' widget style: the platform's own, except that the icon of a
// button a window rarely shows is read from its file only when first drawn,
// and that tall scroll bars are drawn in bands (banded_scroll_bar.h). Every
// menu bar makes an overflow button whose icon would otherwise be decoded at
// start-up, for a button that appears only when the bar is too narrow for
// its menus.
#include <QIcon>
#include <QStyle>

QStyle* NewAppStyle();

// The style's standard icon, made on first use (size, pixmap or paint);
// of the option, what every option has is kept for then.
QIcon DeferredStandardIcon(QStyle* style, QStyle::StandardPixmap which, const QWidget* widget,
                           const QStyleOption* option = nullptr);
