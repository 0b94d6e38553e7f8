# SPDX-License-Identifier: GPL-3.0-or-later
# Writes every target of the build with its kind, its folder and what it
# links directly (LINK_LIBRARIES; INTERFACE_LINK_LIBRARIES for an interface
# target), one target a line, into ${CMAKE_BINARY_DIR}/target_links.tsv:
#     name <TAB> type <TAB> folder below the source tree <TAB> link;link;...
# The values are the properties as the CMake files set them, generator
# expressions unevaluated. tests/package/test_architecture_targets.py holds
# docs/architecture.md's table of targets against it.
function(rz_collect_target_links dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${dir})
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
    elseif(type STREQUAL "UTILITY")
      continue()
    else()
      get_target_property(links ${target} LINK_LIBRARIES)
    endif()
    if(NOT links)
      set(links "")
    endif()
    string(REPLACE "\n" " " links "${links}")
    string(APPEND ${out} "${target}\t${type}\t${folder}\t${links}\n")
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    rz_collect_target_links(${subdir} ${out})
  endforeach()
  set(${out} "${${out}}" PARENT_SCOPE)
endfunction()

function(rz_write_target_links)
  set(lines "")
  rz_collect_target_links(${PROJECT_SOURCE_DIR} lines)
  file(WRITE ${CMAKE_BINARY_DIR}/target_links.tsv "${lines}")
endfunction()
