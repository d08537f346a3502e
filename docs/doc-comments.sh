#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Doxygen's input filter for the public headers. They document their API in plain //
# comments: a block right above what it describes, a short note after a member or an
# enumerator, and a description of the header at its top. This turns them into Doxygen's
# ///, ///< and \file. Indented comment lines (examples, an index) get the four spaces that
# make them a code block; section banners (// ==== and // ----) stay plain comments. No line
# is added or removed, so warnings name the header's own lines.
set -euo pipefail
exec sed -E \
  -e '1s#^// SPDX-License-Identifier: .*#/// \\file#' \
  -e '/^\s*\/\/ (====|----)/b' \
  -e 's#^(\s*)//   #\1///     #' \
  -e 's#^(\s*)//( |$)#\1///\2#' \
  -e 's#^([^/"]*[;,])(\s*)// #\1\2///< #' \
  "$1"
