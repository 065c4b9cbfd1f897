#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop needs of
# it: the desktop entry, the AppStream metainfo and the manual page pass Debian's
# checkers, the MIME type names graph files by their names and by their first
# bytes, the icons are pictures of the stated size, the manual page lists every
# option the program's help does, and the installed program starts, finding its
# own files, from an empty directory with nothing set in the environment.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
share="$prefix/share"
id=org.zib.ChartDesigner
for f in bin/zib share/zib/ZIB.DAT share/applications/$id.desktop share/mime/packages/zib-graph.xml \
    share/icons/hicolor/scalable/apps/zib.svg share/icons/hicolor/256x256/apps/zib.png \
    share/metainfo/$id.metainfo.xml share/man/man1/zib.1; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done

desktop-file-validate "$share/applications/$id.desktop" || fail "desktop-file-validate refuses the desktop entry"
grep -qx 'Exec=zib %f' "$share/applications/$id.desktop" || fail "the desktop entry does not start zib %f"
grep -qx 'MimeType=application/x-zib-graph;' "$share/applications/$id.desktop" || fail "no MIME type in the entry"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" >/dev/null ||
  { appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" || true; fail "appstreamcli refuses the metainfo"; }

# The manual page formats without a warning and names every option of --help.
warnings="$(MANWIDTH=80 man --warnings -l "$share/man/man1/zib.1" 2>&1 >/dev/null)"
[ -z "$warnings" ] || fail "man -l warns: $warnings"
page="$(MANWIDTH=80 man -l "$share/man/man1/zib.1" 2>/dev/null | col -b)"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT FILES 'EXIT STATUS'; do
  grep -q "^$section" <<<"$page" || fail "the manual page has no $section section"
done
help="$("$prefix/bin/zib" --help)"
for option in $(grep -o -- '--[a-z-]*' <<<"$help" | sort -u); do
  grep -q -- "$option" <<<"$page" || fail "the manual page does not describe $option"
done
for variable in $(sed -n '/^Environment:/,$p' <<<"$help" | grep -o 'ZIB[A-Z0-9_]*\|SDL_VIDEODRIVER' | sort -u); do
  grep -q -- "$variable" <<<"$page" || fail "the manual page does not name $variable"
done

# The MIME type: by name, and by the version number at the start of a file
# whose name says nothing.
update-mime-database "$share/mime" >/dev/null 2>&1 || fail "update-mime-database refuses the MIME type"
files="$(mktemp -d)"
trap 'rm -rf "$prefix" "$files"' EXIT
for version in 100 101 102; do
  printf "\\x$(printf %x "$version")\\x00\\xff\\xff\\xff\\xff" >"$files/chart$version.dat"
done
printf 'text' >"$files/LEAVES.SPL"
printf 'plain text\n' >"$files/notes.dat"
type_of() { XDG_DATA_DIRS="$share:/usr/share" gio info -a standard::content-type "$1" |
  sed -n 's/.*standard::content-type: //p'; }
for f in chart100.dat chart101.dat chart102.dat LEAVES.SPL; do
  [ "$(type_of "$files/$f")" = application/x-zib-graph ] || fail "$f is taken for $(type_of "$files/$f")"
done
[ "$(type_of "$files/notes.dat")" != application/x-zib-graph ] || fail "a text file is taken for a graph"

# The icons.
xmllint --noout "$share/icons/hicolor/scalable/apps/zib.svg" || fail "the SVG icon is not well-formed"
file "$share/icons/hicolor/256x256/apps/zib.png" | grep -q 'PNG image data, 256 x 256' ||
  fail "the PNG icon is not 256 x 256: $(file "$share/icons/hicolor/256x256/apps/zib.png")"

# The installed program, started from an empty directory with an empty
# environment, finds its own files and runs.
empty="$files/empty"
mkdir -p "$empty" "$files/shots"
printf 'wait 3000\nshot start.png\n' >"$files/start.txt"
status=0
(cd "$empty" && env -i PATH=/usr/bin:/bin "$prefix/bin/zib" --script "$files/start.txt" --shots "$files/shots") \
  >"$files/out" 2>&1 || status=$?
[ "$status" -eq 0 ] || { cat "$files/out" >&2; fail "the installed program ended with status $status"; }
[ -f "$files/shots/start.png" ] || fail "the installed program drew no screen"
[ -z "$(ls -A "$empty")" ] || fail "the installed program wrote into its start directory: $(ls -A "$empty")"
(cd "$empty" && env -i PATH=/usr/bin:/bin "$prefix/bin/zib" --version) | grep -q '1\.2' ||
  fail "the installed program's --version"
echo "install: every check passed"
