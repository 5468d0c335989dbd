# Builds the migrated databases that the tests of one run copy: always afresh,
# so that a changed schema script is never hidden by an older pair.
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
execute_process(COMMAND ${SETUP} ${FOLDER} RESULT_VARIABLE result INPUT_FILE /dev/null)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "orvane-setup failed (${result})")
endif()
