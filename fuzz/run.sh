#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs one of them.
#   fuzz/run.sh <target> [runs]      e.g. fuzz/run.sh fuzz_testo 1000000
# Seeds: the fixture files under tests/fixtures/<folder> named in the
# target's first line comment "// seeds: <folder>", when there is one.
# New inputs the fuzzer finds go to build-fuzz/corpus/<target> (not kept in git).
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: fuzz/run.sh <target> [runs]}
runs=${2:-1000000}
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target "$target"
corpus=build-fuzz/corpus/$target
mkdir -p "$corpus"
seeds=()
folder=$(sed -n 's|^// seeds: *||p' "fuzz/$target.cpp" | head -n 1)
if [ -n "$folder" ] && [ -d "tests/fixtures/$folder" ]; then
  seeds+=("tests/fixtures/$folder")
fi
exec "build-fuzz/$target" -runs="$runs" -max_len=65536 -print_final_stats=1 "$corpus" "${seeds[@]}"
