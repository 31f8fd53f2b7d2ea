#!/usr/bin/env bash
# Lists the texts of the context "Wlasne" used in app/ (tests aside) that one of
# the Kettlebright_wlasne_<code>.ts catalogues lacks, or leaves untranslated in a
# language other than Polish: each text (escaped as in a PO file), then the
# codes that need it. A text the code counts with (tr with a number) needs a
# plural entry with all its forms in every catalogue, the Polish one included.
# Exit code 1 when anything is listed, 2 when lupdate fails.
# Needs lupdate and lconvert (qttools5-dev-tools).
set -euo pipefail
export LC_ALL=C
i18n="$(cd "$(dirname "$0")" && pwd)"
app="$(dirname "$i18n")"
kody=(pl_PL en_US de_DE es_ES fr_FR uk_UA)
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# One line per message of the context Wlasne in a PO file:
# "text<TAB>translation<TAB>plural<TAB>complete". A plural message (plural 1)
# is complete when it has every form its language needs (the header's
# nplurals), none of them empty; another one when its translation is not empty.
wlasne() {
  awk '
    function zamknij() {
      if (ctx ~ /^Wlasne(\|.*)?$/) {
        pelny = mnoga ? formy >= nplurals && !pusta : str != ""
        print id "\t" str "\t" mnoga "\t" pelny
      }
      ctx = ""; id = ""; str = ""; pole = ""; mnoga = 0; formy = 0; pusta = 0; forma = ""
    }
    function koniecFormy() {
      if (pole == "str" && mnoga) { ++formy; if (forma == "") pusta = 1 }
      forma = ""
    }
    function dodaj(s) {
      s = substr(s, 2, length(s) - 2)
      if (pole == "ctx") ctx = ctx s
      else if (pole == "id") id = id s
      else if (pole == "str") { str = str s; forma = forma s }
    }
    BEGIN { nplurals = 1 }
    /nplurals=[0-9]/ { match($0, /nplurals=[0-9]+/); nplurals = substr($0, RSTART + 9, RLENGTH - 9) + 0 }
    /^$/ || /^#/ { if (pole == "str") { koniecFormy(); zamknij() } next }
    /^msgctxt / { if (pole == "str") { koniecFormy(); zamknij() } pole = "ctx"; dodaj(substr($0, 9)); next }
    /^msgid_plural / { pole = ""; mnoga = 1; next }
    /^msgid / { if (pole == "str") { koniecFormy(); zamknij() } pole = "id"; dodaj(substr($0, 7)); next }
    /^msgstr/ { koniecFormy(); pole = "str"; sub(/^msgstr(\[[0-9]+\])? /, ""); dodaj($0); next }
    /^"/ { dodaj($0) }
    END { if (pole == "str") { koniecFormy(); zamknij() } }
  ' "$1"
}

. "$i18n/zrodla.sh"
przygotujZrodla "$app"
# The parser's warnings about classes it cannot see are noise here.
lupdate -silent -locations none "${zrodla[@]}" -ts "$tmp/kod.po" >"$tmp/lupdate.log" 2>&1 ||
  { cat "$tmp/lupdate.log" >&2; exit 2; }
# A text and whether the code counts with it (tr with a number).
wlasne "$tmp/kod.po" | cut -f1,3 | sort -u >"$tmp/kod.txt"

: >"$tmp/brak.txt"
for kod in "${kody[@]}"; do
  ts="$i18n/Kettlebright_wlasne_$kod.ts"
  : >"$tmp/jest.txt"
  if [ -f "$ts" ]; then
    lconvert -i "$ts" -of po -o "$tmp/$kod.po"
    # Polish is the source language: its entries stay empty, but for the
    # plural forms of a counted text.
    wlasne "$tmp/$kod.po" | awk -F'\t' -v pl="$([ "$kod" = pl_PL ] && echo 1)" '(pl && !$3) || $4' |
      cut -f1,3 | sort -u >"$tmp/jest.txt"
  fi
  comm -23 "$tmp/kod.txt" "$tmp/jest.txt" | cut -f1 | sed "s/^/$kod\t/" >>"$tmp/brak.txt"
done

[ -s "$tmp/brak.txt" ] || exit 0
awk -F'\t' '
  { if (!($2 in kody)) teksty[++n] = $2; kody[$2] = kody[$2] " " $1; next }
  END { for (i = 1; i <= n; ++i) print "\"" teksty[i] "\"\t" substr(kody[teksty[i]], 2) }
' "$tmp/brak.txt"
exit 1
