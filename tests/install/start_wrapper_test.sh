#!/bin/sh
# start_wrapper_test.sh WRAPPER VERSION: the start wrapper runs a program in
# its own folder in the user's data folder, filled with the samples once,
# never overwriting what the user changed, and hands on the files it is
# given as absolute paths. A stub program prints its folder.
set -eu
wrapper=$1
version=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
root=$(cd "$root" && pwd -P)
prefix="$root/pre fix"
samples="$prefix/share/multimedia-suite/demo/stub"
mkdir -p "$prefix/bin" "$samples/sub" "$root/home"
cp "$wrapper" "$prefix/bin/multimedia-suite-start"
chmod +x "$prefix/bin/multimedia-suite-start"
start="$prefix/bin/multimedia-suite-start"
for stub in stub bare two-words -stub; do
  printf '#!/bin/sh\npwd -P\n' >"$prefix/bin/$stub"
  chmod +x "$prefix/bin/$stub"
done
printf 'picture\n' >"$samples/picture.bmp"
printf 'nested\n' >"$samples/sub/inner.txt"
printf 'hidden\n' >"$samples/.hidden"

fail() { echo "FAIL: $*" >&2; exit 1; }
expect_eq() { [ "$1" = "$2" ] || fail "$3: got '$1', expected '$2'"; }

data="$root/data"
folder="$data/multimedia-suite/stub"
expect_eq "$(XDG_DATA_HOME=$data "$start" stub)" "$folder" "first start runs in its folder"
for f in picture.bmp sub/inner.txt .hidden; do cmp -s "$samples/$f" "$folder/$f" || fail "sample $f not copied"; done

printf 'changed by the user\n' >"$folder/picture.bmp"
rm "$folder/sub/inner.txt"
printf 'made by the user\n' >"$folder/IMAGLINK.DAT"
expect_eq "$(XDG_DATA_HOME=$data "$start" stub)" "$folder" "second start"
expect_eq "$(cat "$folder/picture.bmp")" "changed by the user" "a changed sample"
expect_eq "$(cat "$folder/sub/inner.txt")" "nested" "a removed sample comes back"
expect_eq "$(cat "$folder/IMAGLINK.DAT")" "made by the user" "the user's own file"

# Without an absolute XDG_DATA_HOME the data folder is ~/.local/share.
expect_eq "$(env -u XDG_DATA_HOME HOME="$root/home" "$start" stub)" "$root/home/.local/share/multimedia-suite/stub" \
  "no XDG_DATA_HOME"
expect_eq "$(XDG_DATA_HOME=relative HOME="$root/home" "$start" stub)" "$root/home/.local/share/multimedia-suite/stub" \
  "relative XDG_DATA_HOME"
expect_eq "$(XDG_DATA_HOME=$data "$start" bare)" "$data/multimedia-suite/bare" "a program without samples"
expect_eq "$(XDG_DATA_HOME=$data "$start" two-words)" "$data/multimedia-suite/two-words" "a name with a hyphen"

# A sample that cannot be copied is left out with a word on standard error;
# the others are copied and the program starts and speaks for itself.
needy="$prefix/share/multimedia-suite/demo/needy"
mkdir -p "$needy/sub"
printf 'fine\n' >"$needy/a-fine.txt"
printf 'fine\n' >"$needy/z-fine.txt"
ln -s "$root/nowhere" "$needy/broken.bmp"
mkfifo "$needy/pipe.bmp"
printf 'nested\n' >"$needy/sub/inner.txt"
unreadable=
if [ "$(id -u)" != 0 ]; then  # root reads any file
  printf 'secret\n' >"$needy/locked.bmp"
  chmod 000 "$needy/locked.bmp"
  unreadable=locked.bmp
fi
printf '#!/bin/sh\nfor f in broken.bmp pipe.bmp %s; do [ -e "$f" ] || echo "needy: no $f" >&2; done\npwd -P\n' \
  "$unreadable" >"$prefix/bin/needy"
chmod +x "$prefix/bin/needy"
needs="$data/multimedia-suite/needy"
mkdir -p "$needs"
printf 'the user made a file here\n' >"$needs/sub"
out=$(XDG_DATA_HOME=$data "$start" needy 2>"$root/err") || fail "a sample that cannot be copied stopped the start: $(cat "$root/err")"
expect_eq "$out" "$needs" "the program starts without the samples it could not get"
for f in a-fine.txt z-fine.txt; do cmp -s "$needy/$f" "$needs/$f" || fail "sample $f not copied beside the others"; done
for f in broken.bmp pipe.bmp $unreadable; do
  [ ! -e "$needs/$f" ] || fail "$f left something in the folder"
  grep -q "multimedia-suite-start: left out .*/$f: .*needy starts without it" "$root/err" || fail "no word on $f: $(cat "$root/err")"
  grep -q "needy: no $f" "$root/err" || fail "the program did not get to say it misses $f"
done
grep -q "left out .*/sub: the folder .* cannot be made" "$root/err" || fail "no word on the blocked folder: $(cat "$root/err")"
expect_eq "$(cat "$needs/sub")" "the user made a file here" "the user's file in the way of a folder"

