# The installed game finds its assets from its own place, as bin/../share/halcyn, so any prefix will do.
install(TARGETS halcyn DESTINATION bin)
install(DIRECTORY assets/ ${PROJECT_BINARY_DIR}/generated/ DESTINATION share/halcyn
        PATTERN "*.stamp" EXCLUDE
        REGEX "/assets/audio/(scores|sounds)$" EXCLUDE)
install(FILES packaging/halcyn.svg DESTINATION share/icons/hicolor/scalable/apps)

# Written while installing, because only then is the prefix known.
install(CODE "configure_file(\"${PROJECT_SOURCE_DIR}/packaging/halcyn.desktop.in\"
                             \"${PROJECT_BINARY_DIR}/halcyn.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/halcyn.desktop DESTINATION share/applications)
