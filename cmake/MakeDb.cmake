# cmake -DOUT=file.db -DSQL="a.sql;b.sql" -P MakeDb.cmake
# Builds the database into a temporary file and moves it into place, so that a
# failing script never leaves a half-built database behind.
find_program(SQLITE3 sqlite3 REQUIRED)
set(tmp ${OUT}.tmp)
file(REMOVE ${tmp})
set(args)
foreach(f IN LISTS SQL)
  list(APPEND args ".read '${f}'")
endforeach()
execute_process(COMMAND ${SQLITE3} -bail ${tmp} ${args}
  RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  file(REMOVE ${tmp})
  message(FATAL_ERROR "sqlite3 failed for ${OUT}: ${err}")
endif()
file(RENAME ${tmp} ${OUT})