# The files go on to the program as absolute paths, named from where the
# wrapper was started, in their order, spaces and leading dashes kept.
printf '#!/bin/sh\npwd -P\nfor a in "$@"; do printf "%%s|\\n" "$a"; done\n' >"$prefix/bin/echoes"
chmod +x "$prefix/bin/echoes"
mkdir -p "$root/caller/sub"
out=$(cd "$root/caller/sub" && XDG_DATA_HOME=$data "$start" echoes a.bmp "two words.bmp" ../up.bmp -dash.bmp \
  /abs/x.bmp --help 2>&1) || fail "files were refused: $out"
expect_eq "$out" "$data/multimedia-suite/echoes
$root/caller/sub/a.bmp|
$root/caller/sub/two words.bmp|
$root/caller/sub/../up.bmp|
$root/caller/sub/-dash.bmp|
/abs/x.bmp|
$root/caller/sub/--help|" "files handed on after the change of folder"
expect_eq "$(cd / && XDG_DATA_HOME=$data "$start" echoes x)" "$data/multimedia-suite/echoes
/x|" "a file named from the root folder"
expect_eq "$(cd "$root/caller" && XDG_DATA_HOME=$data "$start" echoes)" "$data/multimedia-suite/echoes" "no files"
if XDG_DATA_HOME="$root/refused" "$start" echoes "" >"$root/out" 2>&1; then fail "an empty file name was accepted"; fi
[ ! -e "$root/refused" ] || fail "an empty file name made a folder"

# The hotspot tools share one folder, and an earlier version's folders of
# theirs move into it: equal files once, differing ones both kept, told once.
for tool in quorlin2 quorlin4 hotspot-studio; do
  printf '#!/bin/sh\npwd -P\n' >"$prefix/bin/$tool"
  chmod +x "$prefix/bin/$tool"
  mkdir -p "$prefix/share/multimedia-suite/demo/$tool"
  printf 'the map\n' >"$prefix/share/multimedia-suite/demo/$tool/map.bmp"
done
shared_data="$root/shared"
old="$shared_data/multimedia-suite"
mkdir -p "$old/quorlin2/notes" "$old/quorlin4" "$old/hotspot-studio"
printf 'the map\n' >"$old/quorlin2/map.bmp"
printf 'rectangles of quorlin2\n' >"$old/quorlin2/IMAGLINK.DAT"
printf 'a note\n' >"$old/quorlin2/notes/n.txt"
printf 'the map\n' >"$old/quorlin4/map.bmp"
printf 'polygons\n' >"$old/quorlin4/POLYHOTS.DAT"
printf 'rectangles of the studio\n' >"$old/hotspot-studio/IMAGLINK.DAT"
printf 'a picture of the user\n' >"$old/hotspot-studio/map.bmp"
shared="$old/hotspots"
expect_eq "$(XDG_DATA_HOME=$shared_data "$start" quorlin4 2>"$root/err")" "$shared" "quorlin4 runs in the shared folder"
expect_eq "$(cat "$shared/IMAGLINK.DAT")" "rectangles of quorlin2" "the first folder's record file keeps its name"
expect_eq "$(cat "$shared/IMAGLINK (from hotspot-studio).DAT")" "rectangles of the studio" "a differing record file kept whole"
expect_eq "$(cat "$shared/map (from hotspot-studio).bmp")" "a picture of the user" "a differing picture kept"
expect_eq "$(cat "$shared/map.bmp")" "the map" "equal pictures merged"
expect_eq "$(cat "$shared/POLYHOTS.DAT")" "polygons" "the other editor's file moved in"
expect_eq "$(cat "$shared/notes/n.txt")" "a note" "a subfolder moved in"
for earlier in quorlin2 quorlin4 hotspot-studio; do
  [ ! -e "$old/$earlier" ] || fail "the earlier folder $earlier is still there: $(ls -R "$old/$earlier")"
done
grep -q "IMAGLINK (from hotspot-studio).DAT" "$root/err" || fail "the user was not told of the kept file: $(cat "$root/err")"
grep -q "IMAGLINK (from hotspot-studio).DAT" "$shared/MERGED FILES.txt" || fail "no note of the kept file in the folder"
for tool in quorlin2 hotspot-studio; do
  expect_eq "$(XDG_DATA_HOME=$shared_data "$start" $tool 2>"$root/err")" "$shared" "$tool runs in the shared folder"
  [ ! -s "$root/err" ] || fail "$tool was told again: $(cat "$root/err")"
done
expect_eq "$(ls "$old")" "hotspots" "only the shared folder is left"

# --help and --version answer without a program; a usage error says where help is.
out=$("$start" --help) || fail "--help failed"
case $out in "Usage: multimedia-suite-start NAME [FILE...]"*) ;; *) fail "--help printed: $out" ;; esac
expect_eq "$("$start" --version)" "multimedia-suite-start $version" "--version"
if "$start" >/dev/null 2>"$root/err"; then fail "no arguments were accepted"; fi
grep -q -- "--help" "$root/err" || fail "a usage error does not name --help: $(cat "$root/err")"

# Names that are no installed program start nothing and make no folder.
for bad in "../bin/stub" "Stub" "" "missing" "-stub" "--bogus"; do
  if XDG_DATA_HOME="$root/refused" "$start" $bad >"$root/out" 2>&1; then fail "'$bad' was accepted"; fi
  [ ! -e "$root/refused" ] || fail "'$bad' made a folder"
  grep -q . "$root/out" || fail "'$bad' was refused without a message"
done
if XDG_DATA_HOME="$root/refused" "$start" "" >/dev/null 2>&1; then fail "an empty name was accepted"; fi
echo "start wrapper: all cases passed"
