# Build speed, given to every library and test program made by the functions below, so a new
# folder gets it without a line of its own:
#  - precompiled headers (cmake/pch/): the standard headers for all, Qt Widgets for the targets
#    that link it, GoogleTest for the test programs; included by relative name, so that
#    ccache finds the same precompiled header from any checkout;
#  - unity builds: the sources of a folder compiled in batches of VELCOR_UNITY_BATCH, for the
#    folders of VELCOR_UNITY_DOSSIERS (see docs/ARCHITECTURE.md for the names a batch shares).
# -DVELCOR_PCH=OFF / -DVELCOR_UNITY=OFF turn them off.
option(VELCOR_PCH "Precompile the standard, Qt Widgets and GoogleTest headers" ON)
option(VELCOR_UNITY "Compile the sources of the folders of VELCOR_UNITY_DOSSIERS in batches (unity build)" ON)
# The folders whose sources keep their file-local names distinct, so that they build in
# batches. A folder joins when its sources do; the others are compiled one source at a time.
set(VELCOR_UNITY_DOSSIERS
  platform/core platform/ui foundation kernel network data courses placement controls shell app tools
  tests/platform/core tests/platform/ui tests/foundation tests/kernel tests/network tests/session tests/data
  tests/courses tests/placement tests/controls tests/shell tests/peer tests/support bench fuzz
  screens/admin screens/courses screens/establishment screens/curricula screens/placement publication
  tests/screens/admin tests/screens/courses tests/screens/common tests/screens/establishment
  tests/screens/placement tests/publication
  exchange tests/exchange commands tests/commands
  columns tests/columns grid tests/grid accounting tests/accounting screens/services tests/screens/services)
set(VELCOR_UNITY_BATCH 16 CACHE STRING "Sources per batch of a unity build")
# A batch is one translation unit: a name in an anonymous namespace, a static function or a
# file-scope `using namespace` is seen by the sources after it in the batch. Sources whose
# names clash with a neighbour's are compiled on their own until the names are made unique
# (paths from the checkout's root).
set(VELCOR_HORS_UNITY
  kernel/HooksTraduction.cpp            # Registre, against foundation/Registre.h
  platform/core/MagasinReglages.cpp     # Section, against InfosDebugElf.cpp
  tests/foundation/DomaineTest.cpp      # kRentree
  tests/kernel/ProprietePublieeTest.cpp # Octets
  tests/controls/AffichagesDomainesTest.cpp # the data tables' global names (MulDiv, EcrireChaineCourte)
  tests/screens/common/ServicesElevesTest.cpp # CodeUtilisateurConnecte, against the module fixture
)

# Every library and imported target that `target` links, directly or through another.
function(_velcor_liens_transitifs out)
  set(vus)
  set(a_voir ${ARGN})
  while(a_voir)
    list(POP_FRONT a_voir lib)
    if(lib IN_LIST vus)
      continue()
    endif()
    list(APPEND vus ${lib})
    if(TARGET ${lib})
      get_target_property(importe ${lib} IMPORTED)
      if(NOT importe)
        get_target_property(liens ${lib} LINK_LIBRARIES)
        if(liens)
          list(APPEND a_voir ${liens})
        endif()
      endif()
    endif()
  endwhile()
  set(${out} ${vus} PARENT_SCOPE)
endfunction()

function(_velcor_pch_reglages target)
  # The headers are named from the checkout's root, which a plain program may not include.
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  # ccache caches a unit built on a precompiled header only from its preprocessed form
  # marked with the header it uses.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
  # A header made with other settings is passed over in silence, and the unit parses every
  # header again: say so.
  target_compile_options(${target} PRIVATE -Winvalid-pch)
endfunction()

