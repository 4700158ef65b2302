# What `cmake --install` puts where: the executable in bin/, the assets in share/tankgame/ (the game finds them from
# where it is, so the prefix can be anything), the desktop entry, the icons in three sizes drawn by the game itself,
# the AppStream metadata and the man page. CPack's .deb packs the same files.
include(GNUInstallDirs)

# The reverse-DNS name the desktop entry, the icons and the metadata share.
set(TANK_APP_ID "org.tankgame.TankGame")
set(TANK_ICON_SIZES 48 128 256)
# Installing never builds: the tests install from a finished build while other tests run its executable.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

install(TARGETS tankgame RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY "${PROJECT_SOURCE_DIR}/assets/" DESTINATION ${CMAKE_INSTALL_DATADIR}/tankgame)

set(TANK_PACKAGING "${CMAKE_BINARY_DIR}/packaging")
configure_file(packaging/tankgame.desktop.in "${TANK_PACKAGING}/${TANK_APP_ID}.desktop" @ONLY)
configure_file(packaging/tankgame.metainfo.xml.in "${TANK_PACKAGING}/${TANK_APP_ID}.metainfo.xml" @ONLY)
configure_file(packaging/tankgame.6.in "${TANK_PACKAGING}/tankgame.6" @ONLY)
install(FILES "${TANK_PACKAGING}/${TANK_APP_ID}.desktop" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${TANK_PACKAGING}/${TANK_APP_ID}.metainfo.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES "${TANK_PACKAGING}/tankgame.6" DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The icons are drawn at install time by the game just built, offscreen, into the hicolor theme.
foreach(size IN LISTS TANK_ICON_SIZES)
  install(CODE "
    set(icon \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps/${TANK_APP_ID}.png\")
    message(STATUS \"Drawing: \${icon}\")
    execute_process(COMMAND \"$<TARGET_FILE:tankgame>\" --log-level warning --assets \"${PROJECT_SOURCE_DIR}/assets\"
                            --render-icon ${size} \"\${icon}\" RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR \"tankgame --render-icon ${size} failed: \${failed}\")
    endif()
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${icon}\")")
endforeach()
