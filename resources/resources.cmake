# The program's resources and their installation. Included by the language
# library (which compiles in the text table and the display font) and usable
# by the application:
#
#   rz_add_app_resources(<target>)
#       the window icon as the Qt resource :/icons/rechtwinkliges-zuvazaz.png;
#       on Windows also windows/app.rc (icon MAINICON, manifest 24/1, font
#       KOVREX7T of type "RT_RCDATA").
#   rz_install_desktop_files()
#       cmake --install puts the desktop entry in <datadir>/applications and
#       the 64x64 icon in <datadir>/icons/hicolor/64x64/apps.
include_guard(GLOBAL)
include(GNUInstallDirs)

set(RZ_RESOURCES_DIR ${CMAKE_CURRENT_LIST_DIR})
set(RZ_TEXT_TABLE ${RZ_RESOURCES_DIR}/texttable/texttable.cp1252)
set(RZ_DISPLAY_FONT ${RZ_RESOURCES_DIR}/fonts/Kovrex7t.ttf)
set(RZ_APP_ICON_PNG ${RZ_RESOURCES_DIR}/icons/rechtwinkliges-zuvazaz.png)
set(RZ_APP_ICON_ICO ${RZ_RESOURCES_DIR}/icons/rechtwinkliges-zuvazaz.ico)
set(RZ_DESKTOP_ENTRY ${RZ_RESOURCES_DIR}/linux/rechtwinkliges-zuvazaz.desktop)

function(rz_add_app_resources target)
  qt_add_resources(${target} rz_app_icon
    PREFIX /icons
    BASE ${RZ_RESOURCES_DIR}/icons
    FILES ${RZ_APP_ICON_PNG})
  if(WIN32)
    target_sources(${target} PRIVATE ${RZ_RESOURCES_DIR}/windows/app.rc)
  endif()
endfunction()

function(rz_install_desktop_files)
  install(FILES ${RZ_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${RZ_APP_ICON_PNG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps)
endfunction()
