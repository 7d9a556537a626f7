#pragma once
// A tall scroll bar drawn by a style in bands of few rows, each on an image
// of its own that first holds what lies beneath, then copied back. Qt's
// raster engine hands a fill of 96 rows and more to the threads of its image
// thread pool, which a first paint would start for a vertical scroll bar's
// gradient groove alone; a band's fills stay on the painting thread. The
// style draws the whole bar on every band, so a clip it sets itself cannot
// reach outside the band, and the pixels come out as drawn in one piece.
#include <QStyle>

class QPainter;
class QStyleOptionComplex;
class QWidget;

// False, having drawn nothing, when the painter is not one that bands keep
// exact (not a widget's paint on a raster image, a clip of its own, a
// transform beyond whole pixels of translation, another composition or
// opacity), or the bar is wide or fits one band: the caller then draws as
// usual.
bool DrawScrollBarInBands(const QStyle& style, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget);
