# Shared build helpers: every folder of src/ is one static library made of the
# sources it holds, so a new file needs no edit of any CMake list.

function(kvxl_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# ccache caches a compile that reads a precompiled header only when told to
# take the header's macros and time stamps as they are.
function(kvxl_pch_in_cache target)
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    set_property(TARGET ${target} PROPERTY CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${CMAKE_CXX_COMPILER_LAUNCHER})
  endif()
endfunction()

# The product's libraries compile from one of two precompiled headers, each
# made once: Qt Core's, and for the folders that link the widgets Qt Widgets'
# beside it. A folder without widgets thus still cannot use a widget class
# without naming its header, which the layer check reads.
set(kvxl_pch_core_headers
  <QString> <QStringList> <QStringView> <QList> <QByteArray> <QHash> <QMap> <QObject> <QPointer>
  <QRegularExpression> <QVariant> <QFile> <functional> <memory> <vector>)
set(kvxl_pch_widget_headers
  <QWidget> <QDialog> <QApplication> <QMainWindow> <QMdiSubWindow> <QLabel> <QGroupBox>
  <QPushButton> <QRadioButton> <QCheckBox> <QLineEdit> <QComboBox> <QListWidget> <QScrollBar>
  <QPlainTextEdit> <QVBoxLayout> <QHBoxLayout> <QGridLayout> <QCloseEvent> <QKeyEvent> <QTimer>
  <QAction> <QMenu> <QMenuBar> <QPainter>)
function(kvxl_pch_target name qt_module)
  set(source ${CMAKE_BINARY_DIR}/${name}.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "")
  endif()
  add_library(${name} OBJECT ${source})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${name} PRIVATE ${qt_module})
  kvxl_warnings(${name})
  target_precompile_headers(${name} PRIVATE ${ARGN})
  kvxl_pch_in_cache(${name})
endfunction()
kvxl_pch_target(kvxl_pch_core Qt6::Core ${kvxl_pch_core_headers})
kvxl_pch_target(kvxl_pch_widgets Qt6::Widgets ${kvxl_pch_core_headers} ${kvxl_pch_widget_headers})

# kvxl_library(<name> DEPS <targets...>)
# Builds the library from the *.cpp / *.h of the calling folder.
function(kvxl_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  kvxl_warnings(${name})
  if("Qt6::Widgets" IN_LIST ARG_DEPS)
    target_precompile_headers(${name} REUSE_FROM kvxl_pch_widgets)
  else()
    target_precompile_headers(${name} REUSE_FROM kvxl_pch_core)
  endif()
  kvxl_pch_in_cache(${name})
endfunction()

# kvxl_test_code(<target>)
# Test code builds with less optimisation than the product (the Debug build of
# the sanitizer run keeps its own flags) and, but for kvxl_test_support that
# makes it, from the one precompiled header of Qt and GoogleTest.
function(kvxl_test_code target)
  kvxl_warnings(${target})
  target_compile_options(${target} PRIVATE "$<$<NOT:$<CONFIG:Debug>>:-O0;-g1>")
  if(NOT target STREQUAL "kvxl_test_support")
    target_precompile_headers(${target} REUSE_FROM kvxl_test_support)
  endif()
  kvxl_pch_in_cache(${target})
endfunction()

# kvxl_test(<name> DEPS <targets...>)
# One test executable from the *.cpp of the calling folder, run under CTest.
function(kvxl_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  # The test files compile in batches of eight to one object: each file
  # alone spent most of its time on the same Qt and GoogleTest code again.
  # GCC takes a file of a batch for a header and would warn of each fixture
  # kept in its anonymous namespace.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  # A file that opens a namespace for its whole length would open it for the
  # files after it in its batch, so it compiles alone.
  foreach(source ${sources})
    file(STRINGS ${source} opened REGEX "^using namespace ")
    if(opened)
      set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
  target_link_libraries(${name} PRIVATE kvxl_test_support ${ARG_DEPS})
  kvxl_test_code(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
    TIMEOUT 600)
endfunction()
