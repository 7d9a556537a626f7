// hotspot-export run as a process on files the editors' documents wrote; its
// output read back with Qt's JSON and XML readers.
#include <gtest/gtest.h>

#include <QProcess>
#include <QUrl>
#include <fstream>
#include <functional>
#include <optional>
#include <set>

#include "parsers.h"
#include "samples.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/hostile_files.h"
#include "tests/support/output_states.h"
#include "tests/support/qt_pictures.h"
#include "tests/support/script_href.h"
#include "tests/support/temp_folder.h"

namespace {

// What one run left behind: the exit code, standard output as raw bytes, and standard error cut
// into its non-empty lines. The exit of -1 stands until a run fills it in, so an unused value
// matches none of the codes 0, 1 and 2 expected below.
struct ExportRun {
    int exit = -1;
    QByteArray out;
    std::vector<std::string> errorLines;
};

// Starts the exporter with the folder as its working directory, so relative names in args are
// found there, and waits up to 30 seconds. A hang or a crash is recorded with EXPECT, because
// ASSERT returns without a value and cannot stand in a function that returns one.
ExportRun RunExport(const QStringList& args, const std::filesystem::path& folder) {
    QProcess process;
    process.setWorkingDirectory(QString::fromStdString(folder.string()));
    process.start(HOTSPOT_EXPORT_PATH, args);
    EXPECT_TRUE(process.waitForFinished(30000)) << "did not finish";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    ExportRun run{process.exitCode(), process.readAllStandardOutput(), {}};
    // A message that ends in a line break leaves an empty piece after the split. Dropping empty
    // pieces lets the tests compare errorLines.size() with an exact number of messages.
    for (const QByteArray& line : process.readAllStandardError().split('\n'))
        if (!line.isEmpty()) run.errorLines.push_back(line.toStdString());
    return run;
}

// Works on its own copy and sets each index to 0, the value ParseHtml, ParseSvg and
// ParseResponsive put there because they read no record number. Expected pictures pass through
// here before they are compared with anything but JSON.
Pics WithoutIndexes(Pics pics) {
    for (Pic& pic : pics)
        for (Spot& spot : pic.spots) spot.index = 0;
    return pics;
}

// Leaves out the size and image reference of each picture, so that SVG and responsive output can
// be compared with the same expected Pics as the other two formats.
Pics PicsOf(const std::vector<SvgPic>& svg) {
    Pics pics;
    for (const SvgPic& s : svg) pics.push_back(s.pic);
    return pics;
}

// The pictures and hotspots an export in that format holds.
Pics Read(const std::string& format, const QByteArray& out) {
    if (format == "json") return ParseJson(out);
    if (format == "html") return ParseHtml(out);
    // A name that is none of json, html and svg is read as responsive, so a misspelt format shows
    // as a failed comparison, not as an unknown format.
    return PicsOf(format == "svg" ? ParseSvg(out) : ParseResponsive(out));
}

using Size = std::pair<std::int64_t, std::int64_t>;
using Bytes = std::vector<std::uint8_t>;
// A file that cannot be opened reads as empty, with no failure of its own.
Bytes ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}
// Replaces the whole file. The stream is a temporary that closes at the end of the statement, so
// the bytes are written out before a following line can start the exporter.
void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// One record layout: a label for failure messages, and the function that writes its sample file
// and returns what an export of it should hold. Tests loop over kKinds so that both layouts meet
// the same checks.
struct Kind {
    const char* name;
    Sample (*write)();
};
const Kind kKinds[] = {{"rectangles", WriteRectSample}, {"polygons", WritePolySample}};

// gtest builds a new fixture for each test, so no test sees the folder of another. Tests that loop
// over the layouts make a further TempFolder per pass and call RunExport with its path, because
// Export runs in the fixture's folder.
struct HotspotExportTest : testing::Test {
    TempFolder folder;
    ExportRun Export(const QStringList& args) { return RunExport(args, folder.Path()); }
};

