/*
 * Turns the argument list into an ExportOptions, or into a sentence that says why it cannot.
 * ParseExportOptions walks the arguments once, sets file names aside and passes each option with
 * its value to Apply, which checks and stores it. The record kind is settled last, since it may
 * come from --kind or from the data file's name and the two must agree. An empty string means
 * success; after an error the options may be partly filled, so the result has to be looked at
 * first.
 */
#include "options.h"

#include <filesystem>

// A raw string, so that quotes and backslashes such as the one in "<\/" are printed as they stand.
// The option names are repeated in the code below, and a change to one needs the other.
const char kExportHelp[] =
    R"(Usage: hotspot-export [--format html|json|svg|responsive] [--picture TITLE]
                      [--output FILE] [--kind rect|poly] DATAFILE

Turns a hotspot editor's data file into what the web uses.

DATAFILE      IMAGLINK.DAT (rectangles, from quorlin2) or POLYHOTS.DAT
              (polygons, from quorlin4), told apart by the file name in any
              case; --kind rect|poly says which when the name does not.
--format html (the default) one <map name="TITLE"> per picture, in file
              order, each holding an <area shape="rect|poly" coords="..."
              href="LINK" alt="LINK"/> per hotspot (nohref="nohref" and an
              empty alt for one without a link), written as XHTML-compatible
              markup to paste into a page.
--format json {"pictures": [{"title": ..., "hotspots": [{"index": record
              number, "shape": "rect"|"poly", "coords": [x1, y1, ...],
              "link": ...}]}]}, pictures and hotspots in file order, "link"
              null for a hotspot without one; "</" is written "<\/", so
              that it may stand in a <script>.
--format svg  one SVG document: per picture a nested <svg>, stacked top to
              bottom, showing the picture by its title (<image href>, the
              title percent-encoded as a relative URL) with an outlined
              shape per hotspot inside an <a href="LINK"> (outside any <a>
              without a link), drawn in file order, a later one over an
              earlier.
--format responsive
              per picture a <div> holding the picture (<img src> as for svg,
              with its width and height) and an inline <svg> laid over it,
              its viewBox the picture in pixels, stretched to the image's
              size: CSS may scale the image (max-width:100%) and the areas
              follow. Each hotspot is a transparent shape inside an <a
              href="LINK"> that Tab reaches, its alt as aria-label, its place
              in the map as data-area; one without a link is the shape
              alone. The shapes are drawn last first, so that where they
              overlap the first is hit, as in a map. No script; inline
              styles. A picture's hotspots are held until it is written.
              For svg and responsive, a picture is sized from its file's
              header when the title names a picture (BMP, PNG, JPEG, GIF or
              another format Qt reads) directly beside DATAFILE, else from
              the extent of its hotspots.
--picture T   exports the picture titled T only; an error when the file
              holds no picture of that title.
--output F    writes to F instead of standard output. F is a regular file
              or a new name (a link to a file: its target); the export is
              written beside it and takes its place, with its permissions,
              only when whole, so that a failed one leaves F as it was.
--help        prints this text.
--version     prints the version.

Coordinates are picture pixels; a rectangle's corners come ordered, x1 <= x2
and y1 <= y2. Deleted and free records are never exported.

A link whose scheme can run script (javascript:, vbscript:, data:, in any
case, after blanks or control characters, with tabs or line breaks inside)
is never written as a link: the hotspot keeps its shape and its text, as
<area nohref="nohref" alt="TEXT"/> in HTML, a shape outside any <a> with
the text as its title in SVG (as its aria-label in the responsive map),
and "link": null, "scriptLink": "TEXT" in JSON. Each such hotspot is named
on standard error. A U+FEFF (byte-order mark) is no blank to a browser, so
a link it begins is relative; it is written as &#xFEFF; in HTML, SVG and
the responsive map and \ufeff in JSON, never dropped.

The output is written as the data file is read: once to find the pictures,
then once more, or a few times when pictures' hotspots lie far apart among
each other's. Memory grows with the number of pictures; the rest stays
under 50 MB however large the file (the hotspots the responsive map holds
until their picture ends go to an unnamed temporary file past 16 MB).

