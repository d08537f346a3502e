# SPDX-License-Identifier: MIT
# Installation, the CMake package and the pkg-config files: find_package(WyntraCalendar 0.3
# REQUIRED) gives Wyntra::vcl (the platform), Wyntra::calendar (the calendar) and
# Wyntra::calendar_qt (the calendar as a Qt widget, wyntra::CalendarWidget); pkg-config gives
# wyntra-vcl-core, wyntra-vcl, wyntra-calendar and wyntra-calendar-qt. Every rule names its
# component, which is its Debian package (see Package.cmake): Runtime for the shared
# libraries, Development for the rest.
include(CMakePackageConfigHelpers)

set(WY_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/WyntraCalendar)
set(WY_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# Shared libraries find each other next to themselves, wherever the prefix is; Qt comes
# from the system's library path.
set_target_properties(vcl wycalendar calendar_qt PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS vcl_core vcl wycalendar calendar_qt
  EXPORT WyntraCalendarTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime
          NAMELINK_COMPONENT Development
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime)
# The form-file tool (tools/wyform) and its manual page.
if(TARGET wyform)
  install(TARGETS wyform RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Development)
  find_program(WY_GZIP gzip REQUIRED)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/wyform.1.gz
    COMMAND ${WY_GZIP} -9nc ${PROJECT_SOURCE_DIR}/cmake/debian/wyform.1
            > ${PROJECT_BINARY_DIR}/wyform.1.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/cmake/debian/wyform.1 VERBATIM)
  add_custom_target(wyform-manpage ALL DEPENDS ${PROJECT_BINARY_DIR}/wyform.1.gz)
  install(FILES ${PROJECT_BINARY_DIR}/wyform.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
    COMPONENT Development)
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/platform/include/ ${PROJECT_SOURCE_DIR}/platform/qt/include/
                  ${PROJECT_SOURCE_DIR}/platform/qt/face/include/
                  ${PROJECT_SOURCE_DIR}/component/include/
                  ${PROJECT_BINARY_DIR}/include/
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
  COMPONENT Development
  FILES_MATCHING PATTERN "*.h")
install(EXPORT WyntraCalendarTargets
  NAMESPACE Wyntra::
  FILE WyntraCalendarTargets.cmake
  DESTINATION ${WY_CMAKE_DIR}
  COMPONENT Development)

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/WyntraCalendarConfig.cmake.in
  ${PROJECT_BINARY_DIR}/WyntraCalendarConfig.cmake
  INSTALL_DESTINATION ${WY_CMAKE_DIR})
# 0.x: a minor release may change the interface, so a program asks for the same minor
# version it was written for (docs/packaging.md).
write_basic_package_version_file(${PROJECT_BINARY_DIR}/WyntraCalendarConfigVersion.cmake
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/WyntraCalendarConfig.cmake
              ${PROJECT_BINARY_DIR}/WyntraCalendarConfigVersion.cmake
  DESTINATION ${WY_CMAKE_DIR}
  COMPONENT Development)

# pkg-config: paths relative to the .pc file, so that a prefix can move; absolute for /usr,
# where pkg-config leaves out the system's own include directory only when it is spelled so.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(WY_PC_PREFIX /usr)
else()
  file(RELATIVE_PATH WY_PC_UP /${WY_PKGCONFIG_DIR} /)
  string(REGEX REPLACE "/$" "" WY_PC_UP "${WY_PC_UP}")
  set(WY_PC_PREFIX "\${pcfiledir}/${WY_PC_UP}")
endif()
set(WY_PC_LIBDIR "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
set(WY_PC_INCLUDEDIR "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
foreach(pc wyntra-vcl-core wyntra-vcl wyntra-calendar wyntra-calendar-qt)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/pkgconfig/${pc}.pc.in
    ${PROJECT_BINARY_DIR}/pkgconfig/${pc}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/pkgconfig/${pc}.pc DESTINATION ${WY_PKGCONFIG_DIR}
    COMPONENT Development)
endforeach()

# The licence of a plain install; the Debian packages carry it as their copyright file.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR}
  COMPONENT Licence)

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
