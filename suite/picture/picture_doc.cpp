/*
 * Loads a picture into the document and answers the save commands without writing. A load first
 * fills local variables, so a file that cannot be opened leaves the current picture alone; any
 * later outcome replaces the contents, even when the load then fails.
 */
#include "picture_doc.h"

#include "platform/core/file.h"
#include "platform/ui/app.h"
#include "platform/ui/framework_messages.h"
#include "platform/ui/message_box.h"
#include "platform/ui/wait_cursor.h"
#include "suite/dib/picture_file.h"

namespace {
void SayCannotLoad() {
    MessageBoxRequest request;
    request.text = "Cannot load bitmap";
    request.caption = kDefaultMessageBoxCaption;
    request.type = MB_OK | MB_ICONINFORMATION;
    ShowMessageBox(request);
}
}  // namespace

bool CPictureDoc::OnOpenDocument(const std::string& path) {
    OwnedBlock dib;
    std::unique_ptr<CPalette> palette;
    BeginWaitCursor();
    const PictureLoadResult result =
        LoadPictureFile(path, CFile::modeRead | CFile::shareDenyWrite, dib, palette);
    // Ended before any message box can appear, so the user does not answer one under the wait
    // cursor.
    EndWaitCursor();
    if (result.outcome == PictureLoad::cannotOpen) {
        // The picture shown before stays.
        ReportSaveLoadException(path, &result.error, false, AFX_IDP_FAILED_TO_OPEN_DOC);
        return false;
    }
    // From here on the old picture is gone. The block, palette and size have to be replaced
    // together, since drawing uses them together.
    DeleteContents();
    m_hDib = std::move(dib);
    m_pPalette = std::move(palette);
    m_pictureWidth = result.width;
    m_pictureHeight = result.height;
    switch (result.outcome) {
        case PictureLoad::loaded:
            break;
        case PictureLoad::paletteFailed:
            // A missing palette is no failure: the picture opens without one.
            m_pPalette.reset();
            break;
        case PictureLoad::readFailed:
            ReportSaveLoadException(path, &result.error, false, AFX_IDP_FAILED_TO_OPEN_DOC);
            // The old picture is gone, so the view must not go on showing it.
            UpdateAllViews(nullptr);
            return false;
        case PictureLoad::notAPicture:
        case PictureLoad::noPaletteMemory:
            SayCannotLoad();
            UpdateAllViews(nullptr);
            return false;
        case PictureLoad::cannotOpen:  // said above
            return false;
    }
    SetPathName(path);
    SetModifiedFlag(false);
    // Reached only after a successful load, so a failed one does not run the program's reset.
    ResetHotspotState();
    return true;
}

bool CPictureDoc::OnSaveDocument(const std::string&) {
    SetModifiedFlag(false);
    return true;
}

bool CPictureDoc::OnCmdMsg(unsigned id, CCmdUI* ui) {
    // Handled here, so neither command reaches the base class; the menu items are still shown
    // enabled.
    if (id == ID_FILE_SAVE || id == ID_FILE_SAVE_AS) {
        if (ui) ui->Enable(true);
        return true;
    }
    return CDocument::OnCmdMsg(id, ui);
}