TEST_F(HotspotExportTest, EveryFormatHoldsTheLiveRecordsOfEachPictureInFileOrder) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        // The writers take no path, and tests open the sample by its bare file name, while the
        // exporter runs in own.Path(). These must be the same folder, so own has to exist before
        // kind.write() is called.
        TempFolder own;
        const Sample sample = kind.write();
        const QString file = QString::fromStdString(sample.fileName);

        // JSON is compared with its indexes, which also checks the record numbers; the other
        // formats are compared without them.
        const ExportRun json = RunExport({"--format", "json", file}, own.Path());
        EXPECT_EQ(json.exit, 0);
        EXPECT_TRUE(json.errorLines.empty());
        EXPECT_EQ(ParseJson(json.out), sample.expected);

        // No --format is given, so this also checks that HTML is the default.
        const ExportRun html = RunExport({file}, own.Path());
        EXPECT_EQ(html.exit, 0);
        EXPECT_EQ(ParseHtml(html.out), WithoutIndexes(sample.expected)) << html.out.toStdString();

        // The size expected for a picture without a file: one more than the largest x and y among
        // its hotspots, so a largest x of 40 gives a width of 41. Coordinates are taken in x, y
        // pairs, which fits rectangles and polygons; a circle's three numbers would make
        // spot.coords[i + 1] run past the end.
        std::int64_t right = 0, bottom = 0;
        for (const Spot& spot : sample.expected[1].spots)
            for (std::size_t i = 0; i < spot.coords.size(); i += 2) {
                right = std::max(right, spot.coords[i] + 1);
                bottom = std::max(bottom, spot.coords[i + 1] + 1);
            }
        // Here the format is joined to its option by an equals sign; other tests pass it as a
        // separate argument, so both spellings are covered.
        for (const char* format : {"svg", "responsive"}) {
            SCOPED_TRACE(format);
            const ExportRun run = RunExport({QString("--format=") + format, file}, own.Path());
            EXPECT_EQ(run.exit, 0);
            const std::vector<SvgPic> pics =
                std::string(format) == "svg" ? ParseSvg(run.out) : ParseResponsive(run.out);
            EXPECT_EQ(PicsOf(pics), WithoutIndexes(sample.expected)) << run.out.toStdString();
            // ASSERT, because the lines below index both pictures.
            ASSERT_EQ(pics.size(), 2u);
            EXPECT_EQ(pics[0].imageHref, "a.bmp");
            // a.bmp lies beside the data file; b.bmp does not, so its hotspots size it.
            EXPECT_EQ(Size(pics[0].width, pics[0].height), Size(120, 90));
            EXPECT_EQ(Size(pics[1].width, pics[1].height), Size(right, bottom));
        }
    }
}

