#pragma once
// The lines of a polygon being entered, drawn by inverting what is under them:
// drawn twice, they are gone.
#include "platform/gdi/dc.h"

// From `from` up to, not including, `to`, with the black pen under R2_NOT.
void InvertLine(CDC* dc, CPoint from, CPoint to);
// The edges from each point to the next, then the one from the last back
// to the first.
void InvertOutline(CDC* dc, const CPoint* points, int count);
