#!/bin/sh
# package_test.sh BUILD SOURCE VERSION: the Debian package made from BUILD
# as a packager makes it (cpack -G DEB, into a temporary folder): its
# fields, every file a user of it expects under /usr, their modes and
# owners, stripped binaries, desktop entries that name /usr, and lintian's
# verdict: no error and no warning.
set -eu
build=$1 source=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

for tool in cpack dpkg-deb lintian file; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/packages.sh lists it)" >&2; exit 1; }
done
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; echo "FAIL: cpack could not make the package" >&2; exit 1; }
set -- "$work/out"/*.deb
[ $# -eq 1 ] && [ -f "$1" ] || { echo "FAIL: cpack made no single .deb: $*" >&2; exit 1; }
deb=$1
echo "# made ${deb##*/}"

# Fields. The version is the changelog's latest entry's, of this release.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = multimedia-suite ] || fail "Package is '$(field Package)'"
latest=$(sed -n '1s/^multimedia-suite (\([^)]*\)).*/\1/p' "$source/packaging/changelog")
[ "$(field Version)" = "$latest" ] || fail "Version is '$(field Version)', the changelog's latest entry '$latest'"
case $(field Version) in "$version"-*) ;; *) fail "Version $(field Version) is not of project() version $version" ;; esac
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
# Every package a dependency names, alternatives too, one a line.
field Depends | tr ',|' '\n\n' | sed 's/^ *//; s/[ (].*//' | sort -u >"$work/depends"
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
  grep -qx "$needed" "$work/depends" || fail "Depends lacks $needed: $(field Depends)"
done

# Files: what the install promises, and what a user of the package looks
# for, named here on their own, so that a rule lost from the build shows.
dpkg-deb -x "$deb" "$work/root"
dpkg-deb -c "$deb" >"$work/contents"
expect() { [ -e "$work/root/usr/$1" ] || fail "the package has no /usr/$1"; }
while IFS= read -r file; do [ -z "$file" ] || expect "$file"; done <"$build/tests/install/expected-files.txt"
programs=$(sed -n 's/^\([a-z0-9-]*\)|.*/\1/p' "$source/launcher/programs.txt")
[ "$(echo "$programs" | wc -w)" -eq 9 ] || fail "the catalogue names $(echo "$programs" | wc -w) programs, not the eight and the studio"
for name in $programs suite-launcher; do
  expect "share/applications/$name.desktop"
  for size in 16 32 48 256; do expect "share/icons/hicolor/${size}x$size/apps/$name.png"; done
done
for name in $programs suite-launcher hotspot-export multimedia-suite-start; do
  expect "bin/$name"
  expect "share/man/man1/$name.1.gz"
done
for page in "$source"/help/*.html; do expect "share/multimedia-suite/help/${page##*/}"; done
for id in local.multimedia_suite.suite local.multimedia_suite.hotspot_studio; do expect "share/metainfo/$id.metainfo.xml"; done
expect share/doc/multimedia-suite/copyright
expect share/doc/multimedia-suite/changelog.Debian.gz
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
  "$work/root/usr/share/doc/multimedia-suite/copyright" || fail "the copyright file is not in the machine-readable format"
outside=$(awk '{ print $6 }' "$work/contents" | grep -v -e '^\./$' -e '^\./usr/' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
[ ! -e "$work/root/usr/bin/suite-launcher.build-tree" ] || fail "the build-tree marker is in the package"

# Modes and owners as dpkg-deb lists them: root's; folders and programs
# rwxr-xr-x, every other file rw-r--r--.
awk '$2 != "root/root" { print "owned by " $2 ": " $6 }
     /^d/ && $1 != "drwxr-xr-x" { print $1 ": " $6 }
     /^-/ && $6 ~ /^\.\/usr\/bin\// && $1 != "-rwxr-xr-x" { print $1 ": " $6 }
     /^-/ && $6 !~ /^\.\/usr\/bin\// && $1 != "-rw-r--r--" { print $1 ": " $6 }
     /^[^d-]/ { print "neither file nor folder: " $6 }' "$work/contents" >"$work/modes"
[ ! -s "$work/modes" ] || fail "modes or owners: $(cat "$work/modes")"
for program in "$work"/root/usr/bin/*; do
  kind=$(file -b "$program")
  case $kind in
    ELF*", stripped"*) ;;
    ELF*) fail "${program##*/} is not stripped: $kind" ;;
  esac
done

# The desktop entries start what the package installs, by its /usr path.
for entry in "$work"/root/usr/share/applications/*.desktop; do
  program=$(sed -n 's/^Exec="\([^"]*\)".*/\1/p' "$entry")
  case $program in
    /usr/bin/*) [ -x "$work/root$program" ] || fail "${entry##*/}: Exec names $program, not in the package" ;;
    *) fail "${entry##*/}: Exec names '$program', not a program in /usr/bin: $(grep '^Exec=' "$entry")" ;;
  esac
done

# lintian, as a distribution would run it on the package.
# Its verdict is read from the tags, so a status is lintian not running.
lintian --fail-on none --tag-display-limit 0 --display-info "$deb" >"$work/lintian" 2>"$work/lintian.err" ||
  fail "lintian did not run (status $?): $(cat "$work/lintian.err")"
grep -v '^[IPN]: ' "$work/lintian" | sed 's/^/# lintian: /'
# The infos by tag, with how often each came.
awk '/^I: / { print $3 }' "$work/lintian" | sort | uniq -c | sed 's/^ */# lintian info: /'
grep -q '^E: ' "$work/lintian" && fail "lintian reports errors"
grep -q '^W: ' "$work/lintian" && fail "lintian reports warnings"
[ "$failures" -eq 0 ] || exit 1
echo "package: all checks passed"
