/*
 * Shows a notice only when the file hands over a kept torn piece; otherwise it stays silent.
 */
#include "torn_piece_notice.h"

#include "platform/ui/message_box.h"
#include "suite/hotspots/file_notices.h"

void TellOfKeptTornPiece(HotspotRecordFile& file) {
    if (const std::optional<KeptTornPiece> kept = file.TakeKeptTornPiece())
        AfxMessageBox(TornPieceNotice(*kept), MB_OK | MB_ICONINFORMATION);
}
