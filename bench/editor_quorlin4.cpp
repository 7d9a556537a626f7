// quorlin4, the polygon editor, as the editor benchmark drives it.
#include "bench/editor_session.h"
#include "programs/quorlin4/quorlin4_app.h"

namespace {

using namespace polygon_hotspots;

class Quorlin4Session : public EditorSessionOf<CQuorlin4App> {
   public:
    // New Hotspot, Define, four clicks and the right button to close it.
    bool MarkNewHotspot() override {
        // Choose pumps events before it returns, so New Hotspot has been handled when Define is
        // tried; a disabled item ends the attempt before a click is sent.
        if (!Choose(ID_FILE_NEWHOTSPOT) || !Choose(ID_MODE_DEFINE)) return false;
        const CPoint corners[] = {{10, 10}, {70, 12}, {65, 50}, {12, 45}};
        for (CPoint p : corners) {
            SendMouseMove(View(), p);
            SendLButtonDown(View(), p, MK_LBUTTON);
            SendLButtonUp(View(), p);
        }
        // The closing right click falls on the last corner, so it brings in no new position.
        SendRButtonDown(View(), corners[3], MK_RBUTTON);
        SendRButtonUp(View(), corners[3]);
        return AfxGetMainFrame()->IsCommandEnabled(ID_FILE_SAVEHOTSPOT);
    }
    // The polygon stays; the new link text typed at the save is the change.
    bool ChangeLoadedHotspot() override { return AfxGetMainFrame()->IsCommandEnabled(ID_FILE_SAVEHOTSPOT); }
};

std::vector<std::uint8_t> Record(const std::string& picture, std::uint32_t n) {
    PolygonHotspotRecord record;
    record.SetPictureName(picture);
    record.SetLinkText("https://example.org/poly/" + std::to_string(n) + ".html");
    const int x = static_cast<int>(n % 500), y = static_cast<int>(n / 500 % 400);
    // Offsets from (x, y): record 1234 has x 234 and y 2, so the first corner is (234, 2) and the
    // last (230, 11). The last goes negative for x below 4, as in record 0 with (-4, 9).
    const CPoint corners[] = {{x, y}, {x + 30, y + 2}, {x + 28, y + 20}, {x + 3, y + 18}, {x - 4, y + 9}};
    record.pointCount = static_cast<std::int32_t>(std::size(corners));
    std::copy(std::begin(corners), std::end(corners), record.points.begin());
    const RecordBytes bytes = EncodeRecord(record);
    return {bytes.begin(), bytes.end()};
}

}  // namespace

const EditorKind& Quorlin4Kind() {
    // The initialisers are positional and must follow EditorKind's field order; the two command
    // numbers are both unsigned, so swapping them would still compile.
    static const EditorKind kind{"quorlin4",         kLinkFileName,        kRecordSize,
                                 kQuorlin4LinkDialogs, ID_FILE_SAVEHOTSPOT, ID_EDIT_HOTSPOTS,
                                 RegisterQuorlin4Resources, Record,
                                 [] { return std::unique_ptr<EditorSession>(new Quorlin4Session); }};
    return kind;
}
