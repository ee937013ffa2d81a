# The game finds its assets and fonts in ../share/clamber, seen from its executable. The build
# folder gets links of the same shape, so a built game and an installed one take the same path.

find_file(CLAMBER_TEXT_FONT Quicksand-Bold.ttf
          PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
find_file(CLAMBER_ICON_FONT MaterialIcons-Regular.ttf
          PATHS /usr/share/fonts/truetype/material-design-icons-iconfont REQUIRED)

set(resources ${PROJECT_BINARY_DIR}/share/clamber)
file(MAKE_DIRECTORY ${resources}/fonts)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${resources}/assets SYMBOLIC)
file(CREATE_LINK ${CLAMBER_TEXT_FONT} ${resources}/fonts/text.ttf SYMBOLIC)
file(CREATE_LINK ${CLAMBER_ICON_FONT} ${resources}/fonts/icons.ttf SYMBOLIC)
