#pragma once
// The document/view harness with what both hotspot editors' tests answer:
// the link text dialog, the list dialog (found by the ids the editor gives
// them), and their data file's bytes.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gdi/surface.h"
#include "platform/ui/edit.h"
#include "platform/ui/list_box.h"
#include "suite/linkdialogs/link_dialogs.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/docview_harness.h"

// What tells one editor from the other to the tests they share.
struct HotspotEditorIds {
    LinkDialogIds linkDialogs;
    const char* linkFileName;
    std::size_t recordSize;
    unsigned saveHotspot;
    unsigned editHotspots;
    unsigned modeTest;
};

// The colour of picture pixel (x, y) in the test pictures.
inline std::uint32_t Rgb(int x, int y) {
    return static_cast<std::uint32_t>(((x * 7) & 0xFF) << 16 | ((y * 5) & 0xFF) << 8 | 0x40);
}
inline Pixel Shown(int x, int y) { return Rgb(x, y) | kOpaque; }
inline Pixel Inverted(int x, int y) { return (~Rgb(x, y) & 0xFFFFFF) | kOpaque; }

inline std::vector<std::uint8_t> Picture24(int w, int h) { return bmp_test::Picture24(w, h, Rgb); }

inline std::vector<std::uint8_t> Concat(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Every pixel of the two surfaces, or the first that differs.
inline testing::AssertionResult SameSurface(const Surface& a, const Surface& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return testing::AssertionFailure() << "sizes differ";
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.At(x, y) != b.At(x, y))
                return testing::AssertionFailure() << "differs at " << x << "," << y;
    return testing::AssertionSuccess();
}

template <class App, class View, class Doc>
struct HotspotEditorHarness : DocViewHarness<App, View, Doc> {
    using Bytes = std::vector<std::uint8_t>;

    explicit HotspotEditorHarness(const HotspotEditorIds& editorIds) : ids(editorIds) {}

    void WritePicture(const std::string& name, int w = 120, int h = 90) const {
        this->folder.Write(name, Picture24(w, h));
    }
    // The program started and the picture `name` opened.
    void StartWithPicture(const std::string& name = "pic.bmp") {
        WritePicture(name);
        this->Start();
        ASSERT_TRUE(this->Open(name));
    }

    // The next link text dialog is filled with `text` and confirmed.
    void ThenLinkText(const std::string& text) {
        this->Then([edit = ids.linkDialogs.text.edit, text](CDialog& d) {
            dynamic_cast<CEdit*>(d.GetDlgItem(edit))->SetWindowText(text);
            ClickControl(&d, IDOK);
        });
    }
    // The same, once the dialog is seen to offer `offered`.
    void ThenLinkTextReplacing(const std::string& offered, const std::string& text) {
        this->Then([edit = ids.linkDialogs.text.edit, offered, text](CDialog& d) {
            auto* control = dynamic_cast<CEdit*>(d.GetDlgItem(edit));
            EXPECT_EQ(control->GetWindowText(), offered) << "the link text is offered";
            control->SetWindowText(text);
            ClickControl(&d, IDOK);
        });
    }
    // The next list dialog gets `line` selected, then `button` clicked.
    void ThenPickLine(int line, unsigned button = IDOK) {
        this->Then([listBox = ids.linkDialogs.list.listBox, line, button](CDialog& d) {
            dynamic_cast<CListBox*>(d.GetDlgItem(listBox))->SetCurSel(line);
            ClickControl(&d, button);
        });
    }
    void SaveHotspot(const std::string& link) {
        ThenLinkText(link);
        ASSERT_TRUE(this->Choose(ids.saveHotspot));
    }
    // The lines of the list dialog, which is then cancelled.
    std::vector<std::string> ListedLines() {
        std::vector<std::string> lines;
        this->Then([&lines, listBox = ids.linkDialogs.list.listBox](CDialog& d) {
            auto* list = dynamic_cast<CListBox*>(d.GetDlgItem(listBox));
            for (int i = 0; i < list->GetCount(); ++i) lines.push_back(list->GetText(i));
            ClickControl(&d, IDCANCEL);
        });
        EXPECT_TRUE(this->Choose(ids.editHotspots));
        return lines;
    }

    Bytes FileBytes(const std::string& name) const {
        std::ifstream in(this->folder.Path() / name, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    Bytes DataFile() const { return FileBytes(ids.linkFileName); }
    void WriteDataFile(const Bytes& bytes) const { this->folder.Write(ids.linkFileName, bytes); }
    Bytes RecordAt(const Bytes& file, std::size_t n) const {
        return Bytes(file.begin() + n * ids.recordSize, file.begin() + (n + 1) * ids.recordSize);
    }

    const HotspotEditorIds ids;
};
