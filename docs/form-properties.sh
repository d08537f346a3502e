#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes the page of the form-file properties of every class from the listings the tests
# check against the code (tests/data/published-properties/), so that it cannot go stale.
# Usage: docs/form-properties.sh platform.txt calendar.txt > form-properties.md
set -euo pipefail

cat <<'HEAD'
# Form-file properties of each class {#form_properties}

Every class a form file can name, with the properties it publishes in the order they are
written, their type and their default. Generated from the listings the tests compare with the
code (`tests/data/published-properties/`); the page Form files describes the language.

- **Default**: a form file leaves the property out while it has this value, and a property
  left out keeps it.
- **stored if**: the object's state decides whether the property is written (a font, say,
  only while it is not the parent's).
- **read-only**: published to be read at run time, never written to or read from a file.
- **always**: no default; the property is always written.
- *creatable*: a form file may create an object of the class by name (the others are
  ancestors or parts of another object).

HEAD

awk '
function flush() { if (open) print ""; open = 0 }
/^T/ {
  flush()
  line = $0
  creatable = sub(/, creatable$/, "", line)
  name = line; parent = ""
  if (match(line, / \(([A-Za-z]+)\)$/)) {
    name = substr(line, 1, RSTART - 1)
    parent = substr(line, RSTART + 2, RLENGTH - 3)
  }
  print "## " name
  print ""
  text = parent == "" ? "The root of the class tree" : "Descends from " parent
  print text (creatable ? "; *creatable*." : ".")
  print ""
  header = 1
  next
}
/^  / {
  line = substr($0, 3)
  split(line, kv, ": ")
  prop = kv[1]
  rest = substr(line, length(prop) + 3)
  default = ""; note = ""
  if (sub(/, stored if$/, "", rest)) note = "stored if"
  if (sub(/, read-only$/, "", rest)) note = "read-only"
  if (match(rest, / = /)) {
    default = substr(rest, RSTART + 3)
    rest = substr(rest, 1, RSTART - 1)
  }
  gsub(/std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >/, "String", rest)
  gsub(/\|/, "\\|", default)
  if (header) {
    print "| Property | Type | Default |"
    print "|---|---|---|"
    header = 0; open = 1
  }
  print "| `" prop "` | " rest " | " (default != "" ? "`" default "`" : (note != "" ? note : "always")) " |"
}
END { flush() }
' "$@"
