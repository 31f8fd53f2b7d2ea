#!/usr/bin/env bash
# Pictures of every tab and dialog for a look by eye, on a virtual X screen
# with a real window manager: 1366x768 with 40 px kept free for a taskbar, in
# each language given (Polish and English by default), then 1920x1080 at
# QT_SCALE_FACTOR=2. PNGs go to the output folder (default build/zrzuty), one
# set per language, scaled ones named <code>_x2_*.
#   app/tests/zrzuty_okna.sh [output folder] [language code...]
# The build folder is $KB_BUILD (default build).
# Needs Xvfb and openbox (apt-get install xvfb openbox); builds zrzut_okna.
set -euo pipefail
cd "$(dirname "$0")/../.."
wyjscie="$(realpath -m "${1:-build/zrzuty}")"
shift || true
jezyki=("$@")
[ ${#jezyki[@]} -gt 0 ] || jezyki=(pl_PL en_US)
for program in Xvfb openbox; do
  command -v "$program" >/dev/null || { echo "missing $program (apt-get install xvfb openbox)" >&2; exit 2; }
done
budowa="${KB_BUILD:-build}"
cmake --build "$budowa" -j2 --target zrzut_okna >/dev/null
mkdir -p "$wyjscie"

tmp="$(mktemp -d)"
pidX=""
pidWm=""
zakoncz() {
  [ -z "$pidWm" ] || kill "$pidWm" 2>/dev/null || true
  [ -z "$pidX" ] || kill "$pidX" 2>/dev/null || true
  wait 2>/dev/null || true
  pidWm=""
  pidX=""
}
trap 'zakoncz; rm -rf "$tmp"' EXIT

# The bottom margin stands for a taskbar: maximised windows and the available
# geometry Qt sees leave it free.
cat >"$tmp/rc.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>40</bottom><left>0</left><right>0</right></margins>
</openbox_config>
EOF

ekran() {
  exec 3>"$tmp/display"
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
  pidX=$!
  exec 3>&-
  for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 "$tmp/display")"
  openbox --config-file "$tmp/rc.xml" >"$tmp/openbox.log" 2>&1 &
  pidWm=$!
  sleep 1
  : >"$tmp/display"
}

wynik=0
ekran 1366x768x24
for kod in "${jezyki[@]}"; do
  QT_QPA_PLATFORM=xcb "$budowa"/app/tests/zrzut_okna "$kod" "$wyjscie" || wynik=1
done
zakoncz
ekran 1920x1080x24
for kod in "${jezyki[@]}"; do
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 "$budowa"/app/tests/zrzut_okna "$kod" "$wyjscie" x2_ || wynik=1
done
exit "$wynik"
