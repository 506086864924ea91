# Installs the game like a desktop program (binary, content in its data folder, desktop entry,
# icons, AppStream metadata) and makes a Debian package of it with CPack:
#   cmake --build --preset release --target battalion app_icons
#   cmake --install build/release --prefix /usr     or     cd build/release && cpack
# Nothing is built by installing, so tools/package.sh builds only what the package holds.

install(TARGETS battalion RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/bumper-battalion/content)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/bumper-battalion.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${PROJECT_SOURCE_DIR}/packaging/bumper-battalion.metainfo.xml
               ${CMAKE_BINARY_DIR}/packaging/bumper-battalion.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/bumper-battalion.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon is the game's own sprite, painted by the game's own rasteriser at each size.
if(BATTALION_BUILD_SDL)
  add_executable(battalion-write-icon src/tools/WriteIcon.cpp)
  target_link_libraries(battalion-write-icon PRIVATE backend_sdl)
  set(icon_sprite ${PROJECT_SOURCE_DIR}/content/sprites/app_icon.json)
  set(icons)
  foreach(size 48 64 128 256)
    set(icon_dir ${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps)
    add_custom_command(
      OUTPUT ${icon_dir}/bumper-battalion.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
      COMMAND battalion-write-icon ${icon_sprite} ${size} ${icon_dir}/bumper-battalion.png
      DEPENDS battalion-write-icon ${icon_sprite}
      VERBATIM)
    list(APPEND icons ${icon_dir}/bumper-battalion.png)
    install(FILES ${icon_dir}/bumper-battalion.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(app_icons ALL DEPENDS ${icons})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME bumper-battalion)
set(CPACK_PACKAGE_VENDOR "Bumper Battalion developers")
set(CPACK_PACKAGE_CONTACT "Bumper Battalion developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual strategy game: shoot your units over bumpers, then fight")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "A cannon shoots your units onto a board of bumpers and buildings during a timed wave;\n then the army walks into an arena and fights an enemy army. Five hearts a side.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# The libraries the binary links and the font it draws with (Debian 12 names).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libc6, libstdc++6, libgcc-s1, libsdl2-2.0-0, libsdl2-ttf-2.0-0, libsdl2-mixer-2.0-0, libsdl2-image-2.0-0, libbox2d2, fonts-dejavu-core")
include(CPack)
