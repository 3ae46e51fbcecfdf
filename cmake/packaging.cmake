# Installing and packaging: the binary to bin/, the data to share/orrery/ (where the game looks,
# beside its bin/), the desktop entry, metainfo, icons, manual page and licence to the places a
# desktop and Debian expect; a .deb with CPack. Tests and benchmarks are never installed.
set(ORRERY_RELEASE_DATE "2027-01-05" CACHE STRING "the date of this version's release (YYYY-MM-DD)")
set(ORRERY_MAINTAINER "The Orrery developers <developers@orrery.org>" CACHE STRING "the package's maintainer")
# Metainfo screenshots must be on the web; these are docs/shots/, published there.
set(ORRERY_SCREENSHOTS_URL "https://orrery.org/shots" CACHE STRING "where docs/shots/ is published")
if(NOT CMAKE_INSTALL_DATADIR STREQUAL "share" OR NOT CMAKE_INSTALL_BINDIR STREQUAL "bin")
  message(WARNING "the game looks for its data in ../share/orrery beside its binary; other install folders break that")
endif()

set(packaging "${CMAKE_BINARY_DIR}/packaging")
configure_file(dist/${ORRERY_APP_ID}.metainfo.xml.in "${packaging}/${ORRERY_APP_ID}.metainfo.xml" @ONLY)
# The release date, not today, so the changelog is the same in every build.
execute_process(COMMAND date -u -R -d "${ORRERY_RELEASE_DATE}" OUTPUT_VARIABLE ORRERY_RELEASE_TIME
                OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(dist/changelog.in "${packaging}/changelog" @ONLY)
# Debian's copyright file holds the licence with every line indented and blank lines as " .".
file(STRINGS LICENSE license_lines)
list(SUBLIST license_lines 4 -1 license_lines)
set(ORRERY_LICENSE_TEXT "")
foreach(license_line IN LISTS license_lines)
  if(license_line STREQUAL "")
    set(license_line ".")
  endif()
  string(APPEND ORRERY_LICENSE_TEXT " ${license_line}\n")
endforeach()
string(STRIP "${ORRERY_LICENSE_TEXT}" ORRERY_LICENSE_TEXT)
set(ORRERY_LICENSE_TEXT " ${ORRERY_LICENSE_TEXT}")
configure_file(dist/copyright.in "${packaging}/copyright" @ONLY)
add_custom_command(OUTPUT "${packaging}/changelog.gz"
                   COMMAND gzip -9nkf "${packaging}/changelog"
                   DEPENDS "${packaging}/changelog")
add_custom_target(orrery_changelog ALL DEPENDS "${packaging}/changelog.gz")

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS orrery RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/orrery)
install(FILES dist/${ORRERY_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${packaging}/${ORRERY_APP_ID}.metainfo.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES "${ORRERY_GENERATED}/icons/scalable/${ORRERY_APP_ID}.svg"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS ORRERY_ICON_SIZES)
  install(FILES "${ORRERY_GENERATED}/icons/${size}/${ORRERY_APP_ID}.png"
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES "${ORRERY_GENERATED}/orrery.6.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES "${packaging}/copyright" "${packaging}/changelog.gz" DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orrery)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${ORRERY_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D idle space game: build planets and stars piece by piece")
set(CPACK_PACKAGE_DESCRIPTION "Tap for atoms, let every built planet and star produce atoms each second,
and buy grades that fly pieces onto the bodies layer by layer, across six
galaxies. The bodies move on Keplerian orbits; progress is saved within a
second, with automatic backups.")
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The dependencies are read off the binary's libraries, so they follow the build.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the game draws with, found by fontconfig at run time: the Latin one always, the
# Arabic and CJK ones for those languages (without them their texts fall back to boxes).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-core, fonts-noto-cjk")
# Debian keeps games in /usr/games; from there ../share/orrery is the same data folder.
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_SOURCE_DIR}/cmake/debian_games_dir.cmake")
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}/package")
include(CPack)