# velcor_accelerer(<target>): the speed settings above, for one library or program.
function(velcor_accelerer target)
  get_target_property(liens ${target} LINK_LIBRARIES)
  if(NOT liens)
    set(liens)
  endif()
  _velcor_liens_transitifs(liens ${liens})
  get_target_property(dossier_cible ${target} SOURCE_DIR)
  file(RELATIVE_PATH dossier_cible ${PROJECT_SOURCE_DIR} ${dossier_cible})
  if(VELCOR_UNITY AND dossier_cible IN_LIST VELCOR_UNITY_DOSSIERS)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VELCOR_UNITY_BATCH})
    # In a batch each source is an included file, so a test fixture in an anonymous namespace
    # draws a linkage warning it does not draw alone; the batch is still one translation unit.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    get_target_property(sources ${target} SOURCES)
    get_target_property(dossier ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      get_filename_component(source ${source} ABSOLUTE BASE_DIR ${dossier})
      file(RELATIVE_PATH chemin ${PROJECT_SOURCE_DIR} ${source})
      if(chemin IN_LIST VELCOR_HORS_UNITY)
        set_source_files_properties(${source} DIRECTORY ${dossier} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endif()
  if(VELCOR_PCH)
    # One precompiled header per set of headers and compile settings, made once by a small
    # target of its own and reused by every library and program with the same set: each
    # target making its own copy cost some fifteen seconds of compiling per target.
    set(entetes [["cmake/pch/Standard.h"]])
    set(cle standard)
    set(bibliotheques)
    # Qt's targets compile position-independent code, a setting the header must share.
    set(qt ${liens})
    list(FILTER qt INCLUDE REGEX "^Qt6::")
    if(qt)
      string(APPEND cle _qt)
      list(APPEND bibliotheques Qt6::Core)
    endif()
    if(Qt6::Widgets IN_LIST liens)
      list(APPEND entetes [["cmake/pch/QtUi.h"]])
      string(APPEND cle _ui)
      list(APPEND bibliotheques Qt6::Widgets)
    endif()
    if(GTest::gtest IN_LIST liens)
      list(APPEND entetes [["cmake/pch/Tests.h"]])
      string(APPEND cle _tests)
      list(APPEND bibliotheques GTest::gtest)
    endif()
    # A shared library's code is position-independent and a plain program's is not: a header
    # made for one is refused by the other.
    get_target_property(genre ${target} TYPE)
    if(genre STREQUAL "SHARED_LIBRARY")
      string(APPEND cle _pic)
    endif()
    set(modele velcor_pch_${cle})
    if(NOT TARGET ${modele})
      add_library(${modele} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch/Vide.cpp)
      if(genre STREQUAL "SHARED_LIBRARY")
        set_target_properties(${modele} PROPERTIES POSITION_INDEPENDENT_CODE ON)
      endif()
      target_link_libraries(${modele} PRIVATE ${bibliotheques})
      target_precompile_headers(${modele} PRIVATE ${entetes})
      _velcor_pch_reglages(${modele})
    endif()
    target_precompile_headers(${target} REUSE_FROM ${modele})
    _velcor_pch_reglages(${target})
  endif()
endfunction()

# velcor_accelerer_dossier(<folder>): velcor_accelerer for every library and program the
# folder (and the folders it adds) defines, however it defines them. The root CMakeLists.txt
# calls it after adding each folder, so a new folder needs nothing of its own.
function(velcor_accelerer_dossier dossier)
  get_property(cibles DIRECTORY ${dossier} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(cible IN LISTS cibles)
    get_target_property(genre ${cible} TYPE)
    if(genre MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      velcor_accelerer(${cible})
    endif()
  endforeach()
  get_property(sous_dossiers DIRECTORY ${dossier} PROPERTY SUBDIRECTORIES)
  foreach(sous_dossier IN LISTS sous_dossiers)
    velcor_accelerer_dossier(${sous_dossier})
  endforeach()
endfunction()

# velcor_library(<target> [DEPS <libs>...])
#   One static library of the sources of the current folder (*.cpp, non-recursive).
#   Include paths are rooted at the checkout, so code includes "foundation/Xi.h".
function(velcor_library target)
  # FILTRE: a GoogleTest filter for the tests ctest runs from this program (tests that need a run
  # of their own, on another screen for instance, are left to their own add_test).
  cmake_parse_arguments(ARG "" "FILTRE" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${target} ${VELCOR_GENRE_BIBLIOTHEQUE} ${sources} ${headers})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# velcor_test(<target> [DEPS <libs>...] [FILTRE <filter>] [ISOLES <patterns>...])
#   One GoogleTest executable of the sources of the current test folder, registered twice:
#   - whole, as the ctest test <target> (label "entier"): one process runs every test of the
#     program in order, as `scripts/test` does by default. Starting a sanitized process and its
#     leak check cost more than most tests, so the default run starts one per program;
#   - one ctest test per GoogleTest test (label "un_par_un"), each in a process of its own, for
#     selections: `scripts/test -R Suite.Name` runs only those, on their own.
#   FILTRE: a GoogleTest filter for the tests of this program (tests that need a run of their own,
#   on another screen for instance, are left to their own add_test).
#   ISOLES: GoogleTest patterns of tests that must not share their process with the others (what
#   they leave behind cannot be undone): the whole run leaves them out and runs each pattern in a
#   process of its own.
function(velcor_test target)
  cmake_parse_arguments(ARG "" "FILTRE" "DEPS;ISOLES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${target} PRIVATE
    VELCOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}" VELCOR_BINARY_DIR="${PROJECT_BINARY_DIR}")
  if(ARG_FILTRE)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 TEST_FILTER ${ARG_FILTRE}
                         PROPERTIES TIMEOUT 300 LABELS un_par_un)
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 LABELS un_par_un)
  endif()
  # The whole run: the program's filter, less the isolated tests.
  set(positif "*")
  set(negatifs ${ARG_ISOLES})
  if(ARG_FILTRE)
    string(FIND "${ARG_FILTRE}" "-" tiret)
    if(tiret EQUAL 0)
      string(SUBSTRING "${ARG_FILTRE}" 1 -1 reste)
      list(APPEND negatifs ${reste})
    elseif(tiret GREATER 0)
      string(SUBSTRING "${ARG_FILTRE}" 0 ${tiret} positif)
      math(EXPR apres "${tiret} + 1")
      string(SUBSTRING "${ARG_FILTRE}" ${apres} -1 reste)
      list(APPEND negatifs ${reste})
    else()
      set(positif "${ARG_FILTRE}")
    endif()
  endif()
  set(filtre "${positif}")
  if(negatifs)
    list(JOIN negatifs ":" n)
    string(APPEND filtre "-${n}")
  endif()
  # ctest starts the longest programs first when it knows their cost; a fresh build does not, so
  # the number of tests in the sources stands for it.
  set(nombre 0)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} lignes REGEX "^(TEST|TEST_F|TEST_P|TYPED_TEST)\\(")
    list(LENGTH lignes n)
    math(EXPR nombre "${nombre} + ${n}")
  endforeach()
  add_test(NAME ${target} COMMAND ${target} --gtest_brief=1 "--gtest_filter=${filtre}")
  set_tests_properties(${target} PROPERTIES LABELS entier TIMEOUT 3000 COST ${nombre})
  foreach(isole IN LISTS ARG_ISOLES)
    add_test(NAME ${target}:${isole} COMMAND ${target} --gtest_brief=1 "--gtest_filter=${isole}")
    set_tests_properties(${target}:${isole} PROPERTIES LABELS entier TIMEOUT 300)
  endforeach()
endfunction()
