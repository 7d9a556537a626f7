#pragma once
// The wait cursor while something takes a while; nests.
class CWaitCursor {
   public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore();

   private:
    bool m_shown = false;
};

void BeginWaitCursor();
void EndWaitCursor();
// How many wait cursors are showing now.
int WaitCursorDepth();
