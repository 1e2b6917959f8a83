# cmake -DIN=file -DOUT=file.gz [-DSCDOC=scdoc -DEPOCH=seconds] -P render.cmake
#
# Compresses one document the way Debian wants man pages and changelogs
# (gzip -9n: no name or time stamp inside). With SCDOC, IN is a man page in
# scdoc, turned into roff first.

string(REGEX REPLACE "\\.gz$" "" plain ${OUT})
if(SCDOC)
    set(ENV{SOURCE_DATE_EPOCH} ${EPOCH})
    execute_process(COMMAND ${SCDOC} INPUT_FILE ${IN} OUTPUT_VARIABLE text RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "scdoc failed on ${IN}")
    endif()
    # .TH turns hyphenation back on; without it a long path such as the
    # settings file's would be broken at a hyphen that is not in the name.
    string(REGEX REPLACE "\n(\\.TH [^\n]*)\n" "\n\\1\n.nh\n" text "${text}")
else()
    file(READ ${IN} text)
endif()
file(WRITE ${plain} "${text}")
execute_process(COMMAND gzip -9nf ${plain} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${plain}")
endif()
