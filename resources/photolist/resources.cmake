# The photo list's placeholder tiles (":/data/icon_loading.png",
# ":/data/icon_loading_error.png"), drawn by a small program at build time.

add_executable(zt_photolist_icons ${CMAKE_CURRENT_LIST_DIR}/photolisticons.cpp)
target_link_libraries(zt_photolist_icons PRIVATE Qt6::Gui)
zt_target_defaults(zt_photolist_icons)

set(photolist_dir ${CMAKE_CURRENT_BINARY_DIR}/photolist)
set(photolist_files
    ${photolist_dir}/data/icon_loading.png
    ${photolist_dir}/data/icon_loading_error.png)
add_custom_command(OUTPUT ${photolist_files}
    COMMAND zt_photolist_icons ${photolist_dir}/data
    DEPENDS zt_photolist_icons
    COMMENT "Drawing the photo list's placeholder tiles"
    VERBATIM)
qt_add_resources(zt_resources photolist_icons
    PREFIX "/"
    BASE ${photolist_dir}
    FILES ${photolist_files})
