# cmake -DSRC=<file> -DDST=<file> -P CopyIfMissing.cmake: copies SRC to DST unless DST exists.
if(NOT EXISTS "${DST}")
  configure_file("${SRC}" "${DST}" COPYONLY)
endif()
