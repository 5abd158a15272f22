#!/usr/bin/env bash
# Installs what is missing (Debian packages), configures and builds, then
# starts the program (`run`) or runs every test (`test`).
set -euo pipefail
cd "$(dirname "$0")"

what=${1:-}
case "$what" in
  run|test) ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

packages=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-translations-l10n libgtest-dev
          libbenchmark-dev fonts-dejavu-core xvfb xauth poppler-utils)
missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
if ((${#missing[@]})); then
  # As root directly, otherwise through sudo; sudo does not pass the caller's
  # environment on, so the non-interactive front end is set on its far side.
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Missing packages: ${missing[*]}" >&2
      echo "Install them as root (apt-get install ${missing[*]}), or install sudo, then run this again." >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build

if [ "$what" = run ]; then
  exec ./build/basswright
fi
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
