#include "pavek2_doc.h"

#include "platform/ui/app.h"

bool CPavek2Doc::OnCmdMsg(unsigned id, CCmdUI* ui) {
    // The framework's save would create the file afresh and, with nothing
    // to write, leave the file opened last empty.
    if (id == ID_FILE_SAVE && !ui && !IsModified() && !GetPathName().empty()) return true;
    return CDocument::OnCmdMsg(id, ui);
}
