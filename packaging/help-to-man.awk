# help-to-man.awk: a manual page (section 1) from a program's --help text,
# so that the page says what the program says. Run as
#   NAME --help | awk -v name=NAME -v whatis=TEXT -v version=V -v date=D \
#     -v seealso="a(1), b(1)" -f help-to-man.awk
# The help's layout is the suite's: a "Usage: NAME ..." paragraph, prose,
# lists whose items start at the left margin (an option or an upper-case
# argument, then the text, whose further lines are indented) and an
# "Exit status:" paragraph. Prose before the first list is the DESCRIPTION,
# the lists are the OPTIONS and prose after them the NOTES.

function roff(text) {
    gsub(/\\/, "\\e", text)
    gsub(/-/, "\\-", text)
    return text
}

# A line that roff would read as a request is not one.
function line(text) {
    if (text ~ /^[.']/) text = "\\&" text
    print text
}

function trim(text) {
    sub(/^[ \t]+/, "", text)
    sub(/[ \t]+$/, "", text)
    return text
}

function is_list(first) {
    return first ~ /^-/ || first ~ /^[A-Z][A-Z0-9_]+  /
}

function section(title) {
    if (current != title) print ".SH " title
    current = title
}

# One item a line at the margin, its text from the column its further lines
# start at, or else after the first gap of two blanks.
function list(first, last,    i, width, n, tag, text, pos) {
    width = 0
    for (i = first; i <= last; i++)
        if (match(lines[i], /^ +/) && (width == 0 || RLENGTH < width)) width = RLENGTH
    n = 0
    for (i = first; i <= last; i++) {
        if (lines[i] ~ /^ /) {
            text[n] = text[n] " " trim(lines[i])
            continue
        }
        n++
        pos = width
        if (pos == 0 || length(lines[i]) < pos || substr(lines[i], pos, 1) != " ")
            pos = match(lines[i], /  +/) ? RSTART : length(lines[i]) + 1
        tag[n] = trim(substr(lines[i], 1, pos))
        text[n] = trim(substr(lines[i], pos + 1))
    }
    for (i = 1; i <= n; i++) {
        print ".TP"
        line("\\fB" roff(tag[i]) "\\fR")
        if (text[i] != "") line(roff(text[i]))
    }
}

function paragraph(first, last,    i, text) {
    text = ""
    for (i = first; i <= last; i++) text = text (i > first ? " " : "") trim(lines[i])
    if (text ~ /^Exit status: /) {
        section("EXIT STATUS")
        sub(/^Exit status: /, "", text)
        text = toupper(substr(text, 1, 1)) substr(text, 2)
    } else if (is_list(lines[first])) {
        section("OPTIONS")
        seen_list = 1
        list(first, last)
        return
    } else {
        section(seen_list ? "NOTES" : "DESCRIPTION")
        if (started[current]++) print ".PP"
    }
    line(roff(text))
}

{ lines[++count] = $0 }

END {
    if (lines[1] !~ "^Usage: " name "( |$)") {
        print "help-to-man: the help of " name " does not begin with \"Usage: " name "\"" > "/dev/stderr"
        exit 1
    }
    print ".\\\" Made from " name " --help at build time; change the help text, not this page."
    print ".TH " roff(toupper(name)) " 1 " date " \"multimedia-suite " version "\" \"User Commands\""
    print ".nh"  # paths and options read best unbroken
    print ".SH NAME"
    print roff(name) " \\- " roff(whatis)
    print ".SH SYNOPSIS"
    usage = ""
    for (i = 1; i <= count && lines[i] != ""; i++) usage = usage " " trim(lines[i])
    sub("^ Usage: " name " *", "", usage)
    print ".B " roff(name)
    if (usage != "") line(roff(usage))
    while (i <= count) {
        while (i <= count && trim(lines[i]) == "") i++
        if (i > count) break
        first = i
        while (i <= count && trim(lines[i]) != "") i++
        paragraph(first, i - 1)
    }
    if (seealso != "") {
        print ".SH SEE ALSO"
        print roff(seealso)
    }
}
