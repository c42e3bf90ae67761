# Helpers shared by every folder's CMakeLists.txt.
include_guard(GLOBAL)

# varnel_library(name SOURCES ... [LIBS ...] [PUBLIC_DIR dir])
# A static library for one folder; its headers are included as "folder/Header.h"
# from the source root.
# Our own libraries named in LIBS that a folder has not built yet are left out,
# so that a folder can be brought up before the ones it will use.
function(varnel_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT A_SOURCES)
    return()
  endif()
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  varnel_link_existing(${name} PUBLIC ${A_LIBS})
endfunction()

# varnel_link_existing(target PUBLIC|PRIVATE libs...): links the libraries,
# skipping our own (platform_*, coil_*, app_*, OndrixCoil) not yet defined.
function(varnel_link_existing target scope)
  foreach(lib IN LISTS ARGN)
    if(lib MATCHES "^(platform_|coil_|app_|OndrixCoil)" AND NOT TARGET ${lib})
      continue()
    endif()
    target_link_libraries(${target} ${scope} ${lib})
  endforeach()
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
  target_link_libraries(${name} PRIVATE varnel_test_support)
  varnel_link_existing(${name} PRIVATE ${A_LIBS})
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
