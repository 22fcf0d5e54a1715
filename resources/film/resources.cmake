# Film data: the film-look lookup tables and grain responses, computed by a
# small generator program from the descriptions in its source. The same
# program writes the built-in look into the adjust library (adjust/CMakeLists.txt).
add_executable(zt_filmdatagen ${CMAKE_CURRENT_LIST_DIR}/filmdatagen.cpp)
zt_target_defaults(zt_filmdatagen)

set(film_dir ${CMAKE_CURRENT_BINARY_DIR}/film-generated)
set(film_data ${film_dir}/film/data/filmdata/film.data)
add_custom_command(OUTPUT ${film_data}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${film_dir}/film/data/filmdata
    COMMAND zt_filmdatagen data ${film_data}
    DEPENDS zt_filmdatagen
    COMMENT "Generating the film data"
    VERBATIM)
qt_add_resources(zt_resources film
    PREFIX "/"
    BASE ${film_dir}
    FILES ${film_data})
