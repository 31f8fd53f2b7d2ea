#!/usr/bin/env bash
# Refreshes the catalogue sources from the code and mainwindow.ui with lupdate.
# The translations written here stay the source: lupdate keeps every one,
# brings new texts in unfinished and keeps texts the code no longer has as
# vanished. Kettlebright_GUI_<code>.ts keep the contexts MainWindow and
# QObject (the Polish one holds only the plural forms of the counted texts,
# written by hand, and is left alone), and
# Kettlebright_wlasne_<code>.ts the context Wlasne. A catalogue whose messages
# are the same as before is left byte for byte as it is; a changed one is
# named. Needs lupdate and lconvert (qttools5-dev-tools); KB_LUPDATE and
# KB_LCONVERT name other programs. Exit code 2 when lupdate fails.
set -euo pipefail
export LC_ALL=C
i18n="$(cd "$(dirname "$0")" && pwd)"
app="$(dirname "$i18n")"
lupdate="${KB_LUPDATE:-lupdate}"
lconvert="${KB_LCONVERT:-lconvert}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

. "$i18n/zrodla.sh"
przygotujZrodla "$app"

# lupdate's output without the <context> blocks whose name is not in the
# list $2 (names separated by "|").
tylkoKonteksty() {
  awk -v chciane="$2" '
    BEGIN { n = split(chciane, nazwy, "|"); for (i = 1; i <= n; ++i) dozwolone[nazwy[i]] = 1 }
    /^<context>/ { blok = $0 "\n"; wBloku = 1; nazwa = ""; next }
    wBloku {
      blok = blok $0 "\n"
      if (nazwa == "" && match($0, /<name>[^<]*<\/name>/)) nazwa = substr($0, RSTART + 6, RLENGTH - 13)
      if ($0 ~ /^<\/context>/) { if (nazwa in dozwolone) printf "%s", blok; wBloku = 0 }
      next
    }
    { print }
  ' "$1"
}

# The messages of a catalogue in a fixed order, to tell a change from churn.
postac() { "$lconvert" -sort-contexts -locations none -i "$1" -of ts -o "$2"; }

odswiez() {
  local ts="$1" konteksty="$2" nowy
  nowy="$tmp/$(basename "$ts")"
  cp "$ts" "$nowy"
  # The parser's warnings about classes it cannot see are noise here.
  "$lupdate" -silent -locations none "${zrodla[@]}" -ts "$nowy" >"$tmp/lupdate.log" 2>&1 ||
    { cat "$tmp/lupdate.log" >&2; exit 2; }
  tylkoKonteksty "$nowy" "$konteksty" >"$nowy.konteksty"
  postac "$ts" "$tmp/przed.ts"
  postac "$nowy.konteksty" "$tmp/po.ts"
  if ! cmp -s "$tmp/przed.ts" "$tmp/po.ts"; then
    cp "$nowy.konteksty" "$ts"
    echo "updated: app/i18n/$(basename "$ts")"
  fi
}

for kod in de_DE en_US es_ES fr_FR uk_UA; do
  odswiez "$i18n/Kettlebright_GUI_$kod.ts" "MainWindow|QObject"
done
for kod in pl_PL de_DE en_US es_ES fr_FR uk_UA; do
  odswiez "$i18n/Kettlebright_wlasne_$kod.ts" "Wlasne"
done
