#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Doxygen's input filter for the public headers. They document their API in plain //
# comments: a block right above what it describes, a short note after a member (also one
# defined on its line) or an enumerator, and a description of the header at its top. This
# turns them into Doxygen's ///, ///< and \file. Indented comment lines (examples, an index)
# get the four spaces that make them a code block; section banners (// ==== and // ----)
# stay plain comments.
# A setter without a comment of its own takes its getter's (SetWidth, Width or GetWidth);
# a comment after a blank line and above a declaration of several constants (a, b = 2,
# c = 3;) describes each of them (a member group, opened on the blank line, whose first
# member's comment DISTRIBUTE_GROUP_DOC hands on). No line is added or removed, so warnings
# name the header's own lines.
set -euo pipefail
exec python3 - "$1" <<'PY'
import re
import sys

lines = open(sys.argv[1], encoding="utf-8").read().split("\n")
BANNER = re.compile(r"^\s*// (====|----)")
FULL_COMMENT = re.compile(r"^(\s*)//( |$)")


def convert(line, number):
    if number == 0 and re.match(r"^// SPDX-License-Identifier: ", line):
        return "/// \\file"
    if BANNER.match(line):
        return line
    line = re.sub(r"^(\s*)//   ", r"\1///     ", line, count=1)
    line = re.sub(r"^(\s*)//( |$)", r"\1///\2", line, count=1)
    line = re.sub(r'^([^/"]*\{[^/"]*\})(\s*)// ', r"\1\2///< ", line, count=1)
    return re.sub(r'^([^/"]*[;,])(\s*)// ', r"\1\2///< ", line, count=1)


out = [convert(line, n) for n, line in enumerate(lines)]
text = "\n".join(lines)


def documented(n):
    return n > 0 and (FULL_COMMENT.match(lines[n - 1]) or "// " in lines[n])


for n, line in enumerate(lines):
    # A setter on one line, without a comment: its getter's.
    setter = re.match(r"^\s*(\w+_EXPORT\s+)?(virtual\s+)?void Set(\w+)\(.*(;|\})\s*$", line)
    if setter and not documented(n):
        name = setter.group(3)
        for getter in (name, "Get" + name):
            if re.search(r"^\s*(virtual\s+)?[\w:<>,&* ]+[ &*]" + getter + r"\(\)\s*(const\b|;)",
                         text, re.M):
                out[n] += " ///< \\copydoc " + getter + "()"
                break
    # Several constants in one declaration, after a comment: one group.
    if FULL_COMMENT.match(line) and not BANNER.match(line) and n > 0 and not FULL_COMMENT.match(
            lines[n - 1]):
        end = n
        while end < len(lines) and FULL_COMMENT.match(lines[end]):
            end += 1
        if end < len(lines) and re.match(r"^\s*(inline\s+)?constexpr\b.*=.*,", lines[end]):
            last = end
            while last < len(lines) and not lines[last].rstrip().endswith(";"):
                last += 1
            if not lines[n - 1].strip():
                out[n - 1] = "///@{"
                out[last] += " /** @} */"
print("\n".join(out), end="")
PY
