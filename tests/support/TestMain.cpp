// One main for every test program: a QApplication on the offscreen platform (so that widget
// tests and anything that needs an event loop work without a display), then GoogleTest.

#include "support/CofreDeTeste.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    // Tests must not depend on the machine's locale: the programs format pt-BR explicitly.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The single-instance locks of the programs under test, apart from a Sarvel or Quintor that a
    // person runs on this machine and from other test programs running at the same time.
    // A child test process started by a test keeps its parent's key.
    if (qgetenv("TOLM_INSTANCIA").isEmpty()) {
        qputenv("TOLM_INSTANCIA", "teste-" + QByteArray::number(QCoreApplication::applicationPid()));
    }
    // Tests that read the source tree's resources (report templates, demo scripts) find it when
    // the program is run by hand just as under ctest, which names it in TOLM_SOURCE_DIR.
    if (qgetenv("TOLM_SOURCE_DIR").isEmpty()) {
        qputenv("TOLM_SOURCE_DIR", TOLM_FONTES_DOS_TESTES);
    }
    QApplication app(argc, argv);
    // No test reaches the secret store of the desktop it runs on: by default there is none (as in
    // CI); a test that needs one installs its own CofreDeTeste.
    testsupport::CofreDeTeste semCofre(testsupport::CofreDeTeste::Modo::SemCofre);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
