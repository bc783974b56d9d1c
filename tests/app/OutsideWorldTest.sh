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
few-file-handles | read-only-folder | full-disk)
    # The sanitizers' runtime needs file handles of its own (its type checks probe memory through a pipe);
    # starved of them it reports errors of its own. The store's unit tests cover this case in that build.
    if [ $check = few-file-handles ] && grep -q __ubsan_handle "$game"; then
        skip "a sanitizer build cannot run with five file handles"
    fi
    # A save of a played game first, on a healthy machine.
    mkdir -p "$work/data"
    if [ $check = full-disk ]; then
        [ "$(id -u)" -eq 0 ] || skip "a full disk needs a small tmpfs, which only root may mount"
        mount -t tmpfs -o size=2m tmpfs "$work/data" 2>/dev/null || skip "cannot mount a tmpfs here"
    fi
    "$game" --headless --bot --runs 2 --seed 1 --data-dir "$work/data" >"$work/bot" 2>&1 ||
        fail "the bot could not play"
    state=(--headless --data-dir "$work/data" --script -)
    printf 'frames 2\nstate\n' | "$game" "${state[@]}" >"$work/before" 2>&1 || fail "state failed"
    gold=$(grep '^gold:' "$work/before") level=$(grep '^mart.level:' "$work/before")
    [ -n "$gold" ] && [ "$gold" != "gold: 50" ] || fail "the played record was not saved: $gold"
    saved=$(md5sum <"$work/data/prefs.sqlite")

    # Then the sick machine: the record shown as saved, the save file untouched, the player told.
    # Play on: a run ends and a base upgrade is tried, and each save is refused.
    script='frames 2\nstate\ntext SaveWarningText\nclick StageStartBtn\nframes 3000\nstate\nquit\n'
    case $check in
    few-file-handles)
        printf "$script" | (ulimit -n 5 && exec "$game" "${state[@]}") >"$work/sick" 2>&1 ;;
    read-only-folder)
        if [ "$(id -u)" -eq 0 ]; then
            mount --bind "$work/data" "$work/data" 2>/dev/null &&
                mount -o remount,ro,bind "$work/data" 2>/dev/null || skip "cannot mount the folder read-only"
        else
            chmod a-w "$work/data"
        fi
        printf "$script" | "$game" "${state[@]}" >"$work/sick" 2>&1
        if [ "$(id -u)" -eq 0 ]; then umount "$work/data"; else chmod u+w "$work/data"; fi ;;
    full-disk)
        dd if=/dev/zero of="$work/data/filler" bs=64k >/dev/null 2>&1
        printf "$script" | "$game" "${state[@]}" >"$work/sick" 2>&1 ;;
    esac
    rc=$?
    [ $rc -eq 0 ] || { cat "$work/sick"; fail "the game failed with $rc on a sick machine"; }
    expect_in "$gold" "$work/sick"
    expect_in "$level" "$work/sick"
    expect_in "SaveWarningText: Progress cannot be saved" "$work/sick"
    [ "$(md5sum <"$work/data/prefs.sqlite")" = "$saved" ] || fail "the save file was changed"
    ! ls "$work/data" | grep -q corrupt || fail "the save file was moved aside"

    # The next normal start has it all.
    rm -f "$work/data/filler"
    printf 'frames 2\nstate\ndump SaveWarning\n' | "$game" "${state[@]}" >"$work/after" 2>&1
    expect_in "$gold" "$work/after"
    expect_in "$level" "$work/after"
    expect_in "SaveWarningPanel (inactive)" "$work/after"
    ;;
*)
    fail "unknown check $check"
    ;;
esac
echo "passed: $check"
