#pragma once
// The bar chart: six push buttons as bars that grow a step per click and
// start over at the limit.
#include "platform/ui/button.h"
#include "suite/dialogapp/shell_dialog.h"

constexpr int kBarCount = 6;
constexpr unsigned kFirstBarId = 101;

class CTressaldDlg : public CShellDialog {
   public:
    explicit CTressaldDlg(CWnd* parent = nullptr);
    ~CTressaldDlg() override;

    bool OnInitDialog() override;
    void OnPaint() override;
    bool OnCommand(unsigned id) override;
    void OnDestroy() override;

    CButton* m_pBar[kBarCount] = {};
    CRect m_barRect[kBarCount] = {};
    int m_maxHeight = 0;
    int m_step = 0;

   private:
    void LayOutBars();
    void GrowBar(int i);
    void DeleteBars();
};
