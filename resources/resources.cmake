# SPDX-License-Identifier: GPL-3.0-or-later
# The program's resources (their installation: cmake/Packaging.cmake).
# Included by the language library (which compiles in the text table and the
# display font) and by the application, which uses:
#
#   rz_add_app_resources(<target>)
#       the window icon as the Qt resource :/icons/rechtwinkliges-zuvazaz.png;
#       on Windows also windows/app.rc (icon MAINICON, manifest 24/1, font
#       KOVREX7T of type "RT_RCDATA"), its manifest for the architecture
#       and version built, and windows/version.rc.in, the version resource.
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
    # The resource script names its files relative to itself and the
    # manifest is written for 32-bit x86: the build's copy names them by
    # their full paths, with the manifest of the architecture built for and
    # the project's version (four numbers).
    set(out ${CMAKE_CURRENT_BINARY_DIR}/windows)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "64")
      set(arch amd64)
    else()
      set(arch x86)
    endif()
    file(READ ${dir}/windows/app.manifest manifest)
    string(REPLACE "processorArchitecture=\"x86\"" "processorArchitecture=\"${arch}\"" manifest "${manifest}")
    set(RZ_VERSION_DOTS "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
    string(REPLACE "." "," RZ_VERSION_COMMAS "${RZ_VERSION_DOTS}")
    # The version of the program's own identity: between its
    # <assemblyIdentity and the dependency.
    string(FIND "${manifest}" "<assemblyIdentity" own)
    string(FIND "${manifest}" "<dependency>" dependency)
    math(EXPR own_length "${dependency} - ${own}")
    string(SUBSTRING "${manifest}" 0 ${own} head)
    string(SUBSTRING "${manifest}" ${own} ${own_length} identity)
    string(SUBSTRING "${manifest}" ${dependency} -1 tail)
    string(REGEX REPLACE " version=\"[0-9.]+\"" " version=\"${RZ_VERSION_DOTS}\"" identity "${identity}")
    set(manifest "${head}${identity}${tail}")
    file(WRITE ${out}/app.manifest "${manifest}")
    file(READ ${dir}/windows/app.rc script)
    string(REPLACE "\"../" "\"${dir}/" script "${script}")
    string(REPLACE "\"app.manifest\"" "\"${out}/app.manifest\"" script "${script}")
    file(WRITE ${out}/app.rc "${script}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                 ${dir}/windows/app.rc ${dir}/windows/app.manifest ${dir}/windows/version.rc.in)
    configure_file(${dir}/windows/version.rc.in ${out}/version.rc @ONLY)
    target_sources(${target} PRIVATE ${out}/app.rc ${out}/version.rc)
  endif()
endfunction()
