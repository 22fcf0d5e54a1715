# Project-wide helpers: warnings, precompiled headers, tests and translations.

include_guard(GLOBAL)

set(ZT_QT_TRANSLATIONS_DIR "/usr/share/qt6/translations" CACHE PATH "Folder of Qt's own .qm catalogues")

# The sixteen interface languages: application-file suffix, then the locale the
# translator writes for (it decides plural rules in the .ts files).
set(ZT_LANGUAGES
    ae:ar cn:zh_CN da:da du:nl en:en fr:fr de:de gr:el
    it:it jp:ja no:nb pr:pt_PT ru:ru sp:es sw:sv tk:tr)

# Warnings and the shared compile settings of every target of ours.
function(zt_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    target_compile_definitions(${target} PRIVATE
        QT_NO_FOREACH)
endfunction()

# Precompiled headers. LEVEL: none, core, gui or widgets.
function(zt_precompile target level)
    set(core <QObject> <QString> <QStringList> <QList> <QHash> <QMap> <QVariant>
             <QDebug> <QFile> <QDir> <QFileInfo> <QTimer> <QPointer> <QSharedPointer>
             <QThread> <QMutex> <QLoggingCategory> <vector> <memory> <algorithm>)
    set(gui <QImage> <QPixmap> <QPainter> <QColor> <QIcon> <QFont>)
    set(widgets <QWidget> <QLabel> <QPushButton> <QBoxLayout> <QApplication>
                <QMessageBox> <QGraphicsScene> <QGraphicsItem>)
    if(level STREQUAL "core")
        target_precompile_headers(${target} PRIVATE ${core})
    elseif(level STREQUAL "gui")
        target_precompile_headers(${target} PRIVATE ${core} ${gui})
    elseif(level STREQUAL "widgets")
        target_precompile_headers(${target} PRIVATE ${core} ${gui} ${widgets})
    endif()
endfunction()

# zt_add_library(<name> LEVEL <none|core|gui|widgets> SOURCES ... [LIBS ...])
# One static library per source folder.
function(zt_add_library name)
    cmake_parse_arguments(ARG "" "LEVEL" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    zt_target_defaults(${name})
    if(ARG_LEVEL)
        zt_precompile(${name} ${ARG_LEVEL})
    endif()
endfunction()

# zt_add_test(<name> SOURCES ... [LIBS ...] [LABELS ...] [CORE] [TIMEOUT s])
# A Qt Test executable registered with CTest. The test-support main gives every
# process its own temporary HOME and XDG folders and the offscreen platform.
# TIMEOUT (default 120 s) is at least 30 times what the test takes on a quiet
# machine, so that a loaded one, which runs it many times slower, never ends
# it half-way; a test of more than 4 s says its own.
function(zt_add_test name)
    cmake_parse_arguments(ARG "CORE" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE zt_testsupport Qt6::Test ${ARG_LIBS})
    zt_target_defaults(${name})
    # Tests that may show texts try them with this build's trial program.
    foreach(lib zt_canvas zt_appliances zt_mosaic zt_panorama zt_factory zt_hostilecases)
        if(lib IN_LIST ARG_LIBS)
            target_link_libraries(${name} PRIVATE zt_builttexttrial)
            break()
        endif()
    endforeach()
    # Qt Test defines the test's build folder, so the tests of one folder share
    # one precompiled header: the first test there makes it.
    get_directory_property(pch_owner ZT_TEST_PCH_OWNER)
    if(pch_owner)
        target_precompile_headers(${name} REUSE_FROM ${pch_owner})
    else()
        target_precompile_headers(${name} PRIVATE
            <QtTest> <QSignalSpy> <QTemporaryDir> <QObject> <QString> <QImage>
            <QPainter> <QWidget> <QApplication>)
        set_directory_properties(PROPERTIES ZT_TEST_PCH_OWNER ${name})
    endif()
    add_test(NAME ${name} COMMAND ${name})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 120)
    endif()
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${ARG_TIMEOUT}
        LABELS "${ARG_LABELS}"
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# zt_translations(<target> CATALOGUE <language|update>)
# The texts of <target> are translated in <folder>/i18n/<target>_<locale>.ts, one
# file per language. The resources folder compiles every target's files of one
# catalogue into one .qm per language; the "i18n_<target>" test fails while a
# text in the sources lacks a finished translation in any language.
function(zt_translations target)
    cmake_parse_arguments(ARG "" "CATALOGUE" "" ${ARGN})
    if(NOT ARG_CATALOGUE)
        set(ARG_CATALOGUE language)
    endif()
    get_target_property(sources ${target} SOURCES)
    set(abs_sources "")
    foreach(src IN LISTS sources)
        if(src MATCHES "\\.(cpp|h|ui)$" AND NOT src MATCHES "^\\$<")
            cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE abs)
            list(APPEND abs_sources ${abs})
        endif()
    endforeach()

    set(ts_files "")
    foreach(pair IN LISTS ZT_LANGUAGES)
        string(REPLACE ":" ";" parts ${pair})
        list(GET parts 0 suffix)
        list(GET parts 1 locale)
        set(ts ${CMAKE_CURRENT_SOURCE_DIR}/i18n/${target}_${locale}.ts)
        list(APPEND ts_files ${ts})
        set_property(GLOBAL APPEND PROPERTY ZT_TS_${ARG_CATALOGUE}_${suffix} ${ts})
    endforeach()

    # Refresh the .ts files from the sources (run by hand after adding texts).
    add_custom_target(${target}_lupdate
        COMMAND Qt6::lupdate -silent -locations none -no-obsolete ${abs_sources} -ts ${ts_files}
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        COMMENT "Updating the translation sources of ${target}"
        VERBATIM)
    if(NOT TARGET update_translations)
        add_custom_target(update_translations)
    endif()
    add_dependencies(update_translations ${target}_lupdate)

    if(ZT_BUILD_TESTS)
        add_test(NAME i18n_${target}
            COMMAND ${CMAKE_COMMAND}
                -DLUPDATE=$<TARGET_FILE:Qt6::lupdate>
                "-DSOURCES=${abs_sources}"
                "-DTS_FILES=${ts_files}"
                -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/i18n-check
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckTranslations.cmake)
        set_tests_properties(i18n_${target} PROPERTIES LABELS i18n TIMEOUT 120)
    endif()
