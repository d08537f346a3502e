# SPDX-License-Identifier: MIT
# The Debian package: everything the install rules install (libraries, headers, the CMake
# package, the licence). Built from a shared build configured for /usr:
#   cmake -S . -B build-pkg -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
#     -DCMAKE_INSTALL_PREFIX=/usr -DWY_TESTS=OFF -DWY_BENCH=OFF -DWY_DEMO=OFF
#   cmake --build build-pkg && (cd build-pkg && cpack -G DEB)
set(CPACK_PACKAGE_NAME wyntra-calendar)
set(CPACK_PACKAGE_VENDOR "The Wyntra Calendar authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "The Wyntra calendar control and the component platform it is written against, as\n\
shared libraries with their C++ headers and a CMake package:\n\
find_package(WyntraCalendar) gives Wyntra::vcl, Wyntra::calendar and\n\
Wyntra::calendar_qt, the calendar as a Qt widget (wyntra::CalendarWidget).")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Wyntra Calendar authors")
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
# The run-time dependencies (libqt6widgets6, libqt6gui6, libqt6core6, the C++ library) come
# from dpkg-shlibdeps; building against the package needs Qt's headers and CMake files too.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-base-dev")

include(CPack)
