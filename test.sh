#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (plain, then sanitized).
set -euo pipefail
cd "$(dirname "$0")"

pakiety=(build-essential cmake pkg-config libsodium-dev libgtest-dev libbenchmark-dev libqrencode-dev
         qtbase5-dev qttools5-dev-tools qttranslations5-l10n xvfb xauth iproute2 clang libclang-rt-14-dev libssl-dev)
brakujace=()
for p in "${pakiety[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || brakujace+=("$p")
done
if [ ${#brakujace[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y "${brakujace[@]}"
fi

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs" --timeout 600

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKB_SANITIZE=ON -DKB_BUILD_APP=OFF -DKB_BUILD_NODE=OFF -DKB_BUILD_BENCH=OFF
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs" --timeout 600

# Every parser that reads peers' or other programs' text, fuzzed briefly
# (fuzz/README.md says how to run them longer).
KB_JOBS="$jobs" ./fuzz/run_short.sh build-fuzz
