#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a packager gets:
# both programs, the catalogues, the desktop entry, the icon and the example
# unit; the installed tool works and needs no Qt; the installed window, started
# through the desktop entry with an empty home, runs until it is stopped (it
# waits in the language dialog, before any network use).
#   install_test.sh BUILD_FOLDER SOURCE_FOLDER [CMAKE]
set -u
budowa="$1"
zrodla="$2"
cmake="${3:-cmake}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
prefiks="$tmp/prefiks"
bledy=0
zle() {
    echo "FAIL: $*"
    bledy=1
}

if ! "$cmake" --install "$budowa" --prefix "$prefiks" >"$tmp/instalacja.log" 2>&1; then
    cat "$tmp/instalacja.log"
    echo "FAIL: cmake --install"
    exit 1
fi

for program in kettlebright kettlebright-node; do
    [ -x "$prefiks/bin/$program" ] || zle "bin/$program missing"
done
for plik in share/applications/kettlebright.desktop \
    share/icons/hicolor/scalable/apps/kettlebright.svg \
    share/doc/kettlebright/examples/kettlebright-node.service; do
    [ -s "$prefiks/$plik" ] || zle "$plik missing"
done
# One compiled catalogue for each source catalogue.
liczba=0
for ts in "$zrodla"/app/i18n/*.ts; do
    qm="$prefiks/share/kettlebright/translations/$(basename "$ts" .ts).qm"
    [ -s "$qm" ] || zle "${qm#"$prefiks"/} missing"
    liczba=$((liczba + 1))
done
[ "$liczba" -gt 0 ] || zle "no catalogue sources in $zrodla/app/i18n"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefiks/share/applications/kettlebright.desktop" || zle "desktop entry not valid"
fi

wezel="$prefiks/bin/kettlebright-node"
if ldd "$wezel" | grep -q 'libQt'; then
    zle "kettlebright-node links Qt"
fi
mkdir "$tmp/wezel"
"$wezel" --datadir "$tmp/wezel" init >/dev/null || zle "kettlebright-node init"
adres="$("$wezel" --datadir "$tmp/wezel" address)"
[[ "$adres" =~ ^[0-9a-f]{64}$ ]] || zle "kettlebright-node address printed '$adres'"

# The entry's Exec as a launcher reads it: the file's \\ is one \, then the
# command line follows the shell's double-quote rules.
wpis="$(sed -n 's/^Exec=//p' "$prefiks/share/applications/kettlebright.desktop")"
wpis="${wpis//\\\\/\\}"
eval "set -- $wpis"
mkdir -m 700 "$tmp/dom" "$tmp/run"
HOME="$tmp/dom" XDG_RUNTIME_DIR="$tmp/run" PATH="$prefiks/bin:$PATH" QT_QPA_PLATFORM=offscreen \
    timeout -k 5 5 "$@" >"$tmp/okno.log" 2>&1
kod=$?
if [ "$kod" -ne 124 ]; then
    cat "$tmp/okno.log"
    zle "the installed window ended with $kod instead of running until stopped"
fi
[ -e "$tmp/dom/kettlebright-data/.kettlebright.lock" ] || zle "the window did not start in ~/kettlebright-data"

exit "$bledy"
