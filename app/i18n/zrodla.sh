# Sourced by the catalogue scripts beside it. przygotujZrodla APP KOPIE fills
# the array `zrodla` with the files lupdate reads: the .cpp, .h and .ui files
# of APP, tests aside. A one-line helper such as
#   QString tekst(const char* zrodlo) { return QCoreApplication::translate("Wlasne", zrodlo); }
# hides its texts from lupdate: such a file is copied into the folder KOPIE
# with its calls spelled out, and the copy is read instead.
przygotujZrodla() {
  local app="$1" kopie="$2" i plik pomocnicze kopia nazwa
  mapfile -d '' zrodla < <(find "$app" -path "$app/tests" -prune -o -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.ui' \) -print0 | sort -z)
  mkdir -p "$kopie"
  for i in "${!zrodla[@]}"; do
    plik="${zrodla[$i]}"
    pomocnicze=$(sed -nE 's/.*[[:space:]]([A-Za-z_][A-Za-z0-9_]*)[[:space:]]*\([[:space:]]*const char[[:space:]]*\*[[:space:]]*[A-Za-z_][A-Za-z0-9_]*[[:space:]]*\)[[:space:]]*\{[[:space:]]*return[[:space:]]+QCoreApplication::translate[[:space:]]*\([[:space:]]*"Wlasne"[[:space:]]*,.*/\1/p' "$plik")
    [ -n "$pomocnicze" ] || continue
    kopia="$kopie/$i-$(basename "$plik")"
    cp "$plik" "$kopia"
    for nazwa in $pomocnicze; do
      sed -i -E "s/(^|[^A-Za-z0-9_.>:])$nazwa[[:space:]]*\(/\1QCoreApplication::translate(\"Wlasne\", /g" "$kopia"
    done
    zrodla[$i]="$kopia"
  done
}
