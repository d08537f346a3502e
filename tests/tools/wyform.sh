#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# wyform on the form-file fixtures: what check prints and its exit status for forms that read,
# forms with problems and files that are not there; format to standard output and in place.
# Arguments: the wyform program, the fixtures' folder, a scratch folder.
set -uo pipefail
wyform=$1
forms=$2
scratch=$3
rm -rf "$scratch" && mkdir -p "$scratch" && cd "$scratch" || exit 1
failures=0

# expect STATUS EXPECTED-STDOUT COMMAND...
expect() {
  local status=$1 expected=$2
  shift 2
  local out rc
  out=$("$@" 2>stderr.txt)
  rc=$?
  if [[ $rc -ne $status || "$out" != "$expected" ]]; then
    echo "FAILED: $*"
    echo "  exit status $rc, expected $status"
    diff <(echo "$expected") <(echo "$out") | sed 's/^/  /'
    failures=$((failures + 1))
  fi
}

cp "$forms"/collection.dfm "$forms"/number-list.dfm "$forms"/foreign.dfm \
   "$forms"/unformatted.dfm .
printf "object Panel1: TPanel\n  Caption = 'open\nend\n" >syntax.dfm

expect 0 "collection.dfm: OK
number-list.dfm: OK" "$wyform" check collection.dfm number-list.dfm

# Problems of one file do not stop the others; handlers of the program's own form class are
# not problems.
expect 1 "foreign.dfm: Zeile 7: Eigenschaft ClientHeight existiert nicht
foreign.dfm: Zeile 8: Eigenschaft OldCreateOrder existiert nicht
foreign.dfm: Zeile 9: Eigenschaft OnShow existiert nicht
foreign.dfm: Zeile 13: Eigenschaft Font.Quality existiert nicht
foreign.dfm: Zeile 15: Klasse TChart nicht gefunden
foreign.dfm: Zeile 28: Unbekannte Klasse TFrameWeLack für inline
foreign.dfm: Zeile 35: Eigenschaft ImeMode existiert nicht
syntax.dfm: Zeile 2: Zeichenkette nicht abgeschlossen
collection.dfm: OK" "$wyform" check foreign.dfm syntax.dfm collection.dfm

expect 2 "collection.dfm: OK" "$wyform" check missing.dfm collection.dfm
grep -q "missing.dfm: kann nicht gelesen werden" stderr.txt ||
  { echo "FAILED: no message for a missing file"; failures=$((failures + 1)); }

expect 0 "$(cat "$forms"/formatted.dfm)" "$wyform" format unformatted.dfm
expect 0 "" "$wyform" format --in-place unformatted.dfm
cmp -s unformatted.dfm "$forms"/formatted.dfm ||
  { echo "FAILED: format --in-place"; failures=$((failures + 1)); }
expect 1 "" "$wyform" format syntax.dfm
grep -q "syntax.dfm: Zeile 2: Zeichenkette nicht abgeschlossen" stderr.txt ||
  { echo "FAILED: no message for a syntax error"; failures=$((failures + 1)); }

expect 2 "" "$wyform"
expect 2 "" "$wyform" format
expect 0 "$("$wyform" --help)" "$wyform" -h
"$wyform" --help | grep -q "wyform check FILE" ||
  { echo "FAILED: --help"; failures=$((failures + 1)); }

[[ $failures -eq 0 ]] && echo "wyform: all cases passed"
exit $((failures > 0))
