#!/bin/sh
# Prints the goals the benchmark programs reported (one tab-separated line each: goal, anchor,
# ratio, limit) as one table.
set -eu
goals=$1
[ -s "$goals" ] || { echo "No goals were reported."; exit 0; }
echo
echo "== Summary of the speed goals (ratios measured in this run)"
awk -F '\t' '
    { status = ($3 + 0 <= $4 + 0) ? "met" : "MISSED by " sprintf("%.0f%%", ($3 / $4 - 1) * 100)
      printf "%-58s %-42s %6.2f  <= %-5.2f %s\n", $1, $2, $3, $4, status }
    BEGIN { printf "%-58s %-42s %6s  %-8s %s\n", "Goal", "Anchor", "Ratio", "Limit", "State" }
' "$goals"
