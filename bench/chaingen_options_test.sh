#!/usr/bin/env bash
# kettlebright_chaingen: help and refused arguments write nothing and mine nothing.
set -u
generator="$1"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cd "$folder" || exit 1
blad=0
sprawdz() {  # expected code, where the usage goes, arguments...
    local kod="$1" strumien="$2"
    shift 2
    "$generator" "$@" >wyjscie 2>bledy
    local wynik=$?
    if [ "$wynik" -ne "$kod" ] || ! grep -q '^usage: kettlebright_chaingen' "$strumien"; then
        echo "FAIL: $* -> exit $wynik (expected $kod), stdout: $(cat wyjscie), stderr: $(cat bledy)"
        blad=1
    fi
    rm -f wyjscie bledy
    if [ -n "$(ls -A)" ]; then
        echo "FAIL: $* left files: $(ls -A)"
        rm -rf ./* ./.[!.]*
        blad=1
    fi
}
sprawdz 0 wyjscie --help
sprawdz 0 wyjscie -h
sprawdz 0 wyjscie lancuch.dat 5 --help
sprawdz 2 bledy --blocks 5
sprawdz 2 bledy lancuch.dat -x
sprawdz 2 bledy lancuch.dat 5x
sprawdz 2 bledy lancuch.dat -5
sprawdz 2 bledy lancuch.dat 5 6
sprawdz 2 bledy ''
exit "$blad"
