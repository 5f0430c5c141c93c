# The tests: one GoogleTest program per folder of tests/, the hosts in C the
# tests build and run, and the checks of the source tree's layers. Included by
# the top CMakeLists.txt when BUILD_TESTING is on.
enable_testing()
include(GoogleTest)
find_package(GTest REQUIRED)
# One test program per folder of tests/ (tests/support holds what they share: headers and the main).
file(GLOB KM32_TEST_DIRS LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/*)
foreach(dir ${KM32_TEST_DIRS})
  get_filename_component(name ${dir} NAME)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(IS_DIRECTORY ${dir} AND sources AND NOT name STREQUAL "support")
    # Every test program has the same main: GoogleTest's, with the random
    # generator seeded to a fixed value before each test.
    add_executable(test_${name} ${sources} ${CMAKE_SOURCE_DIR}/tests/support/principal_tests.cpp)
    target_link_libraries(test_${name} PRIVATE km32_core GTest::gtest GTest::gmock)
    target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
    target_compile_definitions(test_${name} PRIVATE KM32_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures"
                                                    KM32_EXAMPLES="${CMAKE_SOURCE_DIR}/examples"
                                                    KM32_CLI="$<TARGET_FILE:km32_cli>"
                                                    KM32_BIBLIOTHEQUE="$<TARGET_FILE:km32>"
                                                    KM32_CARTE="${CMAKE_SOURCE_DIR}/src/host/km32.map"
                                                    KM32_ENTETE="${CMAKE_SOURCE_DIR}/include/km32.h")
    add_dependencies(test_${name} km32_cli km32)
    if(name STREQUAL "gui")
      # The tests of the real windows run km32 show on an X server of their
      # own (Xvfb); they skip themselves without the backend or the tools.
      target_compile_definitions(test_${name} PRIVATE KM32_CAPTURES="${CMAKE_BINARY_DIR}/captures"
                                                      KM32_AIDE="${CMAKE_SOURCE_DIR}/data/aide")
      # The help files of km32 show are read by its own reader.
      target_sources(test_${name} PRIVATE apps/km32/aide_show.cpp apps/km32/textes_show.cpp
                                          apps/km32/textes_cli.cpp apps/km32/encodage.cpp)
      target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/apps/km32)
      if(KM32_GTK)
        target_compile_definitions(test_${name} PRIVATE KM32_AVEC_AFFICHAGE=1)
      endif()
      # The printed PDF files' pages are read back through zlib.
      find_package(ZLIB QUIET)
      if(ZLIB_FOUND)
        target_link_libraries(test_${name} PRIVATE ZLIB::ZLIB)
        target_compile_definitions(test_${name} PRIVATE KM32_AVEC_ZLIB=1)
      endif()
      # The cursor shown is read through the X server's XFixes extension.
      pkg_check_modules(XFIXES QUIET IMPORTED_TARGET xfixes x11)
      if(XFIXES_FOUND)
        target_link_libraries(test_${name} PRIVATE PkgConfig::XFIXES)
        target_compile_definitions(test_${name} PRIVATE KM32_AVEC_XFIXES=1)
      endif()
      # Each runs an X server, km32 show and xdotool: counted as three jobs,
      # so a loaded machine does not starve their waits.
      gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
                           PROPERTIES LABELS gui TIMEOUT 180 PROCESSORS 3)
    else()
      gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    endif()
  endif()
endforeach()

# A host in C without a display, built against km32.h, whose own loop keeps
# the library's deferred work going; it moves the library's virtual clock
# itself (the one test file of tests/support it links), so it links the
# static build.
add_executable(hote_c_sans_affichage tests/hote_c/hote_sans_affichage.c tests/support/horloge_hote_c.cpp)
set_target_properties(hote_c_sans_affichage PROPERTIES C_STANDARD 11 C_STANDARD_REQUIRED ON LINKER_LANGUAGE CXX)
target_link_libraries(hote_c_sans_affichage PRIVATE km32_core)
add_test(NAME HostWithoutDisplay.ItsOwnLoopRunsDeferredLinesSharedValuesAndTimers COMMAND hote_c_sans_affichage)
set_tests_properties(HostWithoutDisplay.ItsOwnLoopRunsDeferredLinesSharedValuesAndTimers
                     PROPERTIES ENVIRONMENT "DISPLAY=;WAYLAND_DISPLAY=")

# A host built from the installed files alone (pkg-config and the CMake
# package), run against the installed library.
add_test(NAME InstalledLibrary.AHostBuildsFromTheInstalledFilesAlone
         COMMAND ${CMAKE_SOURCE_DIR}/tests/installation/hote_installe.sh ${CMAKE_BINARY_DIR}
                 ${CMAKE_SOURCE_DIR}/tests/installation)

# The first host run from a folder of its own.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/essai_premier_hote)
add_test(NAME FirstHost.BuildsReadsRendersAndEnds COMMAND premier_hote
         WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/essai_premier_hote)
set_tests_properties(FirstHost.BuildsReadsRendersAndEnds PROPERTIES
                     PASS_REGULAR_EXPRESSION "^d = 5\npicture: premier_hote.png\n$"
                     ENVIRONMENT "DISPLAY=;WAYLAND_DISPLAY=")

# The library built alone, as a newcomer without GoogleTest builds it: a
# scratch tree configured with the tests off (GoogleTest made unfindable) gets
# no test program and builds the first host, which runs. Once, in the
# optimised tree: the sanitized tree would only build it again.
if(NOT KM32_SANITIZE)
  add_test(NAME LibraryAlone.BuildsWithoutTheTestsAndServesTheFirstHost
           COMMAND ${CMAKE_SOURCE_DIR}/tests/installation/bibliotheque_seule.sh ${CMAKE_SOURCE_DIR})
  # It compiles the library again, the longest test of the tree: a high cost
  # makes ctest start it first rather than last when it has no timings yet
  # (a clean clone), so that the other tests run while it builds.
  set_tests_properties(LibraryAlone.BuildsWithoutTheTestsAndServesTheFirstHost PROPERTIES
                       TIMEOUT 1800 PROCESSORS 2 COST 10000 ENVIRONMENT "DISPLAY=;WAYLAND_DISPLAY=")
endif()

# Each folder of src/ includes only the folders its layer may use (see
# docs/architecture.md); the small trees of tests/couches show that the check
# refuses what it must.
add_test(NAME Layers.TheSourceTreeKeepsItsLayers
         COMMAND ${CMAKE_COMMAND} -DRACINE=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/verifie_couches.cmake)
add_test(NAME Layers.AllowedCallsUpAndIncludesDownPass
         COMMAND ${CMAKE_COMMAND} -DRACINE=${CMAKE_SOURCE_DIR}/tests/couches/appel_liste -P
                 ${CMAKE_SOURCE_DIR}/cmake/verifie_couches.cmake)
# Each refused tree with the message that names its fault.
set(KM32_COUCHES_REFUSEES
    "modele_vers_texte|src/model/lecture.h includes text/ligne_figure.h: model may not use text"
    "appel_non_liste|src/drawing/souris.cpp includes host/fenetres/dialogue/fenetre_dialogue.h: drawing may not use host"
    "hors_couche|src/outils/outil.cpp: the folder outils is not one of the layers")
foreach(cas ${KM32_COUCHES_REFUSEES})
  string(REPLACE "|" ";" cas "${cas}")
  list(GET cas 0 arbre)
  list(GET cas 1 faute)
  add_test(NAME Layers.TheCheckRefuses_${arbre}
           COMMAND ${CMAKE_COMMAND} -DRACINE=${CMAKE_SOURCE_DIR}/tests/couches/${arbre} -P
                   ${CMAKE_SOURCE_DIR}/cmake/verifie_couches.cmake)
  set_tests_properties(Layers.TheCheckRefuses_${arbre} PROPERTIES PASS_REGULAR_EXPRESSION "${faute}")
endforeach()
