#pragma once
// What is no regular file under the data file's name or chosen as the
// picture: said with its reason at once, never waited on, never written to.
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/programs/hotspot_editors/editor_cases.h"
#include "tests/support/hostile_files.h"

// The editor's fixture with `kind` under the name a case looks at.
template <class Editor, Hostile kind>
struct WithHostile : Editor {
    static constexpr Hostile kKind = kind;
};

template <class Editor>
using HostileKinds =
    testing::Types<WithHostile<Editor, Hostile::fifo>, WithHostile<Editor, Hostile::folder>,
                   WithHostile<Editor, Hostile::devNull>, WithHostile<Editor, Hostile::devZero>,
                   WithHostile<Editor, Hostile::socket>>;

template <class T>
struct HostileFileTest : T {};
TYPED_TEST_SUITE_P(HostileFileTest);

// Mend: a folder was reported as permission denied; a link to /dev/null
// took every save, said it was done and kept nothing.
TYPED_TEST_P(HostileFileTest, UnderTheDataFileNameItIsSaidAndSavingAndEditingStayOff) {
    const Hostile kind = TypeParam::kKind;
    SCOPED_TRACE(HostileName(kind));
    const std::string name = this->ids.linkFileName;
    const auto path = this->folder.Path() / name;
    const int socket = MakeHostile(path, kind);
    FifoHangGuard guard(path);
    this->StartWithPicture();
    EXPECT_FALSE(guard.Fired());
    EXPECT_EQ(this->boxes.Texts(),
              std::vector<std::string>{"The file \"" + name + "\" " + HostileReason(kind) +
                                       ".\nHotspots cannot be saved or edited."});
    EXPECT_EQ(this->Screen().At(5, 5), Shown(5, 5)) << "the picture side works as without the file";
    this->MarkHotspot();
    EXPECT_TRUE(this->Enabled(this->ids.modeTest));
    EXPECT_FALSE(this->Enabled(this->ids.saveHotspot));
    EXPECT_FALSE(this->Enabled(this->ids.editHotspots));
    if (socket >= 0) ::close(socket);
}

// Mend: a FIFO chosen in the file dialog froze the program.
TYPED_TEST_P(HostileFileTest, ChosenAsThePictureItIsSaidAndThePictureBeforeStays) {
    const Hostile kind = TypeParam::kKind;
    SCOPED_TRACE(HostileName(kind));
    this->StartWithPicture();
    this->boxes.Clear();
    const auto path = this->folder.Path() / "bad.bmp";
    const int socket = MakeHostile(path, kind);
    FifoHangGuard guard(path);
    ASSERT_TRUE(this->Open("bad.bmp"));
    EXPECT_FALSE(guard.Fired());
    EXPECT_EQ(this->boxes.Texts(),
              std::vector<std::string>{"Cannot open the document \"" + path.string() + "\".\nThe file \"" +
                                       path.string() + "\" " + HostileReason(kind) + "."});
    EXPECT_EQ(this->doc->GetTitle(), "pic.bmp");
    EXPECT_EQ(this->Screen().At(5, 5), Shown(5, 5));
    if (socket >= 0) ::close(socket);
}

REGISTER_TYPED_TEST_SUITE_P(HostileFileTest, UnderTheDataFileNameItIsSaidAndSavingAndEditingStayOff,
                            ChosenAsThePictureItIsSaidAndThePictureBeforeStays);
