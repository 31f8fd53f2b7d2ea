#!/usr/bin/env bash
# Three kettlebright-node serve nodes, each in a network namespace of its own,
# joined by a bridge that lives in a fourth namespace. They must find each
# other by real UDP broadcast, then a chain mined and sent on one of them must
# end up on all three. Everything created here is removed on exit.
# Exit codes: 0 passed, 1 failed, 77 skipped (no root or no namespaces).
set -u

WEZEL=${1:?usage: multihost_test.sh PATH_TO_KETTLEBRIGHT_NODE}
POMIN=77

pomin() { echo "SKIPPED: $*"; exit $POMIN; }

[ "$(id -u)" = 0 ] || pomin "needs root to create network namespaces"
command -v ip >/dev/null 2>&1 || pomin "the ip tool (iproute2) is not installed"

SUFIKS=$(printf '%05x' $(( (RANDOM << 8 ^ RANDOM ^ $$) & 0xfffff )))
NS=("kbn1-$SUFIKS" "kbn2-$SUFIKS" "kbn3-$SUFIKS")
NS_MOSTU="kbbr-$SUFIKS"
SIEC="10.199.$(( RANDOM % 250 + 1 ))"
ADRESY=("$SIEC.11" "$SIEC.12" "$SIEC.13")
PORT=1700
FOLDER=$(mktemp -d /tmp/kb-multihost-XXXXXX)
PIDY=("" "" "")
utworzone=()

posprzataj() {
    for pid in "${PIDY[@]}"; do
        [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    for ns in "${utworzone[@]}"; do
        ip netns del "$ns" 2>/dev/null
    done
    rm -rf "$FOLDER"
}
trap posprzataj EXIT

blad() {
    echo "FAILED: $*"
    for i in 0 1 2; do
        echo "--- node $((i + 1)) (${ADRESY[$i]}) log:"
        cat "$FOLDER/log$i" 2>/dev/null
        echo "--- node $((i + 1)) wezly.dat:"
        cat "$FOLDER/n$i/wezly.dat" 2>/dev/null
    done
    exit 1
}

# --- the network: a bridge in its own namespace, one veth into each node's namespace
for ns in "$NS_MOSTU" "${NS[@]}"; do
    ip netns add "$ns" 2>/dev/null || pomin "cannot create network namespaces here"
    utworzone+=("$ns")
done
ip -n "$NS_MOSTU" link add most0 type bridge 2>/dev/null || pomin "cannot create a bridge here"
ip -n "$NS_MOSTU" link set most0 up
for i in 0 1 2; do
    ip -n "$NS_MOSTU" link add "p$i" type veth peer name eth0 netns "${NS[$i]}" 2>/dev/null ||
        pomin "cannot create veth links here"
    ip -n "$NS_MOSTU" link set "p$i" master most0
    ip -n "$NS_MOSTU" link set "p$i" up
    ip -n "${NS[$i]}" link set lo up
    ip -n "${NS[$i]}" addr add "${ADRESY[$i]}/24" dev eth0
    ip -n "${NS[$i]}" link set eth0 up
    # Limited broadcast leaves a namespace only along a default route.
    ip -n "${NS[$i]}" route add default dev eth0
done

w() { # w NODE_INDEX ARGS...: runs the tool for one node inside its namespace
    local i=$1
    shift
    ip netns exec "${NS[$i]}" "$WEZEL" --datadir "$FOLDER/n$i" "$@"
}

uruchom_serwer() {
    local i=$1
    ip netns exec "${NS[$i]}" "$WEZEL" --datadir "$FOLDER/n$i" serve --port $PORT >>"$FOLDER/log$i" 2>&1 &
    PIDY[$i]=$!
}

zatrzymaj_serwer() {
    local i=$1 kod
    kill -TERM "${PIDY[$i]}"
    wait "${PIDY[$i]}"
    kod=$?
    PIDY[$i]=""
    [ "$kod" = 0 ] || blad "node $((i + 1)) ended with $kod after SIGTERM"
}

czekaj() { # czekaj SECONDS COMMAND...: polls until the command succeeds
    local koniec=$(( SECONDS + $1 ))
    shift
    until "$@"; do
        [ $SECONDS -ge $koniec ] && return 1
        sleep 0.1
    done
}

# --- three nodes with wallets and names
for i in 0 1 2; do
    mkdir "$FOLDER/n$i"
    printf 'Wezel %s' "$((i + 1))" >"$FOLDER/n$i/nazwa_uzytkownika.txt"
    w "$i" init >/dev/null || blad "init of node $((i + 1))"
done
for i in 0 1 2; do
    uruchom_serwer "$i"
done

zna_pozostalych() {
    local i j
    for i in 0 1 2; do
        for j in 0 1 2; do
            [ "$i" = "$j" ] && continue
            grep -q "^${ADRESY[$j]} $PORT [0-9a-f]\{64\} Wezel $((j + 1))\$" "$FOLDER/n$i/wezly.dat" 2>/dev/null ||
                return 1
        done
    done
}
start=$SECONDS
czekaj 30 zna_pozostalych || blad "the nodes did not find each other by broadcast"
echo "discovery: every node lists the other two after $(( SECONDS - start )) s"

# --- node 1 mines and sends to node 2 (the folder lock wants its serve stopped)
zatrzymaj_serwer 0
wynik=$(w 0 mine 2) || blad "mine on node 1"
echo "$wynik" | tail -n 1 | grep -qx "Rozgloszono: 2/2" || blad "mine did not reach both nodes: $wynik"
adres2=$(w 1 address) || blad "address of node 2"
wynik=$(w 0 send "$adres2" 30) || blad "send on node 1"
echo "$wynik" | tail -n 1 | grep -qx "Transakcja wyslana i zapisana. Rozgloszono do 2/2 wezlow." ||
    blad "send did not reach both nodes: $wynik"
uruchom_serwer 0

takie_same() {
    cmp -s "$FOLDER/n0/blockchain.dat" "$FOLDER/n1/blockchain.dat" &&
        cmp -s "$FOLDER/n0/blockchain.dat" "$FOLDER/n2/blockchain.dat"
}
czekaj 20 takie_same || blad "the three chains differ"
[ "$(w 0 height)" = 4 ] || blad "node 1 holds $(w 0 height) blocks, expected 4"
[ "$(w 1 balance)" = "30 KTB" ] || blad "node 2 holds $(w 1 balance), expected 30 KTB"
for i in 0 1 2; do
    w "$i" validate >/dev/null || blad "the chain of node $((i + 1)) is not valid"
done

for i in 0 1 2; do
    zatrzymaj_serwer "$i"
done
echo "PASSED: three namespaced nodes found each other and share one chain of 4 blocks"
