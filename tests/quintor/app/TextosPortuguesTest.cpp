// Every screen in Portuguese: the program set up as at its start, the login, the main window and
// the windows its registrations and queries open (with every dialog they show on the way), read
// on the offscreen platform for the toolkits' English words.
#include "quintor/core/QuintorFixture.h"

#include "kit/GatewayCadastro.h"
#include "kit/IniciaPrograma.h"
#include "kit/TextosVisiveis.h"
#include "platform/os/Beep.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/ErrorReporter.h"
#include "quintor/app/Uprincipal.h"
#include "quintor/core/GatewayQuintor.h"
#include "quintor/core/PerfilQuintor.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/TSys.h"
#include "quintor/core/ULogin.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>

using namespace quintortest;
using namespace Qt::StringLiterals;

namespace {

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

} // namespace

TEST_F(QuintorTest, NenhumaPalavraInglesaNasJanelas)
{
    kit::IniciaPrograma(quintor::PerfilQuintor());
    ui::defineMostraErro([](const QString& texto) { ADD_FAILURE() << texto.toStdString(); });
    os::setBeepHandler([](int, int) {});
    inicia();
    dadosBasicos();
    quintor::Sys().Cod_Empresa = u"0001"_s;
    quintor::Sys().Cod_Representante = u"0001"_s;
    quintor::Sys().Nivel_Usuario = u"S"_s;
    quintor::Sys().IsSupervisor = true;
    quintor::RegistraGatewayCadastro();
    QStringList textos;
    {
        ui::ModalScript script;
        leDialogos(script, textos, u"login"_s);
        ui::ScriptScope escopo(script);
        quintor::TfrmLogin login;
        login.show();
        QApplication::processEvents();
        textos << testsupport::textosVisiveis(login);
    }
    {
        quintor::TfrmPrincipal principal;
        principal.resize(1200, 760);
        {
            // The main window asks, once, how the data is exchanged: that dialog is read too.
            ui::ModalScript script;
            leDialogos(script, textos, u"principal"_s);
            ui::ScriptScope escopo(script);
            principal.show();
            QApplication::setActiveWindow(&principal);
            QApplication::processEvents();
        }
        textos << testsupport::textosVisiveis(principal);
        for (const char* nome : {"actClientes", "actCidades", "actConsCredito", "actConsProduto", "actParametros",
                                 "actConfEmail", "act_About"}) {
            ui::ModalScript script;
            leDialogos(script, textos, QString::fromLatin1(nome));
            ui::ScriptScope escopo(script);
            QAction* acao = principal.acoes()->action(QString::fromLatin1(nome));
            ASSERT_NE(acao, nullptr) << nome;
            acao->trigger();
            QApplication::processEvents();
            for (QMdiSubWindow* janela : principal.mdiArea()->subWindowList()) {
                for (const QString& t : testsupport::textosVisiveis(*janela)) {
                    textos << QString::fromLatin1(nome) + u": "_s + t;
                }
                if (QAction* ficha = janela->findChild<QAction*>(u"actModoVisao"_s)) {
                    ficha->trigger();
                    textos << testsupport::textosVisiveis(*janela);
                }
            }
            principal.mdiArea()->closeAllSubWindows();
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        principal.close();
    }
    kit::defineGatewayCadastro(nullptr);
    EXPECT_GT(textos.size(), 100);
    EXPECT_EQ(testsupport::palavrasInglesas(textos), QStringList());
}