TEST_F(HotspotExportTest, LinkTextsComeOutEscaped) {
    WriteRectSample();
    for (const char* format : {"html", "svg", "responsive"}) {
        SCOPED_TRACE(format);
        const std::string out = Export({"--format", format, "IMAGLINK.DAT"}).out.toStdString();
        // The raw text must be absent and the escaped text present. The first two checks alone
        // would also pass if the link had been dropped altogether.
        EXPECT_EQ(out.find(kTrickyLink), std::string::npos);
        EXPECT_EQ(out.find("<b>"), std::string::npos);
        EXPECT_NE(out.find("Tom &amp; Jerry's &lt;b&gt;&quot;best&quot;&lt;/b&gt;"), std::string::npos)
            << out;
    }
    const std::string json = Export({"--format", "json", "IMAGLINK.DAT"}).out.toStdString();
    // "</" is "<\/", so that the JSON can stand inside a <script> element.
    EXPECT_NE(json.find(R"("Tom & Jerry's <b>\"best\"<\/b>")"), std::string::npos) << json;
    EXPECT_EQ(json.find("</"), std::string::npos) << json;
}

TEST_F(HotspotExportTest, CharactersXmlCannotHoldAreReplacedAndTheMarkupStaysReadable) {
    // Tabs and line breaks survive as references; other control bytes
    // cannot appear in XML at all. The byte 0xFF, not UTF-8, reads as
    // Windows-1252.
    WritePolyRecordsTitled({"tab\there\nand\x01 \xff.bmp"});
    // The control byte 0x01 becomes U+FFFD, in UTF-8 EF BF BD, and 0xFF becomes U+00FF, in UTF-8
    // C3 BF.
    const std::string shown = "tab\there\nand\xEF\xBF\xBD \xC3\xBF.bmp";
    const Pics html = ParseHtml(Export({"POLYHOTS.DAT"}).out);
    ASSERT_EQ(html.size(), 1u);
    // The title comes from an attribute, where an XML reader turns a bare tab or line break into a
    // space. Equality therefore shows that both were written as character references.
    EXPECT_EQ(html[0].title, shown);
    for (const char* format : {"svg", "responsive"}) {
        const Pics pics = Read(format, Export({"--format", format, "POLYHOTS.DAT"}).out);
        ASSERT_EQ(pics.size(), 1u) << format;
        EXPECT_EQ(pics[0].title, shown) << format;
    }
}

// The picture is picked by its title and compared with its indexes left in, so it must keep the
// record numbers it has in the whole file and not be counted again from 0. With --output given,
// standard output has to stay empty.
TEST_F(HotspotExportTest, PictureAndOutputChooseWhatIsWrittenWhere) {
    const Sample sample = WritePolySample();
    const ExportRun run =
        Export({"--picture", "b.bmp", "--format", "json", "--output", "out.json", "POLYHOTS.DAT"});
    EXPECT_EQ(run.exit, 0);
    EXPECT_TRUE(run.out.isEmpty());
    const Bytes written = ReadBytes(folder.Path() / "out.json");
    EXPECT_EQ(ParseJson(QByteArray(reinterpret_cast<const char*>(written.data()), qsizetype(written.size()))),
              (Pics{sample.expected[1]}));
}

TEST_F(HotspotExportTest, APictureTheFileDoesNotHoldIsAnError) {
    WritePolySample();
    for (const char* format : {"html", "json", "svg", "responsive"}) {
        SCOPED_TRACE(format);
        const ExportRun run =
            Export({"--picture", "none.bmp", "--format", format, "--output", "out.txt", "POLYHOTS.DAT"});
        // Exit 1 also marks an export that warned about records; 2 is kept for wrong usage and for
        // files that cannot be read or written.
        EXPECT_EQ(run.exit, 1);
        ASSERT_EQ(run.errorLines.size(), 1u);
        EXPECT_NE(run.errorLines[0].find("no picture titled \"none.bmp\""), std::string::npos)
            << run.errorLines[0];
        // The title must be looked up before the output is created, or a mistyped one would leave
        // an empty or partial file behind.
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "out.txt"));
    }
    // b.bmp's file is gone, but the data file still holds its hotspots.
    EXPECT_EQ(Export({"--picture", "b.bmp", "POLYHOTS.DAT"}).exit, 0);
}

TEST_F(HotspotExportTest, ScriptLinksKeepTheirShapeAndTextButNoLink) {
    const std::vector<std::string> links = {
        "http://example/one", "javascript:alert(1)", "JavaScript:alert(2)", " \x01VBSCRIPT:msgbox(3)",
        "java\tscript:alert(4)", "data:text/html,<script>alert(5)</script>", "pages/data.html",
        // A byte-order mark is no blank to a browser: these are relative
        // links, as long as the mark is written too.
        "\xEF\xBB\xBFjavascript:alert(6)", "\xEF\xBB\xBF\xEF\xBB\xBFJavaScript:alert(7)",
        " \t\xEF\xBB\xBFjavascript:alert(8)", "&#xFEFF;vbscript:msgbox(9)"};
    WriteRectRecordsLinked(links);
    // Record numbers equal positions in links. In 3 the leading blank and control byte, and in 4
    // the tab inside the scheme, are dropped when a browser parses the address, so both still run.
    // Record 6 holds the word data but no scheme, and must stay a link.
    const std::set<std::uint32_t> scripts = {1, 2, 3, 4, 5};
    Pic expected{"a.bmp", {}};
    for (std::uint32_t i = 0; i < links.size(); ++i) {
        const auto at = static_cast<std::int64_t>(i);
        // Record i is expected as a square of side 10 with its corner at i, i, so record 3 is 3,
        // 3, 13, 13. Its text is kept in either case; linked is false just for the records in
        // scripts.
        expected.spots.push_back({i, "rect", {at, at, at + 10, at + 10}, links[i], scripts.count(i) == 0});
    }
    // XML cannot hold the control byte; the reader sees U+FFFD instead.
    Pic xmlExpected = expected;
    xmlExpected.spots[3].link = " \xEF\xBF\xBDVBSCRIPT:msgbox(3)";

    for (const char* format : {"json", "html", "svg", "responsive"}) {
        SCOPED_TRACE(format);
        const ExportRun run = Export({"--format", format, "IMAGLINK.DAT"});
        EXPECT_EQ(run.exit, 1);
        const std::string f = format;
        const Pics got = Read(f, run.out);
        EXPECT_EQ(got, f == "json" ? Pics{expected} : WithoutIndexes({xmlExpected})) << run.out.toStdString();
        // However a reader takes it, no script scheme stands in a link.
        for (const char* scheme :
             {"href=\"javascript", "href=\"JavaScript", "href=\"data", "\"link\": \"data"})
            EXPECT_EQ(run.out.indexOf(scheme), -1) << scheme;
        // A second check on the links as the reader decodes them: a scheme hidden behind character
        // references would escape the search of the raw bytes above but not this one.
        for (const Pic& pic : got)
            for (const Spot& spot : pic.spots)
                EXPECT_FALSE(spot.linked && BrowserRunsScript(spot.link)) << spot.link;
        // The set shows which records were named and the line count shows that none was named
        // twice; either check alone would miss a repeated or a wrong warning.
        std::set<std::uint32_t> warned;
        for (const std::string& line : run.errorLines) {
            EXPECT_NE(line.find("can run script"), std::string::npos) << line;
            const std::size_t at = line.find("record ");
            ASSERT_NE(at, std::string::npos) << line;
            // "record " is seven characters long, so the number starts at at + 7; stoul stops at
            // the first character that is not a digit.
            warned.insert(static_cast<std::uint32_t>(std::stoul(line.substr(at + 7))));
        }
        EXPECT_EQ(run.errorLines.size(), scripts.size());
        EXPECT_EQ(warned, scripts);
    }
}

