/*
 * Moves text between edit controls and strings, m_bSaveAndValidate giving the direction. DDX_Text
 * records the control's id, and DDV_MaxBytes looks that control up again. The check must therefore
 * come directly after its own exchange.
 */
#include "data_exchange.h"

#include "dialog.h"
#include "edit.h"
#include "message_box.h"

void DDX_Text(CDataExchange* dx, unsigned id, std::string& value) {
    dx->m_idLastControl = id;
    auto* edit = dynamic_cast<CEdit*>(dx->m_pDlgWnd->GetDlgItem(id));
    if (!edit) return;
    if (dx->m_bSaveAndValidate)
        value = edit->GetWindowText();
    else
        edit->SetWindowText(value);
}

void DDV_MaxBytes(CDataExchange* dx, const std::string& value, int bytes) {
    auto* edit = dynamic_cast<CEdit*>(dx->m_pDlgWnd->GetDlgItem(dx->m_idLastControl));
    if (!dx->m_bSaveAndValidate) {
        if (edit) edit->LimitText(bytes, CEdit::LimitUnit::utf8Bytes);
        return;
    }
    // size() counts bytes: with a limit of 3, "éé" has 4 and is refused.
    if (value.size() > static_cast<std::size_t>(bytes)) {
        AfxMessageBox("Enter no more than " + std::to_string(bytes) +
                          " bytes of text; a letter such as \u00E9 takes two, some signs more.",
                      MB_OK | MB_ICONEXCLAMATION);
        if (edit) edit->SetFocus();
        dx->Fail();
    }
}
