#include "sarvel/app/Inicializacao.h"

#include "kit/RotinasComuns.h"

#include "sarvel/closing/U_CPP010.h"
#include "sarvel/core/UDmReport.h"
#include "sarvel/core/DialogosVendaSarvel.h"
#include "sarvel/core/PerfilSarvel.h"
#include "sarvel/core/GatewaySarvel.h"
#include "sarvel/core/ServidorBanco.h"
#include "sarvel/core/TChecaUsuario.h"
#include "sarvel/app/TFSplash.h"
#include "sarvel/closing/LigaFechamento.h"
#include "sarvel/closing/U_CPP002.h"
#include "sarvel/closing/URateioComissao.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/UDm.h"
#include "sarvel/core/TfrmLogin.h"
#include "sarvel/app/TfrmPrincipal.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_CPR001.h"
#include "sarvel/core/UCidades.h"
#include "sarvel/core/UPesquisaCliente.h"
#include "sarvel/sale/TFChecaCliente.h"
#include "sarvel/sale/TfrmChecaRepresentante.h"
#include "sarvel/sale/U_CPP003.h"
#include "sarvel/sale/U_CPP005.h"
#include "sarvel/sale/PesquisasVenda.h"
#include "sarvel/sale/TFConsultaVenda.h"
#include "sarvel/sale/TFCupom.h"

#include "kit/Janelas.h"
#include "kit/Programa.h"
#include "kit/UMensagensTolm.h"
#include "platform/db/DbError.h"
#include "platform/os/Clock.h"
#include "platform/os/Paths.h"
#include "platform/os/Processes.h"
#include "platform/os/SingleInstance.h"
#include "platform/ui/ErrorReporter.h"
#include "platform/db/Table.h"
#include "platform/ui/ModalRunner.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <QMessageBox>
#include <QScreen>

#include <memory>

using namespace Qt::StringLiterals;

