# Qt's headers are half of what each of our sources costs to compile, and
# every one of some hundred objects parsed them again. So two precompiled
# headers, built once a build, serve every target: QtCore and QtSerialPort
# for the engine, the command line, the simulator and their tests; the same
# plus QtGui, QtWidgets and QtPrintSupport for the wizard and its tests. The
# engine's stays widget-free, so a widget used in the engine still fails to
# compile there.
#
# GCC and clang take a header built for one target in another as long as
# the macros the header reads are defined alike: the holders below define
# only what every target that borrows from them defines too, and none of
# Qt's headers in these modules reads our own or a test's definitions.
# QtTest reads each test's folder, so it stays out. Other compilers go
# without.
#
# For the same reason the libraries and programs of several sources are
# unity builds (pelagor_unity): CMake compiles their sources in batches of
# eight, each batch as one object. A helper in an unnamed namespace must then
# have a name of its own within its library. Both can be turned off. The
# sanitizer build of ./test goes without the precompiled header and makes each
# library one batch (CMAKE_UNITY_BUILD_BATCH_SIZE=0), so that a test that
# compiles only thanks to the precompiled header, or two such helpers of one
# name anywhere in a library, are found; scripts/check-standalone then
# compiles each header by itself.
option(PELAGOR_PCH "Precompile Qt's headers once for every target (GCC, clang)" ON)
option(PELAGOR_UNITY "Compile the sources of each library and program in batches of eight" ON)

# pelagor_unity(TARGET): a unity build when PELAGOR_UNITY is on.
function(pelagor_unity target)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ${PELAGOR_UNITY})
endfunction()

# The headers our sources use most. The modules' umbrella headers made
# files of 300 MB that cost more to load than they saved.
set(pelagor_pch_core_headers
    <QByteArray> <QCommandLineParser> <QCoreApplication> <QCryptographicHash>
    <QDateTime> <QDir> <QElapsedTimer> <QEventLoop> <QFile> <QFileInfo>
    <QJsonArray> <QJsonDocument> <QJsonObject> <QList> <QMap> <QObject>
    <QPointer> <QProcess> <QRegularExpression> <QScopeGuard> <QSerialPort>
    <QSet> <QSettings> <QString> <QStringList> <QTemporaryDir> <QThread>
    <QTimer>)
set(pelagor_pch_widgets_headers
    <QAccessible> <QAction> <QApplication> <QDialog> <QFileDialog>
    <QFontMetrics> <QFrame> <QGroupBox> <QLabel> <QMainWindow> <QMenuBar>
    <QMessageBox> <QPainter> <QPrintDialog> <QPrinter> <QProgressBar>
    <QPushButton> <QRadioButton> <QScreen> <QWidget>)

set(pelagor_pch_enabled OFF)
set(pelagor_pch_own OFF)
if(PELAGOR_PCH AND PELAGOR_FUZZ)
    # Only the engine is built there, with instrumentation of its own: it
    # gets a header of its own.
    set(pelagor_pch_own ON)
elseif(PELAGOR_PCH AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    set(pelagor_pch_enabled ON)
    set(source ${CMAKE_BINARY_DIR}/pelagor_pch.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Holds a precompiled header only.\n")

    add_library(pelagor_pch_core OBJECT ${source})
    target_link_libraries(pelagor_pch_core PRIVATE Qt6::Core Qt6::SerialPort pelagor_warnings)
    target_precompile_headers(pelagor_pch_core PRIVATE ${pelagor_pch_core_headers})

    add_library(pelagor_pch_widgets OBJECT ${source})
    target_link_libraries(pelagor_pch_widgets PRIVATE
        Qt6::Core Qt6::SerialPort Qt6::Gui Qt6::Widgets Qt6::PrintSupport pelagor_warnings)
    target_precompile_headers(pelagor_pch_widgets PRIVATE
        ${pelagor_pch_core_headers} ${pelagor_pch_widgets_headers})

    set_target_properties(pelagor_pch_core pelagor_pch_widgets PROPERTIES AUTOMOC OFF)
endif()

# pelagor_pch(TARGET core|widgets)
function(pelagor_pch target kind)
    if(pelagor_pch_enabled)
        target_precompile_headers(${target} REUSE_FROM pelagor_pch_${kind})
    elseif(pelagor_pch_own)
        target_precompile_headers(${target} PRIVATE ${pelagor_pch_${kind}_headers})
    endif()
endfunction()
