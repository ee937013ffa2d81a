# `cmake --install` lays the game out as the build folder is, so it runs from any prefix.

install(TARGETS clamber DESTINATION bin)
install(DIRECTORY assets DESTINATION share/clamber)

file(REAL_PATH ${CLAMBER_TEXT_FONT} text_font)
file(REAL_PATH ${CLAMBER_ICON_FONT} icon_font)
install(FILES ${text_font} DESTINATION share/clamber/fonts RENAME text.ttf)
install(FILES ${icon_font} DESTINATION share/clamber/fonts RENAME icons.ttf)

install(FILES packaging/clamber.desktop DESTINATION share/applications)
install(FILES assets/icon.png DESTINATION share/pixmaps RENAME clamber.png)
