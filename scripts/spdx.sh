#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that every source file carries the licence line; with --fix, adds it where missing.
set -euo pipefail
cd "$(dirname "$0")/.."

line='SPDX-License-Identifier: MIT'
missing=0
while IFS= read -r file; do
  head -n 3 "$file" | grep -q "$line" && continue
  if [ "${1:-}" = "--fix" ]; then
    case "$file" in
      *.cpp|*.h|*.in) comment="// $line" ;;
      *) comment="# $line" ;;
    esac
    if head -n 1 "$file" | grep -q '^#!'; then
      sed -i "1a $comment" "$file"
    else
      sed -i "1i $comment" "$file"
    fi
  else
    echo "no licence line: $file"
    missing=1
  fi
done < <(git ls-files --cached --others --exclude-standard \
           '*.cpp' '*.h' '*.in' '*.cmake' '*CMakeLists.txt' '*.sh' '*.py' '.ci/run' \
         | grep -v '^fuzz/corpus/')
exit $missing
