# The computing core is plain standard C++: refuse to configure when a Qt header creeps in.
file(GLOB_RECURSE core_files CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/src/core/*.h ${CMAKE_SOURCE_DIR}/src/core/*.cpp)
foreach(core_file IN LISTS core_files)
    file(STRINGS ${core_file} qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|qt)")
    if(qt_includes)
        message(FATAL_ERROR "${core_file} includes a Qt header; src/core must stay Qt-free")
    endif()
endforeach()
