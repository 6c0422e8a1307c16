# Runs each replay program given in REJEUX ("program|prefix|corpus" entries) twice:
# - with TMPDIR set to a fresh folder of its own: it must succeed and leave that folder empty
#   (its own folder "<prefix>-*" removed with its files at exit);
# - with TMPDIR naming a folder that does not exist: it must fail, which shows that it takes its
#   folder from TMPDIR and from no fixed place.
foreach(entree IN LISTS REJEUX)
  string(REPLACE "|" ";" parties "${entree}")
  list(GET parties 0 programme)
  list(GET parties 1 prefixe)
  list(GET parties 2 corpus)
  set(dossier "${DOSSIER}/${prefixe}")
  file(REMOVE_RECURSE "${dossier}")
  file(MAKE_DIRECTORY "${dossier}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "TMPDIR=${dossier}" "${programme}" "${corpus}"
                  RESULT_VARIABLE resultat OUTPUT_QUIET ERROR_VARIABLE erreurs)
  if(NOT resultat EQUAL 0)
    message(FATAL_ERROR "${programme} failed (${resultat}):\n${erreurs}")
  endif()
  file(GLOB restes "${dossier}/*")
  if(restes)
    message(FATAL_ERROR "${programme} left behind under TMPDIR=${dossier}: ${restes}")
  endif()
  file(REMOVE_RECURSE "${dossier}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env "TMPDIR=${dossier}/absent" "${programme}" "${corpus}"
                  RESULT_VARIABLE resultat OUTPUT_QUIET ERROR_QUIET)
  if(resultat EQUAL 0)
    message(FATAL_ERROR "${programme} ran with TMPDIR=${dossier}/absent, a folder that does not exist")
  endif()
  if(EXISTS "${dossier}")
    message(FATAL_ERROR "${programme} made ${dossier} although TMPDIR named a folder inside it")
  endif()
endforeach()
