#!/usr/bin/env bash
# Starts the real game in a hostile outside world and checks what the player is left with.
# Usage: OutsideWorldTest.sh CHECK FABLEMOOR_BINARY. Exit 0 passed, 1 failed, 77 skipped (with a reason).
set -uo pipefail
check=$1
game=$2
work=$(mktemp -d)
cleanup() {
    if mountpoint -q "$work/data" 2>/dev/null; then umount "$work/data"; fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAILED: $*"; exit 1; }
skip() { echo "SKIPPED: $*"; exit 77; }
expect_in() { grep -qF -- "$1" "$2" || { echo "--- $2:"; cat "$2"; fail "expected \"$1\" in $2"; }; }

case $check in
no-display)
    # No X11, no Wayland, no driver asked for: the window cannot appear, so the game must say so and stop
    # instead of running unseen.
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
        timeout 20 "$game" --data-dir "$work/data" >"$work/out" 2>"$work/err"
    rc=$?
    [ $rc -ne 124 ] || fail "the game kept running without a display"
    [ $rc -ne 0 ] || fail "the game exited 0 without a display"
    expect_in "no display; use --headless for automation" "$work/err"
    ;;
script-folder)
    timeout 20 "$game" --headless --data-dir "$work/data" --script / >"$work/out" 2>"$work/err"
    rc=$?
    [ $rc -ne 0 ] && [ $rc -ne 124 ] || fail "--script / exited with $rc"
    expect_in "cannot read the script \"/\"" "$work/err"
    ;;
*)
    fail "unknown check $check"
    ;;
esac
echo "passed: $check"
