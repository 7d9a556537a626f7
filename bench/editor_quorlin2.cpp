// quorlin2, the rectangle editor, as the editor benchmark drives it.
#include "bench/editor_session.h"
#include "programs/quorlin2/quorlin2_app.h"
#include "suite/hotspots/record_text.h"

namespace {

using namespace rect_hotspots;

// Both drags go through View(), which dereferences the main frame, so Start must have returned
// true before either is called.
class Quorlin2Session : public EditorSessionOf<CQuorlin2App> {
   public:
    bool MarkNewHotspot() override {
        Drag({10, 10}, {60, 40});
        // The drag itself returns nothing, so the save command's enabled state serves as the
        // result.
        return AfxGetMainFrame()->IsCommandEnabled(ID_FILE_SAVEHOTSPOT);
    }
    bool ChangeLoadedHotspot() override {
        Drag({20, 15}, {70, 55});
        return AfxGetMainFrame()->IsCommandEnabled(ID_FILE_SAVEHOTSPOT);
    }

   private:
    void Drag(CPoint from, CPoint to) {
        SendLButtonDown(View(), from, MK_LBUTTON);
        SendMouseMove(View(), to, MK_LBUTTON);
        SendLButtonUp(View(), to);
    }
};

std::vector<std::uint8_t> Record(const std::string& picture, std::uint32_t n) {
    // Zeroed first, so bytes the writers below leave alone are equal in each record.
    std::vector<std::uint8_t> bytes(kRecordSize, 0);
    WriteRecordText(bytes.data() + kPictureNameOffset, picture);
    WriteRecordText(bytes.data() + kLinkTextOffset, "https://example.org/rect/" + std::to_string(n) + ".html");
    // The left edge runs from 0 to 499 and the top moves down one pixel every 500 records, so
    // rectangles repeat only after 200,000. Record 1234 gives x 234 and y 2, hence {234, 2, 264,
    // 22}.
    const int x = static_cast<int>(n % 500), y = static_cast<int>(n / 500 % 400);
    EncodeRecordRect(bytes.data(), {x, y, x + 30, y + 20});
    return bytes;
}

}  // namespace

const EditorKind& Quorlin2Kind() {
    static const EditorKind kind{"quorlin2",         kLinkFileName,        kRecordSize,
                                 kQuorlin2LinkDialogs, ID_FILE_SAVEHOTSPOT, ID_EDIT_HOTSPOTS,
                                 RegisterQuorlin2Resources, Record,
                                 [] { return std::unique_ptr<EditorSession>(new Quorlin2Session); }};
    return kind;
}
