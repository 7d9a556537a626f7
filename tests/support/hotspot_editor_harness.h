#pragma once
// The document/view harness with what both hotspot editors' tests answer:
// the link text dialog, the list dialog (found by the ids the editor gives
// them), and their data file's bytes.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/ui/edit.h"
#include "platform/ui/list_box.h"
#include "suite/linkdialogs/link_dialogs.h"
#include "tests/support/docview_harness.h"

template <class App, class View, class Doc>
struct HotspotEditorHarness : DocViewHarness<App, View, Doc> {
    using Bytes = std::vector<std::uint8_t>;

    explicit HotspotEditorHarness(const LinkDialogIds& ids) : linkDialogs(ids) {}

    // The next link text dialog is filled with `text` and confirmed.
    void ThenLinkText(const std::string& text) {
        this->Then([edit = linkDialogs.text.edit, text](CDialog& d) {
            dynamic_cast<CEdit*>(d.GetDlgItem(edit))->SetWindowText(text);
            ClickControl(&d, IDOK);
        });
    }
    // The next list dialog gets `line` selected, then `button` clicked.
    void ThenPickLine(int line, unsigned button = IDOK) {
        this->Then([listBox = linkDialogs.list.listBox, line, button](CDialog& d) {
            dynamic_cast<CListBox*>(d.GetDlgItem(listBox))->SetCurSel(line);
            ClickControl(&d, button);
        });
    }
    Bytes FileBytes(const std::string& name) const {
        std::ifstream in(this->folder.Path() / name, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    const LinkDialogIds linkDialogs;
};
