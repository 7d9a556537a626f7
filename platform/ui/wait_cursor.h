#pragma once
// The wait cursor while something takes a while; nests.
void BeginWaitCursor();
void EndWaitCursor();