// Mend: an empty link was written as a link to the page itself (href="").
TEST_F(HotspotExportTest, AnEmptyLinkIsNoLinkInEveryFormat) {
    // The empty link is record 0, and x beside it shows that ordinary links are still written. The
    // record is expected to keep its shape with linked false.
    WriteRectRecordsLinked({"", "x"});
    const Pic expected{"a.bmp",
                       {{0, "rect", {0, 0, 10, 10}, "", false}, {1, "rect", {1, 1, 11, 11}, "x", true}}};
    for (const char* format : {"json", "html", "svg", "responsive"}) {
        SCOPED_TRACE(format);
        const ExportRun run = Export({"--format", format, "IMAGLINK.DAT"});
        // Unlike a script link, an empty one is no reason for a warning, so the run ends with 0.
        EXPECT_EQ(run.exit, 0);
        const std::string f = format;
        const Pics got = Read(f, run.out);
        EXPECT_EQ(got, f == "json" ? Pics{expected} : WithoutIndexes({expected})) << run.out.toStdString();
        // Searched in the bytes as well, so that an empty href is caught on whatever element it
        // stands, even one the readers pass over.
        EXPECT_EQ(run.out.indexOf("href=\"\""), -1) << run.out.toStdString();
    }
}

TEST_F(HotspotExportTest, AFailedWriteSaysWhy) {
    WriteRectSample();
    // A device is no file to export to: refused before a byte goes to it.
    const ExportRun toFile = Export({"--output", "/dev/full", "IMAGLINK.DAT"});
    EXPECT_EQ(toFile.exit, 2);
    ASSERT_EQ(toFile.errorLines.size(), 1u);
    EXPECT_EQ(toFile.errorLines[0], "hotspot-export: cannot write /dev/full: not a regular file");

    // The message repeats the name as it was given, followed by the system's own text for the
    // error.
    const ExportRun noFolder = Export({"--output", "no/such/out.html", "IMAGLINK.DAT"});
    ASSERT_EQ(noFolder.errorLines.size(), 1u);
    EXPECT_EQ(noFolder.errorLines[0],
              "hotspot-export: cannot write no/such/out.html: No such file or directory");

    // Standard output itself is now /dev/full, a Linux device on which writes fail for lack of
    // space. RunExport cannot be used because it collects standard output through a pipe, so the
    // process is set up by hand.
    for (const char* format : {"html", "json", "svg", "responsive"}) {
        SCOPED_TRACE(format);
        QProcess process;
        process.setWorkingDirectory(QString::fromStdString(folder.Path().string()));
        process.setStandardOutputFile("/dev/full");
        process.start(HOTSPOT_EXPORT_PATH, {"--format", format, "IMAGLINK.DAT"});
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 2);
        EXPECT_EQ(process.readAllStandardError().trimmed().toStdString(),
                  "hotspot-export: cannot write standard output: No space left on device");
    }
}

