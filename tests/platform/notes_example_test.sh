#!/bin/sh
# The framework's example program, headless: three notes typed, the second clicked and
# deleted, the window closed; what it keeps is printed.
# Usage: notes_example_test.sh PLATFORM_NOTES
out=$("$1" --headless) || { echo "the example ended with status $?"; exit 1; }
expected="2 notes: milk eggs"
[ "$out" = "$expected" ] || { printf 'got:      %s\nexpected: %s\n' "$out" "$expected"; exit 1; }
