# cmake -DSRC=a -DDST=b -P CopyIfMissing.cmake: copies a to b unless b exists.
if(NOT EXISTS ${DST})
  configure_file(${SRC} ${DST} COPYONLY)
endif()
