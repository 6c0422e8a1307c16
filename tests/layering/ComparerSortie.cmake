# Runs the layering check on the example tree and compares what it prints with attendu.txt:
#   cmake -DVERIFIER=<program> -DEXEMPLE=<tree> -DQT_UI="<dirs>" -P ComparerSortie.cmake
execute_process(COMMAND ${VERIFIER} ${EXEMPLE} controls ${QT_UI}
  OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs RESULT_VARIABLE code)
file(READ ${EXEMPLE}/attendu.txt attendu)
if(NOT code EQUAL 1 OR NOT sortie STREQUAL attendu)
  message(FATAL_ERROR "exit ${code}, expected 1\n--- printed:\n${sortie}${erreurs}--- expected:\n${attendu}")
endif()
