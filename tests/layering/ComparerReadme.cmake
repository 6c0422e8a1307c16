# Runs the README check on its example tree and compares what it prints with attendu.txt:
#   cmake -DEXEMPLE=<tree> -P ComparerReadme.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DRACINE=${EXEMPLE} -P ${CMAKE_CURRENT_LIST_DIR}/VerifierReadme.cmake
  OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs RESULT_VARIABLE code)
file(READ ${EXEMPLE}/attendu.txt attendu)
if(code EQUAL 0 OR NOT sortie STREQUAL attendu)
  message(FATAL_ERROR "exit ${code}, expected a failure\n--- printed:\n${sortie}${erreurs}--- expected:\n${attendu}")
endif()