// --output takes a regular file alone, never waits on what is not one, and
// replaces it only with a whole export: what was there stays, byte for byte,
// when the writing fails.
TEST_F(HotspotExportTest, TheOutputIsARegularFileReplacedWholeOrLeftAsItWas) {
    WriteRectSample();
    // The reference copy, taken from standard output before any of the states is made.
    // ExpectOutputAfter compares what each row leaves behind with it.
    const std::string exported = Export({"IMAGLINK.DAT"}).out.toStdString();
    const struct {
        OutputState state;
        const char* reason;  // nullptr: written
    } rows[] = {
        {OutputState::fifo, "not a regular file"}, {OutputState::deviceLink, "not a regular file"},
        {OutputState::folder, "a folder"},         {OutputState::fileLink, nullptr},
        {OutputState::mode0640, nullptr},          {OutputState::failingWrite, "File too large"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(OutputStateName(row.state));
        const std::filesystem::path out = MakeOutputState(folder.Path(), row.state);
        // The output is named relative to the folder the exporter runs in, because the error
        // message is expected to repeat exactly that name.
        const std::string name = out.lexically_relative(folder.Path()).string();
        // Declared outside the block so that the result outlives the guard and the limit.
        ExportRun run;
        {
            // Both helpers are in place before the exporter starts and are destroyed at the
            // closing brace, so the checks and ExpectOutputAfter run without them. The size limit
            // is made for the failingWrite row alone; in the other rows it would spoil writes that
            // should succeed.
            FifoHangGuard guard(out);
            std::optional<FileSizeLimit> limit;
            if (row.state == OutputState::failingWrite) limit.emplace(kFailingWriteBytes);
            run = Export({"--output", QString::fromStdString(name), "IMAGLINK.DAT"});
            EXPECT_FALSE(guard.Fired()) << "waited on the output";
        }
        EXPECT_EQ(run.exit, row.reason ? 2 : 0);
        // A row without a reason must be silent, and one with a reason must give exactly one line.
        // Comparing whole vectors covers both cases.
        EXPECT_EQ(run.errorLines, row.reason ? std::vector<std::string>{"hotspot-export: cannot write " +
                                                                        name + ": " + row.reason}
                                             : std::vector<std::string>{});
        ExpectOutputAfter(out, row.state, exported);
    }
}

TEST_F(HotspotExportTest, KindTellsTheLayoutWhenTheNameDoesNot) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        TempFolder own;
        const Sample sample = kind.write();
        // hotspots.bin tells nothing about the layout, so the right result here has to come from
        // --kind.
        std::filesystem::rename(sample.fileName, "hotspots.bin");
        const char* name = sample.fileName == "IMAGLINK.DAT" ? "rect" : "poly";
        const ExportRun run = RunExport({"--kind", name, "--format", "json", "hotspots.bin"}, own.Path());
        EXPECT_EQ(run.exit, 0);
        EXPECT_EQ(ParseJson(run.out), sample.expected);
        // The name counts in any case.
        std::string lower = sample.fileName;
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char can hold.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // No --kind this time: imaglink.dat or polyhots.dat must be recognised by its lower-case
        // name alone.
        std::filesystem::rename("hotspots.bin", lower);
        EXPECT_EQ(ParseJson(RunExport({"--format", "json", QString::fromStdString(lower)}, own.Path()).out),
                  sample.expected);
    }
}

