/*
 * Turns the outcome of a picture load into at most one message box and a yes or no on whether the
 * caller has a picture to use.
 */
#include "picture_load_messages.h"

#include "platform/ui/message_box.h"
#include "platform/ui/wnd.h"

bool ReportPictureLoad(CWnd& dialog, const PictureLoadResult& result) {
    switch (result.outcome) {
        case PictureLoad::loaded:
            return true;
        // The picture itself did load and only its palette is missing, so the caller goes on after
        // the message.
        case PictureLoad::paletteFailed:
            AfxMessageBox("Error creating palette from DIB.");
            return true;
        case PictureLoad::cannotOpen:
        case PictureLoad::readFailed:
            AfxMessageBox(result.error.GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION);
            return false;
        case PictureLoad::notAPicture:
            dialog.MessageBox("Error reading DIB file.");
            return false;
        case PictureLoad::noPaletteMemory:
            AfxMessageBox("Not enough memory for palette.");
            return false;
    }
    return false;
}
