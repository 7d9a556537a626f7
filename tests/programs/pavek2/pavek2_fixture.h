#pragma once
// Runs pavek2 as its start-up does, in a folder and with a profile of its
// own, and acts as the user: menus, keys, clicks, the file dialog.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/ui/dialog.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/frame_menu.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/recent_file_list.h"
#include "platform/ui/test_seams.h"
#include "programs/pavek2/hypertext_font.h"
#include "programs/pavek2/hypertext_layout.h"
#include "programs/pavek2/pavek2_app.h"
#include "tests/support/docview_harness.h"
#include "tests/support/temp_folder.h"

namespace p2test {

struct Pavek2Test : DocViewHarness<CPavek2App, CPavek2View, CPavek2Doc> {
    static void SetUpTestSuite() { RegisterPavek2Resources(); }

    void SetUp() override {
        DocViewHarness::SetUp();
        // The About box is the only dialog here; it ends with OK.
        unansweredDialogResult = IDOK;
    }

    void Key(unsigned vk, unsigned modifiers) {
        SendKey(view, vk, modifiers);
        PumpEvents();
    }
    void Click(CPoint client) {
        SendLButtonDown(view, client, MK_LBUTTON);
        SendLButtonUp(view, client);
        PumpEvents();
    }

    // The page as the view lays it out now, from the platform's own font.
    std::vector<PlacedWord> Page() const {
        Surface scratch(1, 1);
        CDC dc(&scratch, scratch.Bounds());
        CFont font;
        CreateHypertextFont(font);
        dc.SelectObject(&font);
        return LayOutHypertext(dc, doc->GetText(), view->VisibleSize().cx);
    }
    std::vector<PlacedWord> Links() const {
        std::vector<PlacedWord> links;
        for (PlacedWord& w : Page())
            if (w.isLink) links.push_back(std::move(w));
        return links;
    }
    static CPoint Centre(const CRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

    std::string FileText(const std::string& name) const {
        std::ifstream in(folder.Path() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

}  // namespace p2test
