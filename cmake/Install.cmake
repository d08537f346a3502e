# SPDX-License-Identifier: MIT
# Installation and the CMake package: find_package(WyntraCalendar 0.3 REQUIRED) gives
# Wyntra::vcl (the platform), Wyntra::calendar (the calendar) and Wyntra::calendar_qt (the
# calendar as a Qt widget, wyntra::CalendarWidget). cpack -G DEB packs the same files (see
# Package.cmake).
include(CMakePackageConfigHelpers)

set(WY_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/WyntraCalendar)

# Shared libraries find each other next to themselves, wherever the prefix is; Qt comes
# from the system's library path.
set_target_properties(vcl wycalendar calendar_qt PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS vcl_core vcl wycalendar calendar_qt
  EXPORT WyntraCalendarTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The form-file tool (tools/wyform).
if(TARGET wyform)
  install(TARGETS wyform RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/platform/include/ ${PROJECT_SOURCE_DIR}/platform/qt/include/
                  ${PROJECT_SOURCE_DIR}/platform/qt/face/include/
                  ${PROJECT_SOURCE_DIR}/component/include/
                  ${PROJECT_BINARY_DIR}/include/
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
  FILES_MATCHING PATTERN "*.h")
install(EXPORT WyntraCalendarTargets
  NAMESPACE Wyntra::
  FILE WyntraCalendarTargets.cmake
  DESTINATION ${WY_CMAKE_DIR})

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/WyntraCalendarConfig.cmake.in
  ${PROJECT_BINARY_DIR}/WyntraCalendarConfig.cmake
  INSTALL_DESTINATION ${WY_CMAKE_DIR})
# 0.x: a minor release may change the interface.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/WyntraCalendarConfigVersion.cmake
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/WyntraCalendarConfig.cmake
              ${PROJECT_BINARY_DIR}/WyntraCalendarConfigVersion.cmake
  DESTINATION ${WY_CMAKE_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
