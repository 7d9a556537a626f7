#pragma once
// The frame's status bar: a stretching message pane, then indicator panes
// (the keyboard locks) that show their text only while the lock is on.
#include <string>
#include <vector>

#include "wnd.h"

constexpr unsigned long CBRS_BOTTOM = 0x2000;

class CStatusBar : public CWnd {
   public:
    bool Create(CWnd* parent, unsigned long style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                unsigned id = AFX_IDW_STATUS_BAR);
    // Pane 0 stretches; the others are indicators, their texts from the strings.
    bool SetIndicators(const unsigned* ids, int count);
    int GetCount() const { return static_cast<int>(m_panes.size()); }
    unsigned GetItemID(int index) const { return m_panes[index].id; }
    // `update` redraws the pane at once.
    bool SetPaneText(int index, const std::string& text, bool update = true);
    std::string GetPaneText(int index) const;
    // What the pane shows now: an indicator's text only while its lock is on.
    std::string GetShownText(int index) const;
    CRect GetItemRect(int index) const;
    // Reads the lock states again; repaints what changed.
    void UpdateIndicators();
    int Height() const;

    void OnPaint() override;
    void OnTimer(unsigned id) override;
    void OnSize(int cx, int cy) override;

   private:
    struct Pane {
        unsigned id = 0;
        std::string text;
        bool on = true;
        int width = 0;
    };
    void DrawPane(CDC& dc, int index) const;
    std::vector<Pane> m_panes;
};
