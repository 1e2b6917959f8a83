# Brings data/po up to date: the template pelagor.pot from the desktop entry
# and the AppStream metadata, then each language's catalogue (LINGUAS) from
# the template. Run by the target translations-update:
#   cmake -DSOURCE_DIR=... -DAPP_ID=... -P update.cmake

find_program(XGETTEXT xgettext REQUIRED)
find_program(MSGMERGE msgmerge REQUIRED)
set(po ${SOURCE_DIR}/data/po)
set(pot ${po}/pelagor.pot)
# No file positions: a template that changes only when the texts do.
set(common --package-name=pelagor --no-location --sort-output --from-code=UTF-8)
execute_process(
    COMMAND ${XGETTEXT} ${common} --language=Desktop -o ${pot} ${SOURCE_DIR}/data/${APP_ID}.desktop
    COMMAND_ERROR_IS_FATAL ANY)
# The metadata's rules for what is translated come with appstream.
execute_process(
    COMMAND ${XGETTEXT} ${common} --join-existing --its=/usr/share/gettext/its/metainfo.its -o ${pot}
            ${SOURCE_DIR}/data/${APP_ID}.metainfo.xml.in
    COMMAND_ERROR_IS_FATAL ANY)
file(STRINGS ${po}/LINGUAS languages REGEX "^[^#]")
foreach(language ${languages})
    if(EXISTS ${po}/${language}.po)
        execute_process(
            COMMAND ${MSGMERGE} --quiet --update --backup=none --no-location --sort-output
                    ${po}/${language}.po ${pot}
            COMMAND_ERROR_IS_FATAL ANY)
    else()
        configure_file(${pot} ${po}/${language}.po COPYONLY)
    endif()
endforeach()