TEST_F(HotspotExportTest, SvgSizesOnlyFromPlainNamesInTheDataFilesOwnFolder) {
    // A name is plain when it names a file right in the data file's folder,
    // dots and all; a path that leaves the folder is never followed.
    const Size extent{10, 8};
    const struct {
        const char* title;
        const char* pictureAt;  // under the test's folder; the data file is in "data"
        Size written;
        Size exported;
    } rows[] = {
        {"../pic.bmp", "pic.bmp", {120, 90}, extent},
        {"sub/pic.bmp", "data/sub/pic.bmp", {120, 90}, extent},
        {"..", nullptr, {}, extent},
        {"pic.bmp", "data/pic.bmp", {30, 20}, {30, 20}},
        {"a..b.bmp", "data/a..b.bmp", {40, 25}, {40, 25}},
        {"...", "data/...", {12, 34}, {12, 34}},
        {"..pic.bmp", "data/..pic.bmp", {50, 15}, {50, 15}},
    };
    // With more pictures than are looked for one by one, the folder is
    // listed instead: the same pictures must be found. Every fifth of the
    // others has a file, its size from its number.
    for (const int others : {0, 70}) {
        SCOPED_TRACE(std::to_string(others) + " other pictures");
        TempFolder own;
        std::filesystem::create_directories(own.Path() / "data" / "sub");
        std::vector<std::string> titles;
        for (const auto& row : rows) {
            if (row.pictureAt)
                WriteTestPicture(own.Path() / row.pictureAt, int(row.written.first), int(row.written.second));
            titles.push_back(row.title);
        }
        for (int k = 0; k < others; ++k) {
            titles.push_back("other " + std::to_string(k) + ".bmp");
            // Width and height differ from each other and from one number to the next: other 5.bmp
            // is 6 by 7. A size taken from the wrong file or with its sides swapped would show.
            if (k % 5 == 0) WriteTestPicture(own.Path() / "data" / titles.back(), k + 1, k + 2);
        }
        // WritePolyRecordsTitled takes no path, so the current directory is moved to data while it
        // writes and back again afterwards. The exporter is then started one level up, which makes
        // the data file's folder differ from its working directory.
        std::filesystem::current_path(own.Path() / "data");
        WritePolyRecordsTitled(titles);
        std::filesystem::current_path(own.Path());
        for (const char* format : {"svg", "responsive"}) {
            SCOPED_TRACE(format);
            const QByteArray out = RunExport({"--format", format, "data/POLYHOTS.DAT"}, own.Path()).out;
            const std::vector<SvgPic> pics =
                std::string(format) == "svg" ? ParseSvg(out) : ParseResponsive(out);
            ASSERT_EQ(pics.size(), titles.size());
            for (std::size_t i = 0; i < pics.size(); ++i) {
                SCOPED_TRACE(titles[i]);
                EXPECT_EQ(pics[i].pic.title, titles[i]);
                // The rows come first in titles, so i = 7 is other 0 and i = 12 is other 5. The
                // subtraction is done in int because in std::size_t it would wrap round for the
                // rows, where k must be negative.
                const int k = static_cast<int>(i) - static_cast<int>(std::size(rows));
                const Size expected = k < 0 ? rows[i].exported : k % 5 == 0 ? Size{k + 1, k + 2} : extent;
                EXPECT_EQ(Size(pics[i].width, pics[i].height), expected);
                // Encoded, so that the name cannot reach outside the page's folder.
                EXPECT_EQ(pics[i].imageHref.find('/'), std::string::npos);
                EXPECT_EQ(
                    QUrl::fromPercentEncoding(QByteArray::fromStdString(pics[i].imageHref)).toStdString(),
                    pics[i].pic.title);
            }
        }
    }
}

// Only the header is read for a size: a picture whose pixels are cut off, or
// were never written, is sized as its header says, however large.
TEST_F(HotspotExportTest, SvgSizesAPictureFromItsHeaderAlone) {
    // Pixels for this picture would take 8000 × 3 × 8000 = 192,000,000 bytes, so the size has to
    // come from the header.
    bmp_test::BmpSpec bmp;
    bmp.width = 8000;
    bmp.height = 8000;
    bmp.bitsPerPixel = 24;
    folder.Write("headeronly.bmp", bmp_test::WriteBmp(bmp));
    folder.Write("cut.png", PngWithoutPixels(QtPictureFile("PNG", 8000, 6000, true)));
    folder.Write("whole.jpg", QtPictureFile("JPG", 70, 50));
    // No size can be read from this one, so it is expected to fall back to the 10 by 8 of its
    // hotspots, with the exit code still 0.
    folder.Write("notapicture.png", std::string("not a picture at all"));
    WritePolyRecordsTitled({"headeronly.bmp", "cut.png", "whole.jpg", "notapicture.png"});

    const ExportRun run = Export({"--format", "svg", "POLYHOTS.DAT"});
    EXPECT_EQ(run.exit, 0);
    const std::vector<SvgPic> pics = ParseSvg(run.out);
    ASSERT_EQ(pics.size(), 4u) << run.out.toStdString();
    // In the order of the titles passed to WritePolyRecordsTitled.
    const Size sizes[] = {{8000, 8000}, {8000, 6000}, {70, 50}, {10, 8}};
    for (std::size_t i = 0; i < pics.size(); ++i)
        EXPECT_EQ(Size(pics[i].width, pics[i].height), sizes[i]) << pics[i].pic.title;
}

