# Sources are gathered per folder so that a new file needs no edit here.
# A folder's data and logic go into vellumar_core; its ui/ sub-folder (windows) never does.

set(VELLUMAR_CORE_FOLDERS rules character xmldata chargen creatures generators campaign dungeons editors charsheet)

# ICU collates the names of the lists the user reads in the user's locale.
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc icu-i18n)

file(GLOB PLATFORM_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/*.cpp)
add_library(platform STATIC ${PLATFORM_SOURCES})
target_include_directories(platform PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(platform PUBLIC ${CMAKE_DL_LIBS} PkgConfig::ICU)

set(CORE_SOURCES)
foreach(folder IN LISTS VELLUMAR_CORE_FOLDERS)
  file(GLOB folder_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(APPEND CORE_SOURCES ${folder_sources})
endforeach()
add_library(vellumar_core STATIC ${CORE_SOURCES})
target_include_directories(vellumar_core PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(vellumar_core PUBLIC platform PkgConfig::LIBXML2 PkgConfig::LIBXSLT)

# The name generator component: a shared library the program never links. Its
# engine is a static library so that tests, benchmarks and fuzzers use it directly.
file(GLOB KESTRIX_ENGINE_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/kestrix/*.cpp)
list(FILTER KESTRIX_ENGINE_SOURCES EXCLUDE REGEX "/exports\\.cpp$")
add_library(kestrix_engine STATIC ${KESTRIX_ENGINE_SOURCES})
target_include_directories(kestrix_engine PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(kestrix_engine PUBLIC platform)
add_library(kestrix SHARED ${PROJECT_SOURCE_DIR}/kestrix/exports.cpp)
target_link_libraries(kestrix PRIVATE kestrix_engine)
set_target_properties(kestrix PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
# The component uses no part of the platform that needs ICU: it need not load it.
target_link_options(kestrix PRIVATE -Wl,--as-needed)
foreach(t platform vellumar_core kestrix_engine kestrix)
  vellumar_sanitize(${t} program)
endforeach()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GNU unique symbols would keep the component mapped after it is released.
  foreach(t platform kestrix_engine kestrix)
    target_compile_options(${t} PRIVATE -fno-gnu-unique)
  endforeach()
endif()

# The shell's services that need no window: start options, installation steps,
# help and web links. Built without Qt so that they are tested headless.
set(SHELL_SERVICES_SOURCES
  ${PROJECT_SOURCE_DIR}/shell/start_options.cpp
  ${PROJECT_SOURCE_DIR}/shell/installation.cpp
  ${PROJECT_SOURCE_DIR}/shell/seeded_files.cpp
  ${PROJECT_SOURCE_DIR}/shell/start_files.cpp
  ${PROJECT_SOURCE_DIR}/shell/earlier_program_files.cpp
  ${PROJECT_SOURCE_DIR}/shell/help_links.cpp)
add_library(shell_services STATIC ${SHELL_SERVICES_SOURCES})
target_include_directories(shell_services PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(shell_services PUBLIC vellumar_core)
vellumar_sanitize(shell_services program)

# Lists the earlier shipped forms of the seeded files (scripts/shipped-forms).
add_executable(shipped_forms EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/scripts/shipped_forms.cpp)
target_link_libraries(shipped_forms PRIVATE vellumar_core)
vellumar_sanitize(shipped_forms program)

# The window side: the window layer on Qt Widgets, the program's windows, and the
# program itself. Only these targets see Qt.
if(VELLUMAR_UI)
  find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport DBus Test)
  set(CMAKE_AUTOMOC ON)
  file(GLOB PLATFORM_QT_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/qt/*.cpp)
  add_library(platform_qt STATIC ${PLATFORM_QT_SOURCES})
  target_include_directories(platform_qt PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(platform_qt PUBLIC platform Qt6::Widgets Qt6::PrintSupport)

  set(UI_SOURCES)
  foreach(folder IN ITEMS shell controls charwindow resources)
    file(GLOB folder_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND UI_SOURCES ${folder_sources})
  endforeach()
  foreach(folder IN LISTS VELLUMAR_CORE_FOLDERS)
    file(GLOB folder_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/ui/*.cpp)
    list(APPEND UI_SOURCES ${folder_sources})
  endforeach()
  list(REMOVE_ITEM UI_SOURCES ${SHELL_SERVICES_SOURCES})
  add_library(vellumar_ui STATIC ${UI_SOURCES})
  target_include_directories(vellumar_ui PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(vellumar_ui PUBLIC platform_qt shell_services vellumar_core Qt6::DBus)
  target_compile_definitions(vellumar_ui PUBLIC
    VELLUMAR_VERSION="${PROJECT_VERSION}"
    VELLUMAR_INSTALLED_DATA="${PROJECT_SOURCE_DIR}/data")

  add_executable(vellumar ${PROJECT_SOURCE_DIR}/main.cpp)
  target_link_libraries(vellumar PRIVATE vellumar_ui)
  set_target_properties(vellumar PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  add_dependencies(vellumar kestrix)
  foreach(t platform_qt vellumar_ui vellumar)
    vellumar_sanitize(${t} program)
  endforeach()

  # Installed, the program keeps its component and its shipped data (the help
  # pages among them) in one folder, where it looks for them.
  include(GNUInstallDirs)
  set(VELLUMAR_INSTALL_FOLDER ${CMAKE_INSTALL_LIBDIR}/vellumar)
  install(TARGETS vellumar kestrix
    RUNTIME DESTINATION ${VELLUMAR_INSTALL_FOLDER} COMPONENT program
    LIBRARY DESTINATION ${VELLUMAR_INSTALL_FOLDER} COMPONENT program)
  # The Open Game License goes with the rules data it covers, and where the
  # system keeps the licences of what it installs.
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${VELLUMAR_INSTALL_FOLDER}/data COMPONENT data)
  install(FILES ${PROJECT_SOURCE_DIR}/data/OGL-1.0a.txt DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT data)
endif()

if(VELLUMAR_TESTS)
  enable_testing()

  # A test program runs its cases in a few processes (shards) rather than one
  # process per case: starting a sanitized process and loading its fixtures
  # costs more than most cases. A failing case is named in its shard's output.
  # Shards per program, for the programs whose cases are slow:
  set(VELLUMAR_TEST_SHARDS_test_shell 3)
  set(VELLUMAR_TEST_SHARDS_test_xmldata 2)
  set(VELLUMAR_TEST_SHARDS_test_character 2)
  set(VELLUMAR_TEST_SHARDS_test_chargen_ui 4)
  set(VELLUMAR_TEST_SHARDS_test_scenarios 4)
  # The whole-program scenarios mostly wait for the program, so their shards
  # run well side by side. Each ends within about three minutes on two busy
  # cores; one that hangs is stopped after this many seconds, and its output
  # shows which case it was in.
  set(VELLUMAR_TEST_TIMEOUT_test_scenarios 600)
  function(vellumar_add_test_shards target window_tests)
    set(shards 1)
    if(DEFINED VELLUMAR_TEST_SHARDS_${target})
      set(shards ${VELLUMAR_TEST_SHARDS_${target}})
    endif()
    # A program given a time limit names each case as it starts, not only the failed ones.
    set(brief --gtest_brief=1)
    if(DEFINED VELLUMAR_TEST_TIMEOUT_${target})
      set(brief)
    endif()
    math(EXPR last "${shards} - 1")
    foreach(index RANGE ${last})
      math(EXPR number "${index} + 1")
      set(test_name ${target})
      if(shards GREATER 1)
        set(test_name ${target}.${number}of${shards})
      endif()
      add_test(NAME ${test_name} COMMAND ${target} ${brief} WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
      set_tests_properties(${test_name} PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
      if(DEFINED VELLUMAR_TEST_TIMEOUT_${target})
        set_tests_properties(${test_name} PROPERTIES TIMEOUT ${VELLUMAR_TEST_TIMEOUT_${target}})
      endif()
      if(window_tests)
        set_property(TEST ${test_name} APPEND PROPERTY ENVIRONMENT
          "VELLUMAR_CONVERTED_PROGRAM=${PROJECT_BINARY_DIR}/converted-program")
        set_tests_properties(${test_name} PROPERTIES FIXTURES_REQUIRED converted_program)
      endif()
    endforeach()
  endfunction()
  find_package(GTest REQUIRED)
  file(GLOB SUPPORT_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/support/*.cpp)
  add_library(test_support STATIC ${SUPPORT_SOURCES})
  target_include_directories(test_support PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(test_support PUBLIC vellumar_core kestrix_engine GTest::gtest GTest::gmock)
  vellumar_sanitize(test_support test)
  target_compile_definitions(test_support PUBLIC
    VELLUMAR_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data"
    VELLUMAR_SOURCE_DATA="${PROJECT_SOURCE_DIR}/data"
    VELLUMAR_BINARY_DIR="${PROJECT_BINARY_DIR}")

  # The fixture that starts the program in a test's own folder, for the window tests.
  if(VELLUMAR_UI)
    file(GLOB SUPPORT_UI_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/support_ui/*.cpp)
    add_library(test_support_ui STATIC ${SUPPORT_UI_SOURCES})
    target_link_libraries(test_support_ui PUBLIC test_support vellumar_ui Qt6::Test)
    vellumar_sanitize(test_support_ui test)
    # One program folder converted per ctest run; the window tests copy it.
    add_executable(convert_program_folder ${PROJECT_SOURCE_DIR}/tests/support_ui/tools/convert_program_folder.cpp
      ${PROJECT_SOURCE_DIR}/tests/leak_suppressions.cpp)
    target_link_libraries(convert_program_folder PRIVATE test_support_ui)
    vellumar_sanitize(convert_program_folder test)
    add_dependencies(convert_program_folder kestrix)
    add_test(NAME converted_program_folder
      COMMAND convert_program_folder ${PROJECT_BINARY_DIR}/converted-program
      WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
    set_tests_properties(converted_program_folder PROPERTIES
      FIXTURES_SETUP converted_program ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()

  set(UI_TEST_FOLDERS shell platform_qt controls dungeons_ui campaign_ui charwindow editors_ui chargen_ui creatures_ui scenarios)
  file(GLOB test_folders LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/tests/*)
  foreach(dir IN LISTS test_folders)
    get_filename_component(name ${dir} NAME)
    if(NOT IS_DIRECTORY ${dir} OR name MATCHES "^support" OR name STREQUAL "data")
      continue()
    endif()
    file(GLOB test_sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(NOT test_sources)
      continue()
    endif()
    # Linked into each test program itself: the leak checker finds it by name.
    list(APPEND test_sources ${PROJECT_SOURCE_DIR}/tests/leak_suppressions.cpp)
    # Window tests link the window side; folders of windows are named in UI_TEST_FOLDERS.
    if(name IN_LIST UI_TEST_FOLDERS)
      if(NOT VELLUMAR_UI)
        continue()
      endif()
      add_executable(test_${name} ${test_sources})
      # The window layer's own tests need none of the program's windows.
      if(name STREQUAL "platform_qt")
        target_link_libraries(test_${name} PRIVATE test_support platform_qt GTest::gtest_main)
      else()
        target_link_libraries(test_${name} PRIVATE test_support_ui GTest::gtest_main)
        add_dependencies(test_${name} vellumar)
      endif()
    else()
      add_executable(test_${name} ${test_sources})
      target_link_libraries(test_${name} PRIVATE test_support GTest::gtest_main)
      if(name STREQUAL "shell_services")
        target_link_libraries(test_${name} PRIVATE shell_services)
      endif()
    endif()
    add_dependencies(test_${name} kestrix)
    vellumar_sanitize(test_${name} test)
    set(window_tests OFF)
    if(name IN_LIST UI_TEST_FOLDERS AND NOT name STREQUAL "platform_qt")
      set(window_tests ON)
    endif()
    vellumar_add_test_shards(test_${name} ${window_tests})
  endforeach()
endif()

if(VELLUMAR_BENCH)
  find_package(benchmark REQUIRED)
  file(GLOB bench_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/bench/*.cpp)
  # One main for every benchmark program: it runs the work left to the end of the run.
  add_library(bench_main STATIC ${PROJECT_SOURCE_DIR}/bench/support/bench_main.cpp)
  target_include_directories(bench_main PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(bench_main PUBLIC benchmark::benchmark)
  vellumar_sanitize(bench_main program)
  if(VELLUMAR_UI)
    # The floor of the process start-up benchmark: a bare Qt main window with a menu bar.
    add_executable(minimal_qt_window ${PROJECT_SOURCE_DIR}/bench/minimal_window/minimal_window.cpp
                                     ${PROJECT_SOURCE_DIR}/shell/exit_when_drawn.cpp)
    target_include_directories(minimal_qt_window PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(minimal_qt_window PRIVATE Qt6::Widgets)
  endif()
  foreach(src IN LISTS bench_sources)
    get_filename_component(name ${src} NAME_WE)
    # Benchmarks of windows (named after them) need the window side.
    if(name MATCHES "^(startup|map_view|process_startup)|_window_" AND NOT VELLUMAR_UI)
      continue()
    endif()
    add_executable(bench_${name} ${src})
    target_link_libraries(bench_${name} PRIVATE vellumar_core kestrix_engine bench_main)
    vellumar_sanitize(bench_${name} program)
    if(name MATCHES "^(startup|map_view)|_window_")
      target_link_libraries(bench_${name} PRIVATE vellumar_ui)
      add_dependencies(bench_${name} kestrix)
    endif()
    # List generation names its characters through the name generator beside it.
    if(name STREQUAL "list_generation_bench" OR name STREQUAL "main_config_save_bench")
      add_dependencies(bench_${name} kestrix)
    endif()
    target_compile_definitions(bench_${name} PRIVATE VELLUMAR_SOURCE_DATA="${PROJECT_SOURCE_DIR}/data")
    # The whole program is started as a process, against a minimal Qt window.
    if(name STREQUAL "process_startup_bench")
      add_dependencies(bench_${name} vellumar kestrix minimal_qt_window)
      target_compile_definitions(bench_${name} PRIVATE
        VELLUMAR_PROGRAM="$<TARGET_FILE:vellumar>"
        VELLUMAR_KESTRIX="$<TARGET_FILE:kestrix>"
        MINIMAL_QT_WINDOW="$<TARGET_FILE:minimal_qt_window>")
    endif()
    # The printed sheet is also measured on the Qt painter when the window layer is built.
    if(name MATCHES "^sheet" AND VELLUMAR_UI)
      target_link_libraries(bench_${name} PRIVATE platform_qt)
      target_compile_definitions(bench_${name} PRIVATE VELLUMAR_BENCH_QT=1)
    endif()
  endforeach()
endif()

if(VELLUMAR_FUZZ)
  file(GLOB fuzz_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/fuzz/*.cpp)
  foreach(src IN LISTS fuzz_sources)
    get_filename_component(name ${src} NAME_WE)
    add_executable(fuzz_${name} ${src})
    target_link_libraries(fuzz_${name} PRIVATE shell_services vellumar_core kestrix_engine)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  endforeach()
endif()
