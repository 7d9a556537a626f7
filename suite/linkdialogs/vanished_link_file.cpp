/*
 * Checks before a write that the open file is still at its path, and otherwise asks the user
 * whether to write it afresh there.
 */
#include "vanished_link_file.h"

#include "platform/ui/message_box.h"
#include "suite/hotspots/file_notices.h"

bool LinkFileStillThereOrRenewed(HotspotRecordFile& file, const std::string& refused) {
    if (!file.IsOpen()) return false;
    if (file.StillAtItsPath()) return true;
    // The count only informs the question, so a failure to read it leaves 0 and the user is still
    // asked.
    std::uint32_t records = 0;
    try {
        records = file.RecordCount();
    } catch (const CFileException&) {
    }
    const int answer =
        AfxMessageBox(VanishedFileQuestion(file.Name(), records, refused), MB_YESNO | MB_ICONEXCLAMATION);
    if (answer != IDYES) return false;
    try {
        file.RenewAtItsPath();
    } catch (const CFileException& e) {
        AfxMessageBox("No new \"" + file.Name() + "\" could be written, so the hotspot was not " + refused +
                          ".\n" + e.GetErrorMessage(),
                      MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}
