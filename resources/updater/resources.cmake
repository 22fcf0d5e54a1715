# The updater's icon ":/icons/update.png", rendered from update.svg at twice
# its 96-pixel display size.
find_package(Qt6 REQUIRED COMPONENTS Svg)

add_executable(zt_update_svgtopng ${CMAKE_CURRENT_LIST_DIR}/svgtopng.cpp)
target_link_libraries(zt_update_svgtopng PRIVATE Qt6::Gui Qt6::Svg)
zt_target_defaults(zt_update_svgtopng)

set(update_icon ${CMAKE_CURRENT_BINARY_DIR}/generated-updater/icons/update.png)
add_custom_command(OUTPUT ${update_icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated-updater/icons
    COMMAND zt_update_svgtopng ${CMAKE_CURRENT_LIST_DIR}/update.svg ${update_icon} 192
    DEPENDS zt_update_svgtopng ${CMAKE_CURRENT_LIST_DIR}/update.svg
    VERBATIM)
qt_add_resources(zt_resources updater_icons
    PREFIX "/"
    BASE ${CMAKE_CURRENT_BINARY_DIR}/generated-updater
    FILES ${update_icon})
