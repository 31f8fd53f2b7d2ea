#!/usr/bin/env bash
# Installs what is missing, builds the desktop program and starts it in a data
# folder: ./kettlebright-data by default (created when missing), or the folder
# given as the first argument. The program keeps its files in that folder.
set -euo pipefail
katalogRepo="$(cd "$(dirname "$0")" && pwd)"
folder="$(realpath -m -- "${1:-$katalogRepo/kettlebright-data}")"
cd "$katalogRepo"

# The program alone: the compiler and CMake, libsodium, Qt with its translation
# tools and its own catalogues (the dialogs' standard buttons), libqrencode.
./install_packages.sh build-essential cmake pkg-config libsodium-dev qtbase5-dev qttools5-dev-tools \
  qttranslations5-l10n libqrencode-dev

# Without tests and benchmarks, in a build folder of its own, so that the
# tests of ./build stay configured.
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKB_BUILD_TESTS=OFF -DKB_BUILD_BENCH=OFF
cmake --build build-run -j"$(nproc)" --target kettlebright

mkdir -p "$folder"
cd "$folder"
exec "$katalogRepo/build-run/app/kettlebright" "${@:2}"
