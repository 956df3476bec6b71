#!/usr/bin/env bash
# Runs clang-tidy (checks in .clang-tidy) over the project's own sources with the debug
# build's compile commands; exits non-zero when any finding is reported.
#   tools/run-clang-tidy.sh [path-regex]     e.g. tools/run-clang-tidy.sh '^engine/physics/'
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
db=build/debug
[ -f "$db/compile_commands.json" ] || cmake --preset debug >/dev/null
filter="${1:-.}"
mapfile -t files < <(git ls-files '*.cpp' | grep -E "$filter" | grep -vE '^(tests|bench)/')
[ "${#files[@]}" -gt 0 ] || { echo "run-clang-tidy: no sources match '$filter'" >&2; exit 1; }
out=$(mktemp)
trap 'rm -f "$out"' EXIT
printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -n 8 clang-tidy -p "$db" --quiet >"$out" 2>/dev/null || true
if grep -E '(warning|error): ' "$out"; then
  echo "run-clang-tidy: findings above" >&2
  exit 1
fi
echo "run-clang-tidy: ${#files[@]} files clean"
