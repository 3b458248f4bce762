# Installing and packaging: GNU folder layout, the data beside the binary's share folder, the
# desktop entry, icons, AppStream metainfo and the man page. Also links the build tree's data
# folder (build/data) so the uninstalled binary finds its data the same way the installed one does.
set(HM_APP_ID "example.hollowmere.Hollowmere")
set(HM_DATA_DEST "${CMAKE_INSTALL_DATADIR}/hollowmere")
set(HM_PACKAGING_DIR "${CMAKE_SOURCE_DIR}/packaging")
set(HM_PACKAGING_OUT "${CMAKE_BINARY_DIR}/packaging")

# build/data mirrors the installed share/hollowmere: the sources' assets plus generated/.
file(GLOB hm_asset_entries CONFIGURE_DEPENDS RELATIVE ${HOLLOWMERE_ASSETS_DIR} ${HOLLOWMERE_ASSETS_DIR}/*)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/data ${HOLLOWMERE_GENERATED_DIR})
foreach(entry ${hm_asset_entries})
    file(CREATE_LINK ${HOLLOWMERE_ASSETS_DIR}/${entry} ${CMAKE_BINARY_DIR}/data/${entry} SYMBOLIC)
endforeach()
file(CREATE_LINK ${HOLLOWMERE_GENERATED_DIR} ${CMAKE_BINARY_DIR}/data/generated SYMBOLIC)

install(TARGETS hollowmere RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Sound recipes are build input; the game plays the synthesised files.
install(DIRECTORY ${HOLLOWMERE_ASSETS_DIR}/ DESTINATION ${HM_DATA_DEST}
        REGEX "/sounds/.*\\.json$" EXCLUDE)
install(DIRECTORY ${HOLLOWMERE_GENERATED_DIR}/sounds ${HOLLOWMERE_GENERATED_DIR}/scenes
        DESTINATION ${HM_DATA_DEST}/generated
        PATTERN "*.plan.json" EXCLUDE)

configure_file(${HM_PACKAGING_DIR}/hollowmere.desktop.in ${HM_PACKAGING_OUT}/${HM_APP_ID}.desktop @ONLY)
configure_file(${HM_PACKAGING_DIR}/hollowmere.metainfo.xml.in ${HM_PACKAGING_OUT}/${HM_APP_ID}.metainfo.xml @ONLY)
install(FILES ${HM_PACKAGING_OUT}/${HM_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${HM_PACKAGING_OUT}/${HM_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon is a texture recipe, painted by texgen at each size the desktop asks for.
set(hm_icons)
foreach(size 64 128 256)
    set(png ${HM_PACKAGING_OUT}/icons/${size}/icon.png)
    add_custom_command(OUTPUT ${png}
        COMMAND texgen --size ${size} ${HM_PACKAGING_DIR}/icon.json ${HM_PACKAGING_OUT}/icons/${size}
        DEPENDS texgen ${HM_PACKAGING_DIR}/icon.json
        COMMENT "Painting the ${size} px icon"
        VERBATIM)
    list(APPEND hm_icons ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${HM_APP_ID}.png)
endforeach()
add_custom_target(hm_icons ALL DEPENDS ${hm_icons})

# The man page is written from --help and --version, so it cannot drift from the binary.
find_program(HELP2MAN_PROGRAM help2man REQUIRED)
set(hm_man ${HM_PACKAGING_OUT}/hollowmere.6)
add_custom_command(OUTPUT ${hm_man}
    COMMAND ${HELP2MAN_PROGRAM} --no-info --section 6 --name "first-person horror escape game"
            --output ${hm_man} $<TARGET_FILE:hollowmere>
    DEPENDS hollowmere
    COMMENT "Writing the man page"
    VERBATIM)
add_custom_target(hm_man ALL DEPENDS ${hm_man})
install(FILES ${hm_man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