namespace sarvel {

QString EscolheDrive(const QString& argumento)
{
    if (!argumento.isEmpty()) {
        const QChar letra = argumento.at(0).toUpper();
        if (os::driveExists(letra)) {
            return QString(letra);
        }
        kit::TMensagens::MSG_Erro(u"Não foi encontrado o diretório "_s + letra + u":\\ especificado no Atalho"_s);
        return {};
    }
    if (os::driveExists(u'X')) {
        return u"X"_s;
    }
    const QString comando = LeIni(u"MAPEAMENTO"_s, u"COMANDO"_s, QString());
    if (!comando.isEmpty()) {
        os::runShellScript(os::programPath(u"M.sh"), comando);
        os::Clock::wait(1000);
        if (os::driveExists(u'X')) {
            return u"X"_s;
        }
    }
    kit::TMensagens::MSG_Erro(u"Não foi encontrado o diretório X:\\"_s);
    return {};
}

// The sale screen opens the dialogs of the other units through these call points.
void ligaChamadasCupom(TfrmChecaRepresentante& vendedor, TFChecaCliente& cliente, TFItem& item)
{
    ChamadasCupom& c = chamadasCupom();
    c.checaVendedor = [&vendedor](TFCupom&) { return ui::ModalRunner::exec(vendedor) == QDialog::Accepted; };
    c.checaCliente = [&cliente, &vendedor](TFCupom& tela) {
        cliente.codVendedor = DM_Cupom->FaturaC->fieldByName(u"Codigo do Representante"_s).asString();
        cliente.NomeVendedor = DM_Cupom->FaturaC->fieldByName(u"Nome Fantasia Represent"_s).asString();
        const bool aceito = ui::ModalRunner::exec(cliente) == QDialog::Accepted;
        if (aceito) {
            tela.LiberacaoCliente = cliente.Liberacao;
        }
        return aceito;
    };
    c.verificarComissoes = [](TFCupom&) { TFRateioComissao::VerificarComissoes(*DM_Cupom); };
    c.dialogoItem = [&item](TFCupom&, db::Table& linha, bool itemSelecionado) {
        item.setTabelaItens(&linha);
        item.ItemSelecionado = itemSelecionado;
        return ui::ModalRunner::exec(item) == QDialog::Accepted;
    };
    c.consultaProduto = [](TFCupom&) {
        return ConsultaProdutos(DM_Cupom->FaturaC->fieldByName(u"Codigo da Tabela"_s).asString());
    };
    c.consultaVenda = [](TFCupom&) {
        QString numero;
        MostraFormModal([&numero] {
            auto* consulta = new TFConsultaVenda;
            QObject::connect(consulta, &QDialog::accepted, consulta, [consulta, &numero] { numero = consulta->NumOf(); });
            return static_cast<QDialog*>(consulta);
        });
        return numero;
    };
    c.escolheCidade = [](TFCupom&, QString& cidade, QString& uf) { return EscolheCidade && EscolheCidade(cidade, uf); };
}

namespace {

TDM_Cupom* g_dmDaSaida = nullptr;
QtMessageHandler g_mensagensAnteriores = nullptr;

void encerraNaSaida()
{
    TDM_Cupom* dm = std::exchange(g_dmDaSaida, nullptr);
    if (dm == nullptr) {
        return;
    }
    try {
        if (dm->sessao().inTransaction()) {
            dm->sessao().rollback();
        }
    } catch (const std::exception&) {
    }
    try {
        dm->Exclui_Log();
    } catch (const std::exception&) {
    }
    std::fflush(nullptr);
    std::_Exit(1);
}

// Qt's X11 platform says the display is gone just before it calls exit(): the station's work
// ends here, while everything is still in place.
void trataMensagem(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    if (g_mensagensAnteriores != nullptr) {
        g_mensagensAnteriores(tipo, contexto, texto);
    }
    if (texto.contains(u"X11 connection broke"_s)) {
        encerraNaSaida();
    }
}

} // namespace

GuardaSaidaAbrupta::GuardaSaidaAbrupta(TDM_Cupom& dm)
{
    g_dmDaSaida = &dm;
    g_mensagensAnteriores = qInstallMessageHandler(trataMensagem);
    // Each guard registers again, so that its handler comes after the database client's.
    std::atexit(encerraNaSaida);
}

GuardaSaidaAbrupta::~GuardaSaidaAbrupta()
{
    g_dmDaSaida = nullptr;
    qInstallMessageHandler(g_mensagensAnteriores);
    g_mensagensAnteriores = nullptr;
}

int ExecutaSarvel(const QStringList& argumentos)
{
    kit::definePerfil(PerfilSarvel());
    ui::defineMostraErro([](const QString& texto) { kit::TMensagens::MSG_Erro(texto); });
    RegistraChecaUsuario();
    RegistraGatewayCadastro();
    RegistraDialogosVenda();
    os::SingleInstance instancia(u"Sarvel"_s);
    if (!instancia.tryAcquire()) {
        QMessageBox caixa(QMessageBox::Information, u"Sarvel"_s, u"Uma instância do Sarvel já se encontra aberta!"_s,
                          QMessageBox::Ok);
        caixa.setProperty("tolmText", caixa.text());
        ui::ModalRunner::exec(caixa);
        return 0;
    }
    QApplication::setApplicationName(u"Sarvel"_s);
    // A value far beyond any sane length would stall every read of the file: refused before the
    // first one.
    if (!kit::ConfereValoresIni(os::programPath(u"Sarvel.ini"))) {
        return 1;
    }
    // A settings file that is not one (random bytes, cut short) would give every key its default
    // and the start would then report a refused connection or a missing drive: say what is wrong.
    if (!kit::ConfereArquivoIni(os::programPath(u"Sarvel.ini"), u"Sarvel"_s)) {
        return 1;
    }
    CarregaConfiguracaoInstalacao();
    auto dm = std::make_unique<TDM_Cupom>();
    const QString letra = EscolheDrive(argumentos.value(1));
    if (letra.isEmpty()) {
        return 1;
    }
    // The drive holds the firm's files on both engines; the tables are on it, or on the server
    // that Sarvel.ini names.
    const ServidorBanco servidor = ServidorBanco::DoIni();
    LetraDrive = letra;
    Sys.Diretorio = letra + u":\\"_s;
    try {
        if (servidor.configurado()) {
            dm->ConectaServidor(servidor.settings());
        } else {
            dm->ConectaSessao(os::driveRoot(letra.at(0)));
        }
    } catch (const std::exception& e) {
        if (servidor.configurado()) {
            // Why it failed: the server's answer, or the password the secret store did not give; a
            // refused password is not in Sarvel.ini, so the box says where it is given.
            QString motivo;
            if (const auto* erro = dynamic_cast<const db::DbError*>(&e)) {
                motivo = u"\r\n"_s + erro->message();
                if (erro->kind() == db::ErrorKind::LoginRefused) {
                    motivo += u"\r\n"_s + ComoGravarSenhaServidor();
                }
            }
            kit::TMensagens::MSG_Erro(u"Não foi possível conectar ao servidor de Banco de Dados "_s + servidor.descricao()
                                      + u"\r\n"_s + u"Verifique o servidor e a seção [BANCO] de "_s
                                      + DiretorioSistema() + u"Sarvel.ini !"_s + motivo);
        } else {
            kit::TMensagens::MSG_Erro(u"Não foi possível conectar ao Banco de Dados"_s + u"\r\n"_s
                                      + u"Verifique o mapeamento da rede !"_s);
        }
        return 1;
    }
    const GuardaSaidaAbrupta saidaAbrupta(*dm);
    const QString textoDiretorio = u"Diretorio: "_s + letra + u":\\"_s;
    {
        TfrmLogin login;
        if (ui::ModalRunner::exec(login) != QDialog::Accepted) {
            return 0;
        }
    }
    try {
        GravaAcesso(u">"_s, QString(), u"* ACESSO SARVEL WINDOWS"_s);
    } catch (const std::exception& e) {
        kit::TMensagens::MSG_Erro(QString::fromUtf8(e.what()));
    }
    auto splash = std::make_unique<TFSplash>();
    if (QScreen* tela = QApplication::primaryScreen()) {
        splash->move(tela->geometry().center() - splash->rect().center());
    }
    splash->show();
    splash->posicao(5);
    // The data modules come before the main window, so that they outlive every window on it.
    TDmReport dmReport(*dm);
    defineDmReport(&dmReport);
    splash->posicao(15);
    TDm registros;
    splash->posicao(20);
    TfrmPrincipal principal;
    principal.defineTextoDiretorio(textoDiretorio);
    // The long-lived forms of the sale, closing, registrations and reports join here as they are
    // built, each registered with kit::registraJanela so that the lower layers reach it.
    // The sale's dialogs reach the registrations' searches and the city picker through these.
    CriaPesquisaCliente = [] { return static_cast<QDialog*>(new TfrmPesquisaCliente()); };
    CriaPesquisaRepresentantes = [] { return static_cast<QDialog*>(new TfrmPesquisaRepresentantes()); };
    EscolheCidade = [](QString& cidade, QString& uf) {
        const std::optional<CidadeEscolhida> escolhida = TfrmCidades::SelecionaCidade();
        if (!escolhida) {
            return false;
        }
        cidade = escolhida->cidade;
        uf = escolhida->uf;
        return true;
    };
    TFChecaCliente checaCliente;
    kit::registraJanela(u"TFChecaCliente"_s, &checaCliente);
    TfrmChecaRepresentante checaRepresentante;
    kit::registraJanela(u"TfrmChecaRepresentante"_s, &checaRepresentante);
    auto consulta = std::make_unique<TFConsulta>(&principal);
    FConsulta = consulta.get();
    kit::registraJanela(u"FConsulta"_s, consulta.get());
    splash->posicao(60);
    auto item = std::make_unique<TFItem>(&principal);
    FItem = item.get();
    kit::registraJanela(u"FItem"_s, item.get());
    splash->posicao(80);
    auto totaliza = std::make_unique<TFTotalizaCupom>(&principal);
    kit::registraJanela(u"TFTotalizaCupom"_s, totaliza.get());
    auto complemento = std::make_unique<TFComplemento>(&principal);
    kit::registraJanela(u"FComplemento"_s, complemento.get());
    ligaChamadasFechamento(*complemento);
    splash->posicao(90);
    ligaChamadasCupom(checaRepresentante, checaCliente, *item);
    chamadasCupom().fechamento = [form = totaliza.get()](TFCupom&) {
        return ui::ModalRunner::exec(*form) == QDialog::Accepted;
    };
    splash->posicao(100);
    os::Clock::waitProcessingEvents(1000);
    splash.reset();
    // Without a window manager (a kiosk session) showMaximized() alone leaves the default size.
    if (QScreen* tela = QApplication::primaryScreen()) {
        principal.setGeometry(tela->availableGeometry());
    }
    principal.showMaximized();
    const int resultado = QApplication::exec();
    FConsulta = nullptr;
    FItem = nullptr;
    return resultado;
}

} // namespace sarvel
