# Installing the game as a desktop program, and its Debian package.
#
# cmake --install puts the program under bin/ and the designer data under share/shoalcast/; the
# program finds that folder relative to itself, so the installed tree can be moved or unpacked
# anywhere. Beside them: the launcher entry, the icon in the hicolor theme's sizes (painted by the
# icon kit at build time), the AppStream metainfo and the manual page. cpack makes the .deb.

include(GNUInstallDirs)

set(SHOALCAST_APP_ID "org.shoalcast.shoalcast")
set(SHOALCAST_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/shoalcast")
# Where the screenshots of docs/screenshots are published; software centres show them from there.
set(SHOALCAST_SCREENSHOTS_URL "https://shoalcast.example/screenshots" CACHE STRING
    "Web address of the published docs/screenshots folder, for the AppStream metainfo")

# The data folder as seen from the program's folder (../share/shoalcast by default).
if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}" OR IS_ABSOLUTE "${SHOALCAST_INSTALL_DATADIR}")
  message(FATAL_ERROR "Install the program and its data under one prefix: relative bin and data folders only")
endif()
file(RELATIVE_PATH SHOALCAST_ASSETS_FROM_PROGRAM "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${SHOALCAST_INSTALL_DATADIR}")
target_compile_definitions(shoalcast_app PRIVATE SHOALCAST_INSTALLED_ASSETS="${SHOALCAST_ASSETS_FROM_PROGRAM}")

set(SHOALCAST_PACKAGING_OUT "${PROJECT_BINARY_DIR}/packaging")

install(TARGETS shoalcast RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${PROJECT_SOURCE_DIR}/assets/" DESTINATION "${SHOALCAST_INSTALL_DATADIR}")

install(FILES "${PROJECT_SOURCE_DIR}/packaging/${SHOALCAST_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
configure_file("${PROJECT_SOURCE_DIR}/packaging/${SHOALCAST_APP_ID}.metainfo.xml.in"
               "${SHOALCAST_PACKAGING_OUT}/${SHOALCAST_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${SHOALCAST_PACKAGING_OUT}/${SHOALCAST_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# Debian keeps manual pages compressed.
configure_file("${PROJECT_SOURCE_DIR}/packaging/shoalcast.6.in" "${SHOALCAST_PACKAGING_OUT}/shoalcast.6" @ONLY)
add_custom_command(OUTPUT "${SHOALCAST_PACKAGING_OUT}/shoalcast.6.gz"
                   COMMAND gzip -9 -n -c "${SHOALCAST_PACKAGING_OUT}/shoalcast.6" > "${SHOALCAST_PACKAGING_OUT}/shoalcast.6.gz"
                   DEPENDS "${SHOALCAST_PACKAGING_OUT}/shoalcast.6"
                   VERBATIM)
set(packaging_outputs "${SHOALCAST_PACKAGING_OUT}/shoalcast.6.gz")
install(FILES "${SHOALCAST_PACKAGING_OUT}/shoalcast.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")

if(TARGET iconkit)
  set(icon_theme "${SHOALCAST_PACKAGING_OUT}/icons/hicolor")
  set(icon_files)
  foreach(size 16 24 32 48 64 128 256 512)
    list(APPEND icon_files "${icon_theme}/${size}x${size}/apps/shoalcast.png")
  endforeach()
  add_custom_command(OUTPUT ${icon_files}
                     COMMAND iconkit --app-icons "${icon_theme}"
                     DEPENDS iconkit
                     VERBATIM)
  list(APPEND packaging_outputs ${icon_files})
  install(DIRECTORY "${icon_theme}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
endif()
add_custom_target(shoalcast_packaging ALL DEPENDS ${packaging_outputs})

# --- the Debian package ---
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "shoalcast")
set(CPACK_PACKAGE_VENDOR "The Shoalcast developers")
set(CPACK_PACKAGE_CONTACT "The Shoalcast developers <shoalcast@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual fishing game played with one finger")
set(CPACK_PACKAGE_DESCRIPTION "Drag to aim a circle over the water, release to throw the net along its arc, \
hold to pull it back. The catch buys a wider net, a longer rope, a faster throw and more energy.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# The libraries come from dpkg-shlibdeps; the fonts the text is drawn with are read from Debian's
# font packages, never shipped with the game.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-noto-core, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/package")
# Only the game: the tools, tests and benchmarks install nothing.
include(CPack)
