#include "torn_piece_notice.h"

#include "platform/ui/message_box.h"

void TellOfKeptTornPiece(HotspotRecordFile& file) {
    const std::optional<KeptTornPiece> kept = file.TakeKeptTornPiece();
    if (!kept) return;
    const std::string bytes =
        kept->bytes == 1 ? "1 byte that is" : std::to_string(kept->bytes) + " bytes that are";
    AfxMessageBox(
        "The file \"" + kept->dataFile + "\" ended in " + bytes +
            " not a whole hotspot record. Saving writes over them, so they were first copied to \"" +
            kept->sideFile + "\".",
        MB_OK | MB_ICONINFORMATION);
}