The data file is read with a shared lock: while an editor holds it, the tool
stops with "in use"; close the editor first.

Exit status: 0 done; 1 done, but damaged records (a torn tail, a point count
outside 3 to 100, a text without its zero) were left out, whatever --picture
says, or script links exported without their link, one line each on standard
error; 1 also when --picture names no picture of the file, and nothing is
written; 2 a usage error, or a data file that cannot be read, or an output
that cannot be written (with the system's reason).
)";

namespace {
// Returns what is wrong with the value, else an empty string. A repeated option overwrites the
// earlier value, so the last one wins.
std::string Apply(const std::string& option, const std::string& value, ExportOptions& options,
                  const RecordKind*& kind) {
    if (option == "--format") {
        const std::optional<ExportFormat> format = ExportFormatNamed(value);
        if (!format) return "unknown format \"" + value + "\"; use " + ExportFormatNames();
        options.format = *format;
    } else if (option == "--kind") {
        // Cleared first, so that a bad value after a good --kind is reported instead of leaving
        // the earlier kind in place.
        kind = nullptr;
        for (HotspotKind k : kHotspotKinds)
            if (value == RecordKindOf(k).shapeName) kind = &RecordKindOf(k);
        if (!kind) return "unknown kind \"" + value + "\"; use rect or poly";
    } else if (option == "--picture") {
        // An empty title is stored too; it differs from no --picture at all, which leaves the
        // optional unset.
        options.picture = value;
    } else {
        // Reached for --output alone, since the caller turns other names away; a new option needs
        // its own branch above.
        if (value.empty()) return "--output needs a file name";
        options.output = value;
    }
    return {};
}
}  // namespace

// args must not hold the program name, as its first entry is parsed like the rest. With
// "--kind=poly a.dat", Apply sets kind, files becomes {a.dat}, and records ends as the polygon
// kind.
std::string ParseExportOptions(const std::vector<std::string>& args, ExportOptions& options) {
    const RecordKind* kind = nullptr;
    std::vector<std::string> files;
    bool optionsEnd = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" and an empty argument count as file names, as does whatever follows "--".
        if (optionsEnd || arg.size() < 2 || arg[0] != '-') {
            files.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnd = true;
            continue;
        }
        // Returns before a data file is required, so dataFile and records are unset: help and
        // version must be looked at before those are used. An error in an earlier argument still
        // comes first.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return {};
        }
        if (arg == "--version") {
            options.version = true;
            return {};
        }
        // Only the first '=' splits: --picture=a=b gives the title a=b. Without one, find returns
        // npos and substr takes the whole argument.
        const std::size_t equals = arg.find('=');
        const std::string option = arg.substr(0, equals);
        if (option != "--format" && option != "--kind" && option != "--picture" && option != "--output")
            return "unknown option " + option;
        // The next argument is taken whatever it looks like: "--picture --help" asks for a picture
        // titled --help. An empty value after '=' counts as given and is left for Apply to judge.
        std::string value;
        if (equals != std::string::npos)
            value = arg.substr(equals + 1);
        else if (i + 1 < args.size())
            value = args[++i];
        else
            return option + " needs a value";
        if (std::string why = Apply(option, value, options, kind); !why.empty()) return why;
    }
    if (files.size() != 1) return files.empty() ? "no DATAFILE given" : "more than one DATAFILE given";
    options.dataFile = files[0];
    // Only the last part of the path is looked at, so a folder's name cannot decide the kind.
    const RecordKind* named = RecordKindOfFile(std::filesystem::path(options.dataFile).filename().string());
    if (!named && !kind)
        return "cannot tell rectangles from polygons by the name \"" + options.dataFile +
               "\"; add --kind rect|poly";
    // Compares addresses, which relies on both look-ups giving the same object for a kind.
    if (named && kind && named != kind)
        return "--kind contradicts the file name \"" + options.dataFile + "\"";
    // At least one is set by now, and two are equal, so records is not null here.
    options.records = kind ? kind : named;
    return {};
}
