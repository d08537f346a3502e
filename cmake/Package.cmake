# SPDX-License-Identifier: MIT
# The Debian packages, one per install component, from a shared build configured for /usr:
#   cmake -S . -B build-pkg -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
#     -DCMAKE_INSTALL_PREFIX=/usr -DWY_TESTS=OFF -DWY_BENCH=OFF -DWY_DEMO=OFF
#   cmake --build build-pkg && (cd build-pkg && cpack -G DEB)
# - libwyntra-calendar<major>.<minor> (Runtime): the four shared libraries, named after the
#   soname they share, so that programs built against two minor versions can be installed
#   side by side.
# - libwyntra-calendar-dev (Development): headers, the CMake package, the pkg-config files,
#   the unversioned .so links and wyform; it depends on the run-time package of its version
#   and on Qt's development files.
# Each carries the copyright file and changelog.Debian.gz under /usr/share/doc/<package>/.
# ldconfig runs through dpkg's trigger, not through maintainer scripts.
set(WY_SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
set(WY_RUNTIME_PACKAGE libwyntra-calendar${WY_SOVERSION})
set(WY_DEV_PACKAGE libwyntra-calendar-dev)
# The Debian revision of this build of the release; a changed package of the same release
# counts it up.
set(WY_DEBIAN_REVISION 1)
set(WY_DEBIAN_VERSION ${PROJECT_VERSION}-${WY_DEBIAN_REVISION})
# The project has no public mail address yet: a release build sets the real one.
set(WY_PACKAGE_MAINTAINER "Wyntra Calendar maintainers <maintainers@wyntra-calendar.example>"
    CACHE STRING "The Debian packages' maintainer: a name and a mail address")

# The Debian files each package carries: the copyright file (machine-readable, the MIT
# licence, which Debian calls Expat) and the changelog, dated when the build was configured
# (SOURCE_DATE_EPOCH fixes the date for a reproducible build). They are installed only into
# the packages, not by a plain install.
set(WY_DEBIAN_DIR ${PROJECT_BINARY_DIR}/debian)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE WY_LICENSE_TEXT)
# The licence text as a field's continuation lines: each indented by one space, an empty
# line as " .".
string(REGEX REPLACE "\n+$" "" WY_LICENSE_TEXT "${WY_LICENSE_TEXT}")
string(REPLACE "\n" "\n " WY_LICENSE_TEXT " ${WY_LICENSE_TEXT}")
string(REGEX REPLACE "\n \n" "\n .\n" WY_LICENSE_TEXT "${WY_LICENSE_TEXT}")
string(REGEX REPLACE "\n \n" "\n .\n" WY_LICENSE_TEXT "${WY_LICENSE_TEXT}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/copyright ${WY_DEBIAN_DIR}/copyright @ONLY)
string(TIMESTAMP WY_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
find_program(WY_GZIP gzip REQUIRED)
foreach(component Runtime Development)
  if(component STREQUAL "Runtime")
    set(WY_SOURCE_PACKAGE ${WY_RUNTIME_PACKAGE})
  else()
    set(WY_SOURCE_PACKAGE ${WY_DEV_PACKAGE})
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/changelog
    ${WY_DEBIAN_DIR}/${WY_SOURCE_PACKAGE}/changelog.Debian @ONLY)
  execute_process(COMMAND ${WY_GZIP} -9nf ${WY_DEBIAN_DIR}/${WY_SOURCE_PACKAGE}/changelog.Debian
    COMMAND_ERROR_IS_FATAL ANY)
  install(FILES ${WY_DEBIAN_DIR}/copyright
                ${WY_DEBIAN_DIR}/${WY_SOURCE_PACKAGE}/changelog.Debian.gz
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${WY_SOURCE_PACKAGE}
    COMPONENT ${component} EXCLUDE_FROM_ALL)
  # lintian's overrides, each with its reason.
  set(WY_LINTIAN_PACKAGE ${WY_SOURCE_PACKAGE})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/lintian-overrides
    ${WY_DEBIAN_DIR}/${WY_SOURCE_PACKAGE}/lintian/${WY_SOURCE_PACKAGE} @ONLY)
  install(FILES ${WY_DEBIAN_DIR}/${WY_SOURCE_PACKAGE}/lintian/${WY_SOURCE_PACKAGE}
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
    COMPONENT ${component} EXCLUDE_FROM_ALL)
endforeach()

set(CPACK_PACKAGE_NAME wyntra-calendar)
set(CPACK_PACKAGE_VENDOR "The Wyntra Calendar authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${WY_PACKAGE_MAINTAINER}")
# Each package's description starts with its own synopsis; an empty summary keeps CPack from
# putting the project's description in front of it.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL Runtime Development)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${WY_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${WY_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Up to 0.3.0 one package, wyntra-calendar, held all the files: the two take its place.
set(WY_OLD_PACKAGE "wyntra-calendar (<< ${WY_DEBIAN_VERSION})")
foreach(component RUNTIME DEVELOPMENT)
  set(CPACK_DEBIAN_${component}_PACKAGE_BREAKS "${WY_OLD_PACKAGE}")
  set(CPACK_DEBIAN_${component}_PACKAGE_REPLACES "${WY_OLD_PACKAGE}")
endforeach()

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${WY_RUNTIME_PACKAGE})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
# Qt, the C++ library and the C library, from dpkg-shlibdeps; the shlibs file tells
# dpkg-shlibdeps what a program built against the libraries depends on.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "calendar control for Qt 6 Widgets applications
The Wyntra calendar control, a month and year calendar with marked dates,
a date range and week numbers, and the component platform it is written
against (components, published properties, form files and controls over
Qt 6 Widgets), as the shared libraries libwyntra-vcl-core, libwyntra-vcl,
libwyntra-calendar and libwyntra-calendar-qt (the calendar as a Qt widget,
wyntra::CalendarWidget).")
# CPack writes maintainer scripts that call ldconfig for a package with shared libraries
# unless the package brings its own; naming a postinst and a postrm that do not exist keeps
# it from writing them, and the trigger file has dpkg run ldconfig once per transaction.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA
    ${PROJECT_SOURCE_DIR}/cmake/debian/triggers
    ${WY_DEBIAN_DIR}/no-maintainer-scripts/postinst
    ${WY_DEBIAN_DIR}/no-maintainer-scripts/postrm)

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME ${WY_DEV_PACKAGE})
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
    "${WY_RUNTIME_PACKAGE} (= ${WY_DEBIAN_VERSION}), qt6-base-dev")
# wyform's dependencies; it links the run-time package's libraries, which dpkg-shlibdeps
# finds in the build.
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS
    ${PROJECT_BINARY_DIR}/platform ${PROJECT_BINARY_DIR}/component)
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "calendar control for Qt 6 Widgets applications - development files
The headers, the CMake package (find_package(WyntraCalendar)), the
pkg-config files (wyntra-calendar-qt, wyntra-calendar, wyntra-vcl,
wyntra-vcl-core) and the
unversioned library links for building programs with the Wyntra calendar
control and its component platform, and wyform, which checks form files
and writes them in the form writer's layout.")

include(CPack)
