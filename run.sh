#!/usr/bin/env bash
# Installs what is missing, builds the desktop program and starts it in a data
# folder: ./kettlebright-data by default (created when missing), or the folder
# given as the first argument. The program keeps its files in that folder.
set -euo pipefail
katalogRepo="$(cd "$(dirname "$0")" && pwd)"
folder="$(realpath -m -- "${1:-$katalogRepo/kettlebright-data}")"
cd "$katalogRepo"

pakiety=(build-essential cmake pkg-config libsodium-dev libgtest-dev qtbase5-dev qttools5-dev-tools qttranslations5-l10n
         libqrencode-dev)
brakujace=()
for p in "${pakiety[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || brakujace+=("$p")
done
if [ ${#brakujace[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y "${brakujace[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target kettlebright

mkdir -p "$folder"
cd "$folder"
exec "$katalogRepo/build/app/kettlebright" "${@:2}"
