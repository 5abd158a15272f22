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

packages=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev libgtest-dev libbenchmark-dev
          fonts-dejavu-core xvfb xauth)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build

if [ "$what" = run ]; then
  exec ./build/basswright
fi
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
