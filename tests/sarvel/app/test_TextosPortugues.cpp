// Every screen in Portuguese: the program set up as at its start, the login, the main window and
// the windows its registrations and queries open (with every dialog they show on the way), read
// on the offscreen platform for the toolkits' English words.
#include "sarvel/core/SarvelFixture.h"

#include "kit/GatewayCadastro.h"
#include "kit/IniciaPrograma.h"
#include "kit/TextosVisiveis.h"
#include "platform/os/Beep.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/ErrorReporter.h"
#include "sarvel/app/TfrmPrincipal.h"
#include "sarvel/core/GatewaySarvel.h"
#include "sarvel/core/PerfilSarvel.h"
#include "sarvel/core/TfrmLogin.h"
#include "sarvel/core/UDm.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QAbstractFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace Qt::StringLiterals;

namespace {

class TextosPortugues : public sarveltest::SarvelTest
{
protected:
    void SetUp() override
    {
        SarvelTest::SetUp();
        kit::IniciaPrograma(sarvel::PerfilSarvel());
        ui::defineMostraErro([](const QString& texto) { ADD_FAILURE() << texto.toStdString(); });
        os::setBeepHandler([](int, int) {});
        sarvel::RegistraGatewayCadastro();
        m_registros = std::make_unique<sarvel::TDm>();
        sarvel::Sys.Chapa_Usuario = u"0001"_s;
        sarvel::Sys.Nivel_Usuario = u"S"_s;
        sarvel::Sys.IsSupervisor = true;
        sarvel::Sys.Cod_Empresa = u"0001"_s;
    }
    void TearDown() override
    {
        m_registros.reset();
        kit::defineGatewayCadastro(nullptr);
        SarvelTest::TearDown();
    }
    // Answers every dialog by reading it and closing it.
    void leDialogos(ui::ModalScript& script, QStringList& textos, const QString& origem)
    {
        for (int i = 0; i < 20; ++i) {
            script.expect().run([&textos, origem](QDialog& d) {
                for (const QString& t : testsupport::textosVisiveis(d)) {
                    textos << origem + u": "_s + t;
                }
                d.reject();
            });
        }
    }
    std::unique_ptr<sarvel::TDm> m_registros;
};

TEST_F(TextosPortugues, NenhumaPalavraInglesaNasJanelas)
{
    QStringList textos;
    {
        sarvel::TfrmLogin login;
        login.show();
        QApplication::processEvents();
        textos << testsupport::textosVisiveis(login);
    }
    sarvel::TfrmPrincipal principal;
    principal.resize(1200, 760);
    principal.show();
    QApplication::processEvents();
    textos << testsupport::textosVisiveis(principal);
    for (const char* nome : {"actClientes", "actConsCredito", "actCidades", "actRepresentantes", "act_About"}) {
        ui::ModalScript script;
        leDialogos(script, textos, QString::fromLatin1(nome));
        ui::ScriptScope escopo(script);
        QAction* acao = principal.actions()->action(QString::fromLatin1(nome));
        ASSERT_NE(acao, nullptr) << nome;
        acao->trigger();
        QApplication::processEvents();
        for (QMdiSubWindow* janela : principal.mdiArea()->subWindowList()) {
            for (const QString& t : testsupport::textosVisiveis(*janela)) {
                textos << QString::fromLatin1(nome) + u": "_s + t;
            }
            // The card page of a registration too (its tabs and editors).
            if (QAction* ficha = janela->findChild<QAction*>(u"actModoVisao"_s)) {
                ficha->trigger();
                textos << testsupport::textosVisiveis(*janela);
            }
        }
        principal.mdiArea()->closeAllSubWindows();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_GT(textos.size(), 100);
    EXPECT_EQ(testsupport::palavrasInglesas(textos), QStringList());
    principal.close();
}

// Qt's own file chooser, as the programs set it up: a folder's kind is "Pasta", the column of
// dates "Data de modificação".
TEST_F(TextosPortugues, SeletorDeArquivosEmPortugues)
{
    QDir(m_dir.path()).mkpath(u"sub"_s);
    QAbstractFileIconProvider provedor;
    EXPECT_EQ(provedor.type(QFileInfo(m_dir.path() + u"/sub"_s)), u"Pasta"_s);
    QFileSystemModel modelo;
    EXPECT_EQ(modelo.headerData(3, Qt::Horizontal).toString(), u"Data de modificação"_s);
}

} // namespace
