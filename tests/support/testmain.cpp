// Test main shared by every test program: a fresh XDG_DATA_HOME for the
// process, a Qt application object (offscreen for widget tests), GoogleTest.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdlib>

#ifdef TARVO_TEST_GUI
#include <QApplication>
using TestApp = QApplication;
#else
#include <QCoreApplication>
using TestApp = QCoreApplication;
#endif

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
#ifdef TARVO_TEST_GUI
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's screen is 1920 x 1080 at 96 dpi, as on the desk.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TARVO_SOURCE_DIR "/tests/support/offscreen.json");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
#endif
    TestApp app(argc, argv);
    return RUN_ALL_TESTS();
}
