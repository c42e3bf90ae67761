# Helpers shared by every folder's CMakeLists.txt.
include_guard(GLOBAL)

# varnel_library(name SOURCES ... [LIBS ...])
# A static library for one folder; its headers are included as "folder/Header.h"
# from the source root, which stays every library's include path: what a
# target may include is held by the include check below, not by the path.
# LIBS are linked PUBLIC; every name there must be a target of the build
# (checked once every folder is added, see below).
function(varnel_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT A_SOURCES)
    return()
  endif()
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
endfunction()

# varnel_test(name SOURCES ... [LIBS ...])
# One GoogleTest executable; tests are discovered when CTest runs, so a broken
# discovery never breaks the build.
function(varnel_test name)
  cmake_parse_arguments(A "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  if(NOT A_SOURCES)
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE varnel_test_support ${A_LIBS})
  add_dependencies(${name} varnel_program_folder)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${A_TIMEOUT}
               ENVIRONMENT "LANG=C.UTF-8;QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0")
endfunction()

# varnel_database(NAME file DIR sqldir)
# Builds an SQLite file of the program folder from the SQL texts of one folder
# of data/, read in name order. The file is rebuilt whenever a text changes.
function(varnel_database)
  cmake_parse_arguments(A "" "FILE;DIR" "" ${ARGN})
  file(GLOB sql CONFIGURE_DEPENDS ${A_DIR}/*.sql)
  list(SORT sql)
  set(out ${A_FILE})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} "-DSQL=${sql}" -P ${CMAKE_SOURCE_DIR}/cmake/MakeDb.cmake
    DEPENDS ${sql} ${CMAKE_SOURCE_DIR}/cmake/MakeDb.cmake
    COMMENT "Building ${out}"
    VERBATIM)
  set_property(GLOBAL APPEND PROPERTY VARNEL_PROGRAM_FILES ${out})
endfunction()

# The build's own checks, run once every folder is added (a folder may name a
# library of a folder added after it):
# - every library a target of the tree links is a target of the build: a
#   misspelt or missing one stops the configuration, naming the target;
# - the include direction: cmake/check_layers.py runs before anything is
#   compiled (target varnel_layers) and stops the build on an include of a
#   header of a library the including target does not link. A library whose
#   folder's headers serve the targets that include them (the tests' shared
#   fixtures) sets the property VARNEL_SHARED_HEADERS: those headers are
#   checked as part of each including target.
function(varnel_collect_targets dir out)
  get_property(ts DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subs)
    varnel_collect_targets(${sub} more)
    list(APPEND ts ${more})
  endforeach()
  set(${out} ${ts} PARENT_SCOPE)
endfunction()

function(varnel_check_build)
  varnel_collect_targets(${CMAKE_SOURCE_DIR} all)
  set(unknown)
  set(listing)
  set(checked)
  foreach(t IN LISTS all)
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|INTERFACE_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${t} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${t} LINK_LIBRARIES)
    endif()
    if(NOT links)
      set(links)
    endif()
    foreach(lib IN LISTS links)
      # Our names only: generator expressions, paths and flags are no names,
      # and a missing Pkg::name is refused by CMake itself (imported targets
      # of a folder's find_package are seen only in that folder).
      if(lib MATCHES "^[A-Za-z0-9_.+]+$" AND NOT TARGET ${lib})
        list(APPEND unknown "  ${t} links ${lib}, which no folder defines")
      endif()
    endforeach()

    get_target_property(dir ${t} SOURCE_DIR)
    string(APPEND listing "T ${t} ${type} ${dir}\n")
    get_target_property(shared ${t} VARNEL_SHARED_HEADERS)
    if(shared)
      string(APPEND listing "F\n")
    endif()
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(srcs ${t} SOURCES)
      foreach(s IN LISTS srcs)
        if(s MATCHES "^\\$<TARGET_OBJECTS:([^>]+)>$")
          # Built from an object library (OndrixCoil): holds it as if linked.
          string(APPEND listing "L ${CMAKE_MATCH_1}\n")
        elseif(NOT s MATCHES "\\$<")
          string(APPEND listing "S ${s}\n")
        endif()
      endforeach()
      get_target_property(incs ${t} INCLUDE_DIRECTORIES)
      if(incs)
        foreach(i IN LISTS incs)
          string(APPEND listing "I ${i}\n")
        endforeach()
      endif()
      list(APPEND checked ${t})
    endif()
    foreach(l IN LISTS links)
      string(APPEND listing "L ${l}\n")
    endforeach()
    get_target_property(iincs ${t} INTERFACE_INCLUDE_DIRECTORIES)
    if(iincs)
      foreach(i IN LISTS iincs)
        string(APPEND listing "J ${i}\n")
      endforeach()
    endif()
  endforeach()
  if(unknown)
    list(JOIN unknown "\n" text)
    message(FATAL_ERROR "Unknown libraries (a misspelt name, or a folder that is not added):\n${text}")
  endif()

  set(file ${CMAKE_BINARY_DIR}/VarnelTargets.txt)
  file(WRITE ${file}.new "${listing}")
  file(COPY_FILE ${file}.new ${file} ONLY_IF_DIFFERENT)
  add_custom_target(varnel_layers
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/check_layers.py ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR} ${file}
    COMMENT "Checking the include direction"
    VERBATIM)
  foreach(t IN LISTS checked)
    add_dependencies(${t} varnel_layers)
  endforeach()
endfunction()

find_package(Python3 REQUIRED COMPONENTS Interpreter)
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL varnel_check_build)
