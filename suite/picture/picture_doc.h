#pragma once
// The picture side of the hotspot editors' documents: one .BMP picture
// read into a DIB block, its palette and its size. The picture file is
// only ever read: saving the document writes nothing.
#include <memory>

#include "platform/core/memory_block.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/document.h"

class CPictureDoc : public CDocument {
   public:
    bool OnOpenDocument(const std::string& path) override;
    // Never writes: the picture file stays as it is.
    bool OnSaveDocument(const std::string& path) override;
    // Save and Save As do nothing in the picture programs.
    bool OnCmdMsg(unsigned id, CCmdUI* ui) override;

    bool HasPicture() const { return m_hDib != nullptr; }

    OwnedBlock m_hDib;
    std::unique_ptr<CPalette> m_pPalette;
    int m_pictureWidth = 0;
    int m_pictureHeight = 0;

   protected:
    // The program's own reset of its hotspot state after a picture opened.
    virtual void ResetHotspotState() {}
};
