# SPDX-License-Identifier: GPL-3.0-or-later
# The program's resources (their installation: cmake/Packaging.cmake).
# Included by the language library (which compiles in the text table and the
# display font) and by the application, which uses:
#
#   rz_add_app_resources(<target>)
#       the window icon as the Qt resource :/icons/rechtwinkliges-zuvazaz.png;
#       on Windows also windows/app.rc (icon MAINICON, manifest 24/1, font
#       KOVREX7T of type "RT_RCDATA").
#
# Including it again is harmless: it sets the RZ_* paths below in the
# including directory, and the functions find the files from their own
# location.
include(GNUInstallDirs)

set(RZ_RESOURCES_DIR ${CMAKE_CURRENT_LIST_DIR})
set(RZ_TEXT_TABLE ${RZ_RESOURCES_DIR}/texttable/texttable.cp1252)
set(RZ_DISPLAY_FONT ${RZ_RESOURCES_DIR}/fonts/Kovrex7t.ttf)

function(rz_add_app_resources target)
  set(dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  qt_add_resources(${target} rz_app_icon
    PREFIX /icons
    BASE ${dir}/icons
    FILES ${dir}/icons/rechtwinkliges-zuvazaz.png)
  if(WIN32)
    target_sources(${target} PRIVATE ${dir}/windows/app.rc)
  endif()
endfunction()
