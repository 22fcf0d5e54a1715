# The mosaic's mask templates and their menu icons, drawn by maskart.cpp.
add_executable(zt_maskart ${CMAKE_CURRENT_LIST_DIR}/maskart.cpp)
target_link_libraries(zt_maskart PRIVATE Qt6::Gui)
zt_target_defaults(zt_maskart)

set(mask_root ${CMAKE_CURRENT_BINARY_DIR}/generated-masks)
set(mask_files "")
foreach(n RANGE 1 8)
    list(APPEND mask_files ${mask_root}/mask/mask_${n}.png ${mask_root}/mask/mask_${n}_small.png)
endforeach()
add_custom_command(OUTPUT ${mask_files}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:zt_maskart> ${mask_root}/mask
    DEPENDS zt_maskart
    COMMENT "Drawing the mask templates"
    VERBATIM)
qt_add_resources(zt_resources masks
    PREFIX "/"
    BASE ${mask_root}
    FILES ${mask_files})
