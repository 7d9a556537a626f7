#pragma once
// Dialog data exchange: values go into the controls when a dialog opens and
// come back, validated, on OK.
#include <string>

class CDialog;

class CDataExchange {
   public:
    CDataExchange(CDialog* dialog, bool saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
    // Stops the exchange: the dialog stays open.
    void Fail() { m_failed = true; }
    bool Failed() const { return m_failed; }

    bool m_bSaveAndValidate;
    CDialog* m_pDlgWnd;
    unsigned m_idLastControl = 0;

   private:
    bool m_failed = false;
};

// Text of edit control `id`.
void DDX_Text(CDataExchange* dx, unsigned id, std::string& value);
// Limits the last exchanged edit control to `bytes` bytes of UTF-8, for
// text stored in a field of that size; on save, refuses a longer value.
void DDV_MaxBytes(CDataExchange* dx, const std::string& value, int bytes);
