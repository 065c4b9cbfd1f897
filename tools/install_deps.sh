#!/usr/bin/env bash
# Installs the Debian packages the designer needs to build, run and test, when
# any of them is missing.  Runs apt-get through sudo unless already root.
set -euo pipefail
packages=(cmake g++ make pkg-config libsdl2-dev libpng-dev libcairo2-dev libfontconfig-dev libxml2-dev poppler-utils
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool python3-xlib libx11-dev  # xvfb, xdotool and python3-xlib for the window tests and tools/measure_idle_cpu.sh
  desktop-file-utils appstream man-db shared-mime-info libglib2.0-bin libxml2-utils file  # the install test
  imagemagick  # `import -window` for the whole run in the real window
  util-linux mount)  # unshare and mount: the rescue tests' read-only and full drive
if [ "${ZIB_WITH_FUZZ:-0}" = 1 ]; then packages+=(clang libclang-rt-14-dev); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The web page's build and its test in a browser: wanted, but the designer builds
# and is tested without them where they cannot be installed.
web_packages=(emscripten chromium npm)
web_missing=()
for p in "${web_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || web_missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && [ ${#web_missing[@]} -eq 0 ] && exit 0
as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq </dev/null
if [ ${#missing[@]} -gt 0 ]; then
  "${as_root[@]}" apt-get install -y -qq "${missing[@]}" </dev/null
fi
if [ ${#web_missing[@]} -gt 0 ]; then
  "${as_root[@]}" apt-get install -y -qq "${web_missing[@]}" </dev/null ||
    echo "install_deps: ${web_missing[*]} could not be installed; the web page is not built or tested" >&2
fi
