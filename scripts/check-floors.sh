#!/usr/bin/env bash
# check-floors.sh [ROOT]: fails when a source file includes one from a floor
# above its own. The floors, lowest first: platform/core, platform/gdi,
# platform/ui, suite, programs, imagemap (the hotspot tools' shared model
# and stores), then the tools and the tests together.
# A quoted include is looked up beside the including file, then at the root,
# as the compiler does; one found in neither (a generated or system header)
# is no concern of ours. Names every offending file and include.
set -euo pipefail -f
root=${1:-$(dirname "$0")/..}
cd "$root"

# Sets floor: the floor of path $1, or - outside the floors.
floor_of() {
  case $1 in
    platform/core/*) floor=0 ;;
    platform/gdi/*) floor=1 ;;
    platform/ui/*) floor=2 ;;
    suite/*) floor=3 ;;
    programs/*) floor=4 ;;
    imagemap/*) floor=5 ;;
    tools/* | launcher/* | hotspot-export/* | hotspot-studio/* | bench/* | fuzz/* | tests/*) floor=6 ;;
    *) floor=- ;;
  esac
}

# Sets path: $1 with its . and .. steps taken, empty when it leaves the root.
normalise() {
  local part out=() IFS=/
  path=
  for part in $1; do
    case $part in
      '' | .) ;;
      ..)
        [ ${#out[@]} -gt 0 ] || return 0
        unset 'out[${#out[@]}-1]'
        ;;
      *) out+=("$part") ;;
    esac
  done
  path="${out[*]}"
}

# Sets target: the file an include of $2 in $1 reads, empty when it is none
# of this tree's; $3 is the delimiter, " or <.
resolve() {
  target=
  if [ "$3" = '"' ]; then
    normalise "${1%/*}/$2"
    if [ -n "$path" ] && [ -f "$path" ]; then
      target=$path
      return
    fi
  fi
  normalise "$2"
  [ -n "$path" ] && [ -f "$path" ] && target=$path
  return 0
}

include_line='^[[:space:]]*#[[:space:]]*include[[:space:]]*(["<])([^">]+)[">]'
bad=0
folders=()
for folder in platform suite programs imagemap tools launcher hotspot-export hotspot-studio bench fuzz tests; do
  if [ -d "$folder" ]; then folders+=("$folder"); fi
done
[ ${#folders[@]} -gt 0 ] || exit 0
while IFS= read -r -d '' file; do
  file=${file#./}
  floor_of "$file"
  own=$floor
  [ "$own" = - ] && continue
  number=0
  while IFS= read -r text; do
    number=$((number + 1))
    [[ $text =~ $include_line ]] || continue
    name=${BASH_REMATCH[2]}
    resolve "$file" "$name" "${BASH_REMATCH[1]}"
    [ -n "$target" ] || continue
    floor_of "$target"
    if [ "$floor" != - ] && [ "$floor" -gt "$own" ]; then
      echo "$file:$number: includes \"$name\" ($target), a floor above its own" >&2
      bad=1
    fi
  done <"$file"
done < <(find "${folders[@]}" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.inc' -o -name '*.cc' \) -print0 |
  sort -z)
exit $bad
