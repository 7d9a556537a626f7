/*
 * Reports a failed save first, then any torn piece that was kept, so the reason precedes the
 * detail.
 */
#include "save_failure_notice.h"

#include "platform/ui/message_box.h"
#include "torn_piece_notice.h"

void TellOfFailedSave(HotspotRecordFile& file, const CFileException& failure) {
    AfxMessageBox(
        "The hotspot could not be saved; it is still the current one.\n" + failure.GetErrorMessage(),
        MB_OK | MB_ICONEXCLAMATION);
    TellOfKeptTornPiece(file);
}
