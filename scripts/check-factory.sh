#!/usr/bin/env bash
# Fails when a game unit builds a kind that has a factory row itself (make_shared, create, make_unique or
# new of the class) instead of asking the factory by name: the rows are the one way to build what a
# level, a table, a spawner or a summons names (docs/factory.md). The tests build kinds directly on
# purpose and stand outside.
set -euo pipefail
cd "$(dirname "$0")/../game"
rows=scripts/FactoryRows.cpp
classes="$(sed -nE 's/.*(row|plain<[A-Za-z_0-9]+>)\("([A-Za-z_0-9]+)".*/\2/p' "$rows" | sort -u | paste -sd'|')"
if [ -z "$classes" ]; then
    echo "check-factory: no rows found in $rows" >&2
    exit 1
fi
found="$(grep -rnE "(make_shared|create|make_unique)<($classes)>|new ($classes)\(" --include='*.cpp' --include='*.h' . |
    grep -vE "^\./(tests/|$rows:)" || true)"
if [ -n "$found" ]; then
    echo "check-factory: kinds built outside the factory (ask factory::make or factory::add by name):" >&2
    printf '  %s\n' "${found//$'\n'/$'\n'  }" >&2
    exit 1
fi
echo "check-factory: $(echo "$classes" | tr '|' '\n' | wc -l) kinds, each built only by its row"
