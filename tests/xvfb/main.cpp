// The X server tests' main: lists the tests without a server; otherwise
// starts a private Xvfb and runs the tests on the xcb platform (each test
// skips itself when no server could be started).
#include "tests/xvfb/pilotegl.h"
#include "tests/xvfb/serveur_x.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    QTemporaryDir donnees;
    setenv("XDG_DATA_HOME", donnees.path().toLocal8Bit().constData(), 1);
    std::string raison;
    std::unique_ptr<QApplication> app;
    if (xvfb::demarrer(raison)) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        std::cerr << "X server tests skipped: " << raison << "\n";
    }
    const int resultat = RUN_ALL_TESTS();
    xvfb::garderPiloteGl();
    app.reset();
    xvfb::arreter();
    return resultat;
}
