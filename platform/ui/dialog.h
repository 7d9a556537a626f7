#pragma once
// Modal dialogs built from templates: the window with its controls, the
// initialisation hook, Enter as OK and Esc or the close box as Cancel.
#include <functional>
#include <memory>
#include <vector>

#include "wnd.h"

class CDataExchange;
class QObject;
struct DialogTemplate;

class CDialog : public CWnd {
   public:
    explicit CDialog(unsigned templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Builds the window, initialises it, shows it and runs until EndDialog;
    // -1 when the template is missing or the window cannot be made.
    virtual int DoModal();
    void EndDialog(int result);
    bool IsEnded() const { return m_ended; }
    int Result() const { return m_result; }
    unsigned TemplateId() const { return m_templateId; }

    // True lets the platform set the initial focus. The base puts the data
    // into the controls.
    virtual bool OnInitDialog();
    // The base takes the data back from the controls and ends with OK when
    // it validates.
    virtual void DoDataExchange(CDataExchange* dx);
    // Into the controls (false) or back from them (true); false when the
    // data did not validate.
    bool UpdateData(bool saveAndValidate = true);
    virtual void OnOK();
    virtual void OnCancel();
    bool OnCommand(unsigned id) override;
    bool PreTranslateKeyDown(unsigned nChar) override;
    void OnClose() override;
    // The parent's top-level window, else the program's main window.
    CWnd* GetOwner() const override;

    // What Enter means when no push button has the focus: the default
    // button's command, unless that button is disabled.
    void PressDefaultButton();
    // The enabled push button whose mnemonic is `letter` is pressed; false
    // when there is none.
    bool PressMnemonic(unsigned letter);

    // Builds the window and its controls without running it: the first half
    // of DoModal, for programs that drive a dialog themselves.
    bool CreateFromTemplate();

   protected:
    CWnd* m_pParentWnd;

   protected:
    void ControlAttached(QWidget* control) override;

   private:
    void CreateControls(const DialogTemplate& t);
    void PlaceFromTemplate(const DialogTemplate& t);
    // The first enabled, visible tab stop in creation order, an edit
    // control with its whole text selected; else the dialog itself.
    void SetInitialFocus();
    unsigned DefaultButtonId() const;

    unsigned m_templateId;
    bool m_ended = false;
    int m_result = -1;
    std::vector<std::unique_ptr<CWnd>> m_templateControls;
    QObject* m_keyFilter = nullptr;  // owned by the dialog's widget
};

// The seam between a modal dialog and the person using it. The runner gets
// the dialog after its initialisation, shown; it returns when the dialog
// has ended (or returns the result itself).
using ModalDialogRunner = std::function<int(CDialog&)>;
// Returns the runner that was in place; an empty one restores the event loop.
ModalDialogRunner SetModalDialogRunner(ModalDialogRunner runner);
