# Sourced by the catalogue scripts beside it. przygotujZrodla APP fills the
# array `zrodla` with the files lupdate reads: the .cpp, .h and .ui files of
# APP, tests aside. The own texts are Wlasne::tr calls (app/own_texts.h),
# which lupdate reads as they are.
przygotujZrodla() {
  local app="$1"
  mapfile -d '' zrodla < <(find "$app" -path "$app/tests" -prune -o -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.ui' \) -print0 | sort -z)
}
