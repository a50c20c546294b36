#pragma once

#include "sarvel/core/ArvoreDados.h"
#include "sarvel/core/PerfilSarvel.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_CPR001.h"

#include "platform/os/Paths.h"
#include "platform/os/TestClock.h"
#include "platform/ui/ModalRunner.h"
#include "support/TempDir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace sarveltest {

using namespace Qt::StringLiterals;

// The demo tree, laid out once per test program and copied for each test.
inline QString arvoreModelo()
{
    static testsupport::TempDir modelo;
    static bool pronta = false;
    if (!pronta) {
        sarvel::CriaArvoreDados(modelo.path(), true);
        pronta = true;
    }
    return modelo.path();
}

inline void copiaPasta(const QString& origem, const QString& destino)
{
    QDir().mkpath(destino);
    QDirIterator it(origem, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        const QString alvo = destino + caminho.mid(origem.size());
        if (it.fileInfo().isDir()) {
            QDir().mkpath(alvo);
        } else {
            QFile::copy(caminho, alvo);
        }
    }
}

// A station on a fresh copy of the demo tree mapped as drive X, with the program folder in the
// same temporary folder, a fixed clock and a script that must answer every dialog.
class SarvelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir().mkpath(m_dir.path() + u"/programa"_s);
        copiaPasta(arvoreModelo(), m_dir.path() + u"/drives/X"_s);
        os::setDriveMapFolder(m_dir.path() + u"/drives"_s);
        os::setProgramFolder(m_dir.path() + u"/programa"_s);
        sarvel::Sys = sarvel::TSys();
        kit::definePerfil(sarvel::PerfilSarvel());
        sarvel::LetraDrive = u"X"_s;
        m_dm = std::make_unique<sarvel::TDM_Cupom>();
        m_dm->ConectaSessao(os::driveRoot(u'X'));
        ui::ModalRunner::clearRecords();
    }

    void TearDown() override
    {
        m_dm.reset();
        EXPECT_TRUE(m_script.errors().isEmpty()) << m_script.errors().join(u'\n').toStdString();
        EXPECT_FALSE(m_script.hasSteps()) << "dialogs expected but not shown";
        os::setDriveMapFolder({});
        os::setProgramFolder({});
    }

    // Answers the next message box containing `texto` with Ok.
    void esperaMensagem(const QString& texto) { m_script.expect(u"Mensagens"_s, texto).press(u"&Ok"_s); }
    // Texts of the dialogs shown so far.
    QStringList mostradas() const
    {
        QStringList textos;
        for (const ui::ModalRecord& r : ui::ModalRunner::records()) {
            textos << r.text;
        }
        return textos;
    }
    QString raiz() const { return os::driveRoot(u'X'); }

    testsupport::TempDir m_dir;
    os::TestClock m_relogio{QDateTime(QDate(2021, 3, 15), QTime(9, 30, 5))};
    ui::ModalScript m_script;
    ui::ScriptScope m_scope{m_script};
    std::unique_ptr<sarvel::TDM_Cupom> m_dm;
};

} // namespace sarveltest
