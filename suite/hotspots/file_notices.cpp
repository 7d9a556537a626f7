/*
 * Words two messages from values handed in, choosing singular or plural by the count; neither
 * function touches a file.
 */
#include "file_notices.h"

std::string TornPieceNotice(const KeptTornPiece& kept) {
    const std::string bytes =
        kept.bytes == 1 ? "1 byte that is" : std::to_string(kept.bytes) + " bytes that are";
    return "The file \"" + kept.dataFile + "\" ended in " + bytes +
           " not a whole hotspot record. Saving writes over them, so they were first copied to \"" +
           kept.sideFile + "\".";
}

// `refused` follows "was not", so it must be a participle: "saved" gives "the hotspot was not
// saved."
std::string VanishedFileQuestion(const std::string& name, std::uint32_t records, const std::string& refused) {
    const std::string held = records == 1 ? "the 1 record" : "the " + std::to_string(records) + " records";
    return "The file \"" + name + "\" was deleted or replaced since it was opened, so the hotspot was not " +
           refused + ".\nWrite a new \"" + name + "\" with " + held +
           " it held, of every picture, and go on?";
}
