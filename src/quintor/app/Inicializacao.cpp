#include "quintor/app/Inicializacao.h"

#include "quintor/app/USplash.h"
#include "quintor/app/Uprincipal.h"
#include "quintor/core/DialogosVendaQuintor.h"
#include "quintor/core/GatewayQuintor.h"
#include "quintor/core/PerfilQuintor.h"
#include "quintor/core/TChecaUsuario.h"
#include "quintor/core/UAguarde.h"
#include "quintor/core/UDmReport.h"
#include "quintor/core/ULogin.h"
#include "quintor/exchange/uSincParametro.h"
#include "quintor/core/U_CPM001.h"
#include "quintor/core/U_CPR001.h"
#include "quintor/exchange/uExportaNFE.h"
#include "quintor/orders/EdicaoPedido.h"
#include "quintor/orders/U_CPP001.h"
#include "quintor/orders/U_CPP005.h"
#include "kit/Janelas.h"
#include "kit/RotinasComuns.h"

#include "kit/U_CPP013.h"
#include "platform/db/Query.h"
#include "platform/os/Clock.h"
#include "platform/os/SingleInstance.h"
#include "platform/ui/ModalRunner.h"

#include <QApplication>
#include <QMessageBox>

#include <memory>

namespace quintor {

int ExecutaQuintor()
{
    os::SingleInstance instancia(QStringLiteral("Quintor"));
    if (!instancia.tryAcquire()) {
        QMessageBox caixa(QMessageBox::Information, QStringLiteral("Quintor"),
                          QStringLiteral("Uma instância do Quintor já se encontra aberta!"), QMessageBox::Ok);
        caixa.setProperty("tolmText", caixa.text());
        ui::ModalRunner::exec(caixa);
        return 0;
    }
    kit::definePerfil(PerfilQuintor());
    // A value far beyond any sane length would stall every read of the file: refused before the
    // first one.
    if (!kit::ConfereValoresIni(arquivoIni())) {
        return 1;
    }
    QApplication::setApplicationName(QStringLiteral("Quintor"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quintor"));
    kit::TFUsuarios::defineFabrica([]() { return std::make_unique<TChecaUsuario>(); });
    RegistraGatewayCadastro();
    RegistraDialogosVenda();
    defineImportadorDados([](QWidget* janela) { ImportaDadosDoModo(janela); });

    auto dm = std::make_unique<TDM_Cupom>([]() { return std::make_unique<TfrmAguarde>(); });
    if (!dm->conectado()) {
        return 1;
    }
    {
        TfrmLogin login;
        if (ui::ModalRunner::exec(login) != QDialog::Accepted) {
            return 0;
        }
    }
    // Orders a program that died left half entered or half altered go back to what they were (a
    // new one goes), before anything shows or sends them.
    RecuperaPedidosInterrompidosEAvisa();

    std::unique_ptr<TfrmPrincipal> principal;
    std::unique_ptr<TDmReport> dmReport;
    {
        TFSplash splash;
        splash.show();
        splash.posicao(5);
        principal = std::make_unique<TfrmPrincipal>();
        splash.posicao(15);
        try {
            dm->ibcQryDestinat().open();
        } catch (const std::exception&) {
            // The customer list opens again where it is used.
        }
        // The report module, the closing and the item forms join here as they are built, each
        // registered with kit::registraJanela so that the lower layers reach it.
        dmReport = std::make_unique<TDmReport>(*dm);
        defineDmReport(dmReport.get());
        splash.posicao(20);
        // The order screen's NF-e export; with it on, the templates of drive X are written when
        // missing (the demo's).
        TfrmPedidoG::AbreExportaNFE = [](QWidget* pai) {
            TfrmExportaNFE janela(pai);
            ui::ModalRunner::exec(janela);
        };
        if (LeIni(QStringLiteral("PARAMETROS"), QStringLiteral("EXPORTA_NFE")) == QLatin1String("S")) {
            try {
                CriaModelosNFePedido();
            } catch (const std::exception&) {
                // The export names the missing template when it is used.
            }
        }
        auto* frmItemG = new TfrmItemG(principal.get());
        kit::registraJanela(QStringLiteral("TfrmItemG"), frmItemG);
        for (int p : {30, 40, 45, 55, 70, 85, 100}) {
            splash.posicao(p);
        }
        os::Clock::waitProcessingEvents(1000);
    }
    principal->showMaximized();
    const int resultado = QApplication::exec();
    principal.reset();
    defineDmReport(nullptr);
    dmReport.reset();
    dm.reset();
    return resultado;
}

} // namespace quintor