// Damage done to a sample file, and the record numbers it must be warned for.
struct Damage {
    const char* name;
    Sample (*write)();
    // Changes the bytes in memory before they are written back. The record size is passed in so
    // that a case can reach record n at n * recordSize.
    std::function<void(Bytes&, unsigned recordSize)> damage;
    std::set<std::uint32_t> warned;
};

// Overwrites in place and does not grow the file, so at + count must not exceed its size.
void Fill(Bytes& file, std::size_t at, std::size_t count, std::uint8_t value) {
    std::fill_n(file.begin() + static_cast<std::ptrdiff_t>(at), count, value);
}
// Stores the value with its lowest byte first, whatever the machine's own order: 101 becomes 65 00
// 00 00 in hex. The value goes through an unsigned type, so -1 is shifted as FF FF FF FF.
void PutInt32(Bytes& file, std::size_t at, std::int32_t value) {
    for (int k = 0; k < 4; ++k)
        file[at + k] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * k));
}

TEST_F(HotspotExportTest, DamagedRecordsAreWarnedOnceEachAndTheRestIsExported) {
    const Damage cases[] = {
        {"rectangles",
         WriteRectSample,
         [](Bytes& f, unsigned) {
             // The sample has seven whole records, 0 to 6, so the ten stray bytes count as record
             // 7.
             f.resize(f.size() + 10, 'x');  // a torn tail
         },
         {7}},
        {"polygons",
         WritePolySample,
         [](Bytes& f, unsigned size) {
             // Offset 256 is the number that follows the two 128-byte texts of a record. It is set
             // to 2, 101 and -1 in records 1, 2 and 4, and each value must get its record warned
             // about. The tail added last is one byte short of a whole record and counts as record
             // 7.
             PutInt32(f, 1 * size + 256, 2);
             PutInt32(f, 2 * size + 256, 101);
             PutInt32(f, 4 * size + 256, -1);
             f.resize(f.size() + size - 1, 'x');
         },
         {1, 2, 4, 7}},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder own;
        Sample sample = c.write();
        Bytes file = ReadBytes(sample.fileName);
        c.damage(file, sample.recordSize);
        WriteBytes(sample.fileName, file);
        // The expected result is cut down in two steps: first the spots of warned records go, then
        // the pictures left with no spot. The order matters, since a picture becomes empty only
        // through the first step.
        for (Pic& pic : sample.expected)
            std::erase_if(pic.spots, [&](const Spot& s) { return c.warned.count(s.index) > 0; });
        std::erase_if(sample.expected, [](const Pic& p) { return p.spots.empty(); });

        for (const char* format : {"json", "html"}) {
            const ExportRun run =
                RunExport({"--format", format, QString::fromStdString(sample.fileName)}, own.Path());
            // The exit code is 1 although the sound records are written in full, so that a caller
            // can tell a partial export from a complete one.
            EXPECT_EQ(run.exit, 1);
            const Pics got = std::string(format) == "json" ? ParseJson(run.out) : ParseHtml(run.out);
            EXPECT_EQ(got, std::string(format) == "json" ? sample.expected : WithoutIndexes(sample.expected));
            std::set<std::uint32_t> named;
            for (const std::string& line : run.errorLines) {
                const std::size_t at = line.find("record ");
                ASSERT_NE(at, std::string::npos) << line;
                named.insert(static_cast<std::uint32_t>(std::stoul(line.substr(at + 7))));
            }
            // The count and the set together show one warning per damaged record.
            EXPECT_EQ(run.errorLines.size(), c.warned.size());
            EXPECT_EQ(named, c.warned);
        }
    }
}

