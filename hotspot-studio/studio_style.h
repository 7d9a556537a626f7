#pragma once
// The studio's widget style: Qt's own, except that the overflow buttons'
// icon of the menu bar and the toolbar is read when first drawn. Every bar
// makes that button at once, for an overflow that seldom comes, and reading
// its icon's file leaves Qt to find the format by asking every image plugin
// installed, each loaded with its libraries, before the first frame.
#include <QStyle>

// Call once the application exists.
QStyle* NewStudioStyle();
