# SPDX-License-Identifier: GPL-3.0-or-later
#
# Every install rule of the project: what `cmake --install` puts in place,
# and on Linux the Debian package that CPack makes of it (scripts/package.sh
# builds it). Included once from the top-level CMakeLists.txt, after the
# program target.
#
#   <bindir>/rechtwinkliges-zuvazaz            no RUNPATH (stripped in the package)
#   lib/<arch>/rechtwinkliges-zuvazaz/rechtwinkliges-zuvazaz-print.so   the printing
#                                              module (not on Windows), loaded at the first print
#   <datadir>/applications/rechtwinkliges-zuvazaz.desktop
#   <datadir>/icons/hicolor/<N>x<N>/apps/rechtwinkliges-zuvazaz.png   every size of
#                                              resources/icons, the drawing in scalable/apps
#   <datadir>/metainfo/org.example.RechtwinkligesZuvazaz.metainfo.xml
#   <mandir>/man1/rechtwinkliges-zuvazaz.1.gz
#   <datadir>/doc/rechtwinkliges-zuvazaz/copyright      machine-readable, with
#                                              the display font's licence
#   <datadir>/doc/rechtwinkliges-zuvazaz/changelog.gz
include(GNUInstallDirs)

install(TARGETS rechtwinkliges-zuvazaz RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(NOT WIN32)
  # A library, not a program: read-only like every shared library.
  install(TARGETS rz_print LIBRARY DESTINATION ${RZ_PRIVATE_LIBDIR}
          PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  set_target_properties(rz_print PROPERTIES INSTALL_RPATH "")
endif()

set(rz_resources ${PROJECT_SOURCE_DIR}/resources)
install(FILES ${rz_resources}/linux/rechtwinkliges-zuvazaz.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
set(rz_hicolor ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${rz_resources}/icons/rechtwinkliges-zuvazaz.png DESTINATION ${rz_hicolor}/64x64/apps)
foreach(size IN ITEMS 16 22 24 32 48 128 256)
  install(FILES ${rz_resources}/icons/rechtwinkliges-zuvazaz-${size}.png
          DESTINATION ${rz_hicolor}/${size}x${size}/apps
          RENAME rechtwinkliges-zuvazaz.png)
endforeach()
install(FILES ${rz_resources}/icons/rechtwinkliges-zuvazaz.svg DESTINATION ${rz_hicolor}/scalable/apps)
install(FILES ${rz_resources}/linux/org.example.RechtwinkligesZuvazaz.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  return()
endif()

set(RZ_PACKAGE_NAME rechtwinkliges-zuvazaz)
set(RZ_PACKAGE_MAINTAINER "Rechtwinkliges Zuvazaz maintainers <maintainers@example.org>"
    CACHE STRING "Maintainer named in the Debian package and its changelog")
set(rz_linux ${PROJECT_SOURCE_DIR}/resources/linux)
set(rz_docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/${RZ_PACKAGE_NAME})

# The program links only system libraries, which the dynamic linker finds by
# itself; the $ORIGIN entries that Qt's project set-up adds to the install
# RUNPATH are meant for a self-contained bundle and must not reach /usr/bin.
set_target_properties(rechtwinkliges-zuvazaz PROPERTIES INSTALL_RPATH "")

# A stripped install (cmake --install --strip, and so the package) drops the
# compilers' .comment and the .note section too, as Debian's own tools do.
# The program's own install rule, which strips, has run before this one.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(
      COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/rechtwinkliges-zuvazaz\"
      COMMAND_ERROR_IS_FATAL ANY)
    if(NOT \"${WIN32}\")
      execute_process(
        COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${RZ_PRIVATE_LIBDIR}/rechtwinkliges-zuvazaz-print${CMAKE_SHARED_MODULE_SUFFIX}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()
  endif()")

# The copyright file: the licence texts of the display font, taken from the
# file beside the font, in the indented form of Debian's copyright format.
function(rz_dep5_text text out)
  string(REGEX REPLACE "\n+$" "" text "${text}")
  string(REPLACE "\n" "\n " text " ${text}")
  string(REGEX REPLACE "\n +\n" "\n .\n" text "${text}")
  string(REGEX REPLACE "\n +\n" "\n .\n" text "${text}")   # runs of blank lines
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(rz_font_licence ${PROJECT_SOURCE_DIR}/resources/fonts/LICENSE-DejaVu.txt)
file(READ ${rz_font_licence} rz_licence)
string(FIND "${rz_licence}" "Bitstream Vera Fonts Copyright\n" rz_vera_at)
string(FIND "${rz_licence}" "Arev Fonts Copyright\n" rz_arev_at)
if(rz_vera_at LESS 0 OR rz_arev_at LESS rz_vera_at)
  message(FATAL_ERROR "${rz_font_licence}: the Bitstream Vera and Arev sections were not found")
endif()
math(EXPR rz_vera_length "${rz_arev_at} - ${rz_vera_at}")
string(SUBSTRING "${rz_licence}" ${rz_vera_at} ${rz_vera_length} rz_vera)
string(SUBSTRING "${rz_licence}" ${rz_arev_at} -1 rz_arev)
# Each section below its heading and underline.
string(REGEX REPLACE "^[^\n]*\n-+\n+" "" rz_vera "${rz_vera}")
string(REGEX REPLACE "^[^\n]*\n-+\n+" "" rz_arev "${rz_arev}")
rz_dep5_text("${rz_vera}" RZ_BITSTREAM_VERA_LICENSE)
rz_dep5_text("${rz_arev}" RZ_AREV_LICENSE)
configure_file(${rz_linux}/copyright.in ${CMAKE_CURRENT_BINARY_DIR}/linux/copyright @ONLY)
configure_file(${rz_linux}/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/linux/changelog @ONLY)

# The manual page and the changelog compressed as Debian wants them: gzip -9
# without the file's name and time, so that the bytes depend on the text alone.
find_program(RZ_GZIP gzip REQUIRED)
set(rz_compressed)
foreach(source IN ITEMS ${rz_linux}/rechtwinkliges-zuvazaz.1
                        ${CMAKE_CURRENT_BINARY_DIR}/linux/changelog)
  get_filename_component(name ${source} NAME)
  set(plain ${CMAKE_CURRENT_BINARY_DIR}/linux/gz/${name})
  add_custom_command(OUTPUT ${plain}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
    COMMAND ${RZ_GZIP} -9nf ${plain}
    DEPENDS ${source}
    COMMENT "Compressing ${name}"
    VERBATIM)
  list(APPEND rz_compressed ${plain}.gz)
endforeach()
add_custom_target(rz_linux_docs ALL DEPENDS ${rz_compressed})

install(FILES ${CMAKE_CURRENT_BINARY_DIR}/linux/gz/rechtwinkliges-zuvazaz.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/linux/copyright
              ${CMAKE_CURRENT_BINARY_DIR}/linux/gz/changelog.gz
        DESTINATION ${rz_docdir})

# The Debian package. Its dependencies are what dpkg-shlibdeps finds in the
# program; the Qt platforms it loads at run time (xcb for the window,
# offscreen for the export) come with libqt6gui6. Qt's own texts (the file
# and print dialogs, the edit fields' menu, shortcut names) in the window's
# language come from Debian's Qt translations, loaded at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${RZ_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "right triangle for geometry lessons")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
A desktop program for geometry lessons. The pupil types the two legs of a
right triangle and the program shows the hypotenuse, the area, both acute
angles, the height on the hypotenuse and the two segments into which the
height divides it, and draws the triangle to scale with the squares over its
three sides (the theorem of Pythagoras) or, on request, with the square over
the hypotenuse divided into the two rectangles of Euclid's leg theorem,
together with the height and the Thales semicircle.

The scale can be changed, leg a can swing to and fro in an animation while
everything is recomputed, and the whole interface speaks German, French,
English, Latin, Russian, Dutch and Spanish. From the command line the
program draws the figure into a PNG, SVG or PDF file without a display.]=])
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${RZ_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
# The host's architecture unless cross-built (scripts/package.sh --arch).
if(CMAKE_CROSSCOMPILING)
  if(CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
  else()
    message(FATAL_ERROR "No Debian architecture known for the processor ${CMAKE_SYSTEM_PROCESSOR}")
  endif()
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Control files 0644, directories 0755 whatever the builder's umask.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
