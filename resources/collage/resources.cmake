# The collage mode's own icons: opening and saving a project, adding and
# clearing the background picture, the canvas-size menu button.
zt_svg_art(collage_art
    FILES
        action-open.svg
        save-project.svg
        add-new.svg
        remove-new.svg
        actual-size.svg)
