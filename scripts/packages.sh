#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the Debian packages and the shared libraries of a build configured for /usr (see
# cmake/Package.cmake): packs them with CPack, checks what each holds and needs, runs
# lintian (any error or warning fails), prints each library's exported symbols and fails on
# an exported symbol of the Qt backend's internals. As root it then installs both packages,
# builds examples/qt-app (CMake) and examples/pkg-config (pkg-config and one g++ line)
# against them and runs both, removes the packages again and checks that nothing is left.
# Usage: scripts/packages.sh [build-dir]   (default: build-pkg)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build-pkg}
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB >/dev/null)
runtime=$(echo "$build"/libwyntra-calendar[0-9]*.deb)
dev=$(echo "$build"/libwyntra-calendar-dev_*.deb)
runtime_name=$(dpkg-deb -f "$runtime" Package)
dev_name=$(dpkg-deb -f "$dev" Package)
version=$(dpkg-deb -f "$runtime" Version)

fail() { echo "$*" >&2; exit 1; }
holds() {  # package, then path patterns it must hold (a leading ! for one it must not)
  local deb=$1 contents
  shift
  contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
  for file in "$@"; do
    if [ "${file#!}" != "$file" ]; then
      ! grep -qE "${file#!}" <<<"$contents" || fail "$deb holds ${file#!}"
    else
      grep -qE "$file" <<<"$contents" || fail "$deb lacks $file"
    fi
  done
}
holds "$runtime" '/libwyntra-vcl-core\.so\.0\.3$' '/libwyntra-vcl\.so\.0\.3$' \
  '/libwyntra-calendar\.so\.0\.3$' '/libwyntra-calendar\.so\.0\.3\.0$' \
  '/libwyntra-calendar-qt\.so\.0\.3$' \
  "/usr/share/doc/$runtime_name/copyright\$" "/usr/share/doc/$runtime_name/changelog.Debian.gz\$" \
  '!/include/' '!\.so$' '!/cmake/' '!/pkgconfig/' '!/bin/'
holds "$dev" '/include/wyntra/calendar/WyCalendar\.h$' '/include/wyntra/qt/ControlWidget\.h$' \
  '/include/wyntra/qt/CalendarWidget\.h$' '/include/wyntra/qt/Conversions\.h$' \
  '/include/wyntra/qt/DateEdit\.h$' '/include/wyntra/calendar/WyDateEdit\.h$' \
  '/pkgconfig/wyntra-calendar-qt\.pc$' '/libwyntra-calendar-qt\.so$' \
  '/cmake/WyntraCalendar/WyntraCalendarConfig\.cmake$' '/pkgconfig/wyntra-calendar\.pc$' \
  '/pkgconfig/wyntra-vcl\.pc$' '/pkgconfig/wyntra-vcl-core\.pc$' '/libwyntra-calendar\.so$' \
  '/bin/wyform$' "/usr/share/doc/$dev_name/copyright\$" \
  "/usr/share/doc/$dev_name/changelog.Debian.gz\$" '!\.so\.0\.3'
dpkg-deb -f "$runtime" Depends | grep -q libqt6widgets6 || fail "$runtime does not depend on Qt"
dpkg-deb -f "$dev" Depends | grep -qF "$runtime_name (= $version)" ||
  fail "$dev does not depend on $runtime_name (= $version)"
dpkg-deb -f "$dev" Depends | grep -q qt6-base-dev || fail "$dev does not depend on qt6-base-dev"
# ldconfig runs through the trigger, and there are no maintainer scripts.
dpkg-deb -I "$runtime" triggers | grep -qx 'activate-noawait ldconfig' || fail "$runtime: no trigger"
for deb in "$runtime" "$dev"; do
  dpkg-deb -I "$deb" | grep -qE ' (preinst|postinst|prerm|postrm) ' && fail "$deb has maintainer scripts"
done
echo "$runtime and $dev hold what they should"