// Files of other writers: texts that fill their field without a zero read
// bounded to it, as the editors read them, and texts that are not UTF-8
// read as Windows-1252; neither is damage.
TEST_F(HotspotExportTest, TextsWithoutTheirZeroOrNotInUtf8ReadAsTheEditorsReadThem) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        TempFolder own;
        const Sample sample = kind.write();
        Bytes file = ReadBytes(sample.fileName);
        // Record 0 gets a title and a link that fill their 128 bytes with no zero at the end.
        Fill(file, 0, 128, 'n');
        Fill(file, 128, 128, 'l');
        const std::string latin = "caf\xE9.bmp";
        // Both texts of record 1 are cleared first, so that whatever follows the shorter new ones
        // is zero and nothing of the old text remains.
        Fill(file, sample.recordSize, 256, 0);
        std::copy(latin.begin(), latin.end(), file.begin() + sample.recordSize);
        // Neither byte can begin a character in UTF-8. In Windows-1252 0x80 is the euro sign and
        // 0x81 is unassigned, which is expected to come out as U+FFFD.
        file[sample.recordSize + 128] = 0x80;
        file[sample.recordSize + 129] = 0x81;
        WriteBytes(sample.fileName, file);
        const QString name = QString::fromStdString(sample.fileName);

        // The title asked for has 134 characters, more than the field can hold. It must still find
        // the record, whose title reads as 127 characters, one less than the field.
        const std::string longTitle = std::string(130, 'n') + ".bmp";
        const ExportRun filled =
            RunExport({"--format", "json", "--picture", QString::fromStdString(longTitle), name}, own.Path());
        EXPECT_EQ(filled.exit, 0);
        EXPECT_TRUE(filled.errorLines.empty());
        const Pics got = ParseJson(filled.out);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].title, std::string(127, 'n'));
        // Record 0 alone was given this title, so a single spot is expected.
        ASSERT_EQ(got[0].spots.size(), 1u);
        EXPECT_EQ(got[0].spots[0].index, 0u);
        EXPECT_EQ(got[0].spots[0].link, std::string(127, 'l'));

        const ExportRun latinRun =
            RunExport({"--format", "json", "--picture", "caf\u00E9.bmp", name}, own.Path());
        EXPECT_EQ(latinRun.exit, 0);
        const Pics cafe = ParseJson(latinRun.out);
        ASSERT_EQ(cafe.size(), 1u);
        EXPECT_EQ(cafe[0].title, "caf\xC3\xA9.bmp");
        ASSERT_EQ(cafe[0].spots.size(), 1u);
        // The bytes E2 82 AC are U+20AC and EF BF BD are U+FFFD.
        EXPECT_EQ(cafe[0].spots[0].link, "\xE2\x82\xAC\xEF\xBF\xBD") << "the euro sign, then no character";
    }
}

TEST_F(HotspotExportTest, UsageErrorsAndUnreadableFilesExitWithTwo) {
    WriteRectSample();
    // The same valid records under a name that does not tell the layout, so that the cases with
    // hotspots.bin fail for their arguments and not for their contents.
    std::filesystem::copy_file("IMAGLINK.DAT", "hotspots.bin");
    // Kept for the comparison after the loop. One case names the data file as its own output, and
    // refusing it must leave these bytes alone.
    const Bytes before = ReadBytes("IMAGLINK.DAT");
    const QStringList cases[] = {
        {},
        {"--format", "xml", "IMAGLINK.DAT"},
        {"--format"},
        {"--kind", "oval", "hotspots.bin"},
        {"hotspots.bin"},
        {"--kind", "poly", "IMAGLINK.DAT"},
        {"--colour", "red", "IMAGLINK.DAT"},
        {"IMAGLINK.DAT", "POLYHOTS.DAT"},
        {"--output", "IMAGLINK.DAT", "IMAGLINK.DAT"},
        {"--output", "no/such/folder/out.html", "IMAGLINK.DAT"},
        {"POLYHOTS.DAT"},
        {"--kind", "rect", "."},
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const ExportRun run = Export(args);
        EXPECT_EQ(run.exit, 2);
        EXPECT_FALSE(run.errorLines.empty());
        // Nothing may reach standard output on failure, where it could be taken for an export.
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_EQ(ReadBytes("IMAGLINK.DAT"), before);
    EXPECT_FALSE(std::filesystem::exists("POLYHOTS.DAT")) << "a missing file is not created";
    // Asking for help is no error: the text goes to standard output and the exit code is 0.
    const ExportRun help = Export({"--help"});
    EXPECT_EQ(help.exit, 0);
    EXPECT_NE(help.out.indexOf("Usage: hotspot-export"), -1);
}

TEST_F(HotspotExportTest, AFileAnEditorHoldsIsReportedInUse) {
    WriteRectSample();
    ExportRun run;
    // The export has to run inside the callback, while the editor is still open. The result is
    // stored through the reference to run, so the checks can wait until the editor has ended.
    WhileTheRectEditorRuns([&] { run = Export({"IMAGLINK.DAT"}); });
    EXPECT_EQ(run.exit, 2);
    ASSERT_EQ(run.errorLines.size(), 1u);
    EXPECT_NE(run.errorLines[0].find("in use"), std::string::npos) << run.errorLines[0];
}

}  // namespace
