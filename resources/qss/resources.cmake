# The dark style sheet ":/qss/psblack.css" and its images under
# ":/qss/psblack/", drawn by qssart.cpp.
add_executable(zt_qssart ${CMAKE_CURRENT_LIST_DIR}/qssart.cpp)
target_link_libraries(zt_qssart PRIVATE Qt6::Gui)
zt_target_defaults(zt_qssart)

set(qss_root ${CMAKE_CURRENT_BINARY_DIR}/generated-qss)
set(qss_images "")
foreach(name
        checkbox_unchecked checkbox_checked checkbox_parcial
        checkbox_unchecked_disable checkbox_checked_disable checkbox_parcial_disable
        radiobutton_unchecked radiobutton_checked radiobutton_unchecked_disable radiobutton_checked_disable
        add_top add_bottom add_top_grey add_bottom_grey branch_open branch_close
        calendar_prevmonth calendar_nextmonth)
    list(APPEND qss_images ${qss_root}/qss/psblack/${name}.png ${qss_root}/qss/psblack/${name}@2x.png)
endforeach()
add_custom_command(OUTPUT ${qss_images}
    COMMAND $<TARGET_FILE:zt_qssart> ${qss_root}/qss/psblack
    DEPENDS zt_qssart
    COMMENT "Drawing the style sheet's images"
    VERBATIM)
configure_file(${CMAKE_CURRENT_LIST_DIR}/psblack.css ${qss_root}/qss/psblack.css COPYONLY)
qt_add_resources(zt_resources stylesheet
    PREFIX "/"
    BASE ${qss_root}
    FILES ${qss_root}/qss/psblack.css ${qss_images})
