/*
 * Opens the hotspot file and turns a failure into one message; a sharing violation gets its own
 * wording because the file is opened for exclusive use.
 */
#include "open_link_file.h"

#include "platform/ui/message_box.h"

bool OpenLinkFileOrReport(HotspotRecordFile& file, const std::string& name) {
    CFileException error;
    if (file.Open(name, &error)) return true;
    std::string why = error.m_cause == CFileException::sharingViolation
                          ? "The hotspot file \"" + name + "\" is in use by another copy of the program."
                          : error.GetErrorMessage();
    AfxMessageBox(why + "\nHotspots cannot be saved or edited.", MB_OK | MB_ICONEXCLAMATION);
    return false;
}