endfunction()

# zt_add_scaled_runs(<test> SCALES <ratio>... [TIMEOUT s])
# Runs an existing test again on a 1920 x 1080 screen at each device pixel
# ratio (a 1080p monitor at 150 %, 200 % ...), as "<test>_scale<ratio>" with
# the dot written as an underscore. The offscreen platform reads the screen
# from a small JSON file made here; Qt's own scaling (QT_SCALE_FACTOR) sets
# the ratio, so windows paint into backing stores of device pixels as on a
# real screen.
function(zt_add_scaled_runs name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SCALES" ${ARGN})
    # More device pixels take longer: a run may say its own time-out.
    if(ARG_TIMEOUT)
        set(timeout ${ARG_TIMEOUT})
    else()
        get_test_property(${name} TIMEOUT timeout)
    endif()
    if(NOT timeout)
        set(timeout 120)
    endif()
    set(screen ${PROJECT_BINARY_DIR}/offscreen-screens/1080p.json)
    file(CONFIGURE OUTPUT ${screen} CONTENT
        "{\"screens\": [{\"name\": \"1080p\", \"x\": 0, \"y\": 0, \"width\": 1920, \"height\": 1080, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n")
    foreach(scale IN LISTS ARG_SCALES)
        string(REPLACE "." "_" suffix ${scale})
        add_test(NAME ${name}_scale${suffix} COMMAND ${name})
        set_tests_properties(${name}_scale${suffix} PROPERTIES
            TIMEOUT ${timeout}
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${screen};QT_SCALE_FACTOR=${scale}")
    endforeach()
endfunction()
