/*
 * Saves or loads one rectangular hotspot per call through a fresh CQuorlin2Doc, so no document
 * state passes from one call to the next.
 */
#include "editor_docs.h"
#include "programs/quorlin2/quorlin2_doc.h"

namespace editors {

void Quorlin2Save(const std::string& picture, const CRect& rect, const std::string& link) {
    CQuorlin2Doc doc;
    doc.SetHotspotRect(rect);
    doc.SetLinkText(link);
    doc.SetPictureName(picture);
    doc.SaveRecord();
}

Saved Quorlin2Load(std::uint32_t n) {
    CQuorlin2Doc doc;
    doc.LoadRecord(n);
    return {doc.GetPictureName(), doc.GetLinkText(), doc.GetHotspotRect(), {}};
}

}  // namespace editors