echo "-- lintian"
lintian --fail-on error,warning --info "$runtime" "$dev"
echo "lintian: no error or warning"

echo "-- Exported symbols"
# The Qt backend's internals (vcl::qt::) stay inside the library, but for what an installed
# header declares.
headers=(platform/include platform/qt/include platform/qt/face/include component/include)
for lib in "$build"/platform/libwyntra-vcl-core.so "$build"/platform/libwyntra-vcl.so \
           "$build"/component/libwyntra-calendar.so "$build"/platform/qt/face/libwyntra-calendar-qt.so; do
  symbols=$(nm -DC --defined-only "$lib" | cut -d' ' -f3-)
  total=$(grep -c . <<<"$symbols" || true)
  std=$(grep -cE "^(typeinfo (name )?for |vtable for |guard variable for |[^ (]+ )?(std|__gnu_cxx)::" \
          <<<"$symbols" || true)
  internal=0
  for name in $(grep -oE '(^|[ (])vcl::qt::[A-Za-z_][A-Za-z0-9_]*' <<<"$symbols" |
                  sed -E 's/.*vcl::qt:://' | sort -u); do
    if ! grep -rqw -- "$name" "${headers[@]}"; then
      echo "$(basename "$lib") exports vcl::qt::$name, which no installed header declares" >&2
      internal=$((internal + 1))
    fi
  done
  printf '%-24s %5d exported, %4d of them standard-library templates, %d of vcl::qt::\n' \
    "$(basename "$lib")" "$total" "$std" "$(grep -cE '(^|[ (])vcl::qt::' <<<"$symbols" || true)"
  [ "$internal" -eq 0 ] || fail "$(basename "$lib") exports the Qt backend's internals"
done

if [ "$(id -u)" -ne 0 ]; then
  echo "Not root: the packages are not installed."
  exit 0
fi

echo "-- Installing $runtime_name and $dev_name, building against them, removing them"
snapshot() {
  find /usr /etc /var/lib/dpkg/info -xdev -not -path /etc/ld.so.cache 2>/dev/null | sort
}
dpkg -r "$dev_name" "$runtime_name" >/dev/null 2>&1 || true
snapshot >"$build/before-install.txt"
dpkg -i "$runtime" "$dev" >/dev/null
ldconfig -p | grep -q 'libwyntra-calendar\.so\.0\.3 ' || fail "ldconfig's cache lacks the library"

installed=$build/installed
rm -rf "$installed"
cmake -S examples/qt-app -B "$installed/qt-app" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$installed/qt-app"
! ldd "$installed/qt-app/qt-app" | grep wyntra | grep -vE ' /(usr/)?lib/' ||
  fail "qt-app does not run with the installed libraries"
bash tests/e2e/QtAppEndToEnd.sh "$installed/qt-app/qt-app" "$installed/qt-app-screenshots"

# shellcheck disable=SC2046  # pkg-config's flags are words
g++ -std=c++20 -fPIC -Wall -Wextra examples/pkg-config/main.cpp \
  $(pkg-config --cflags --libs wyntra-calendar) -o "$installed/calendar-info"
QT_QPA_PLATFORM=offscreen "$installed/calendar-info" | tee "$installed/calendar-info.out"
grep -q "Wyntra Calendar ${version%-*} (headers ${version%-*})" "$installed/calendar-info.out" ||
  fail "calendar-info did not run with the installed release"

dpkg -r "$dev_name" "$runtime_name" >/dev/null
for name in "$runtime_name" "$dev_name"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$name" 2>/dev/null || true)
  [ -z "$status" ] || [ "$status" = not-installed ] || fail "$name is still $status"
done
! ldconfig -p | grep -q libwyntra || fail "ldconfig's cache still names the libraries"
snapshot >"$build/after-remove.txt"
diff "$build/before-install.txt" "$build/after-remove.txt" || fail "the packages left files behind"
echo "Installed, built against and removed without a trace"
