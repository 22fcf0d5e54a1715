# The title strip's icons and the application mark at title-bar size
# (":/data/icon-24.png", 40 x 40, shown at 20 x 20).
# The menu button's resource name carries a blank before ".png".
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/art/mainwindow/data/icon-menu.png
    PROPERTIES QT_RESOURCE_ALIAS "data/icon-menu .png")
zt_svg_art(mainwindow_art
    FILES
        icon-menu.svg
        icon-minus.svg
        icon-maximize.svg
        icon-close.svg
        icon-24.svg)
