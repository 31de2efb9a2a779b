# Checks that no #include "..." in the source tree reaches a layer above.
#
#   cmake -DSOURCE_DIR=<src> -DLAYERS=<layer map> -P CheckLayerIncludes.cmake
#
# The layer map (written by src/CMakeLists.txt) has one line per layer:
# its folder under SOURCE_DIR, its library, and the folders it may include
# from, comma-separated; "." is SOURCE_DIR itself, for its own files only.
# A file belongs to the layer of the nearest folder above it in the map. Every
# .h and .cpp file is read; each include that reaches a folder its layer may
# not include from, each file that lies in no layer, and each include that
# names no file of the tree, is told with the file's name, and the check fails.

cmake_minimum_required(VERSION 3.24)

foreach(variable SOURCE_DIR LAYERS)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<src> -DLAYERS=<layer map> -P ${CMAKE_CURRENT_LIST_FILE}")
  endif()
endforeach()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

set(folders)
file(STRINGS "${LAYERS}" lines REGEX "^[^#]")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^([^ ]+) ([^ ]+) ([^ ]+)$")
    message(FATAL_ERROR "${LAYERS}: not a layer line: ${line}")
  endif()
  set(folder "${CMAKE_MATCH_1}")
  list(APPEND folders "${folder}")
  set("library_${folder}" "${CMAKE_MATCH_2}")
  string(REPLACE "," ";" "allowed_${folder}" "${CMAKE_MATCH_3}")
endforeach()

# The layer folder of a path relative to SOURCE_DIR, or "" when it lies in none.
function(layer_of path out)
  get_filename_component(folder "${path}" DIRECTORY)
  if(folder STREQUAL "")
    set(folder ".")
    if(NOT "." IN_LIST folders)
      set(folder "")
    endif()
  else()
    while(NOT folder STREQUAL "" AND NOT folder IN_LIST folders)
      get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
  endif()
  set(${out} "${folder}" PARENT_SCOPE)
endfunction()

set(faults)
set(checked 0)
file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
list(SORT files)
foreach(file IN LISTS files)
  layer_of("${file}" layer)
  if(layer STREQUAL "")
    list(APPEND faults "${file}: lies in no layer (add its folder to the layers)")
    continue()
  endif()
  get_filename_component(here "${file}" DIRECTORY)
  file(STRINGS "${SOURCE_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(include IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" name "${include}")
    # Files that moc makes are no part of the tree.
    if(name MATCHES "(^|/)moc_|\\.moc$")
      continue()
    endif()
    # A quoted include is looked for beside the file first, then from the top.
    if(NOT here STREQUAL "" AND EXISTS "${SOURCE_DIR}/${here}/${name}")
      file(RELATIVE_PATH target "${SOURCE_DIR}" "${SOURCE_DIR}/${here}/${name}")
    elseif(EXISTS "${SOURCE_DIR}/${name}")
      file(RELATIVE_PATH target "${SOURCE_DIR}" "${SOURCE_DIR}/${name}")
    else()
      list(APPEND faults "${file}: includes \"${name}\", which is no file of the tree")
      continue()
    endif()
    math(EXPR checked "${checked} + 1")
    layer_of("${target}" target_layer)
    if(NOT target_layer IN_LIST "allowed_${layer}")
      list(APPEND faults "${file}: includes \"${name}\", from the layer ${target_layer} (${library_${target_layer}}), which ${library_${layer}} does not link")
    endif()
  endforeach()
endforeach()

list(LENGTH files count)
if(faults)
  foreach(fault IN LISTS faults)
    message("${fault}")
  endforeach()
  list(LENGTH faults fault_count)
  message(FATAL_ERROR "${fault_count} fault(s) in the layers of ${SOURCE_DIR}")
endif()
message("${count} files, ${checked} includes: none reaches a layer above its own")
