# The windows depend one way: the main window's folder (shell) opens and drives every other
# window folder; no other window folder includes a header of another window folder, and the
# platform layer (ui) and the table of forms (windows.h) include none. Windows reach each other
# through gui::Windows instead. Refuse to configure when an include crosses that line.
set(window_folders data digitiser plot print results shell)
set(window_include_pattern "^[ \t]*#[ \t]*include[ \t]*\"gui/(data|digitiser|plot|print|results|shell)/")

function(zalen_refuse_window_includes files own_folder)
    foreach(file IN LISTS files)
        file(STRINGS ${file} window_includes REGEX "${window_include_pattern}")
        foreach(line IN LISTS window_includes)
            string(REGEX MATCH "gui/([a-z]+)/" included "${line}")
            if(NOT CMAKE_MATCH_1 STREQUAL own_folder)
                message(FATAL_ERROR "${file} includes a header of src/gui/${CMAKE_MATCH_1} "
                        "(${line}); only src/gui/shell may include another window folder: "
                        "go through gui::Windows")
            endif()
        endforeach()
    endforeach()
endfunction()

foreach(folder IN LISTS window_folders ITEMS ui)
    if(folder STREQUAL "shell")
        continue()
    endif()
    file(GLOB_RECURSE folder_files CONFIGURE_DEPENDS
         ${CMAKE_SOURCE_DIR}/src/gui/${folder}/*.h ${CMAKE_SOURCE_DIR}/src/gui/${folder}/*.cpp)
    zalen_refuse_window_includes("${folder_files}" ${folder})
endforeach()
zalen_refuse_window_includes("${CMAKE_SOURCE_DIR}/src/gui/windows.h" none)
