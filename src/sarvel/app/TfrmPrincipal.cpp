#include "sarvel/app/TfrmPrincipal.h"

#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TFSobre.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/UCaixa.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_CPR001.h"
#include "sarvel/core/UCidades.h"
#include "sarvel/core/UClientes.h"
#include "sarvel/core/UConsultaClientes.h"
#include "sarvel/core/UDm.h"
#include "sarvel/core/URepresentantes.h"

#include "sarvel/sale/U_CPP003.h"
#include "sarvel/sale/TFCupom.h"

#include "kit/Janelas.h"
#include "kit/RotinasComuns.h"
#include "kit/UBarraBotoes.h"
#include "kit/UMensagensTolm.h"
#include "platform/db/Table.h"
#include "platform/os/Paths.h"
#include "platform/os/Processes.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/RibbonBar.h"
#include "platform/ui/RibbonGroup.h"
#include "platform/ui/StatusPanelBar.h"
#include "platform/ui/WaitCursor.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QMenu>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace sarvel {

namespace {
TfrmPrincipal* g_instancia = nullptr;
}

TfrmPrincipal::TfrmPrincipal(QWidget* parent) : ui::MainWindowShell(parent)
{
    g_instancia = this;
    setObjectName(u"frmPrincipal"_s);
    setWindowTitle(u"Sarvel"_s);
    criaAcoes();
    m_popup = new QMenu(this);
    m_popup->setObjectName(u"dxPop_BarraBotoes"_s);
    for (const char* nome : {"actRestaurar", "actMinimizar", "actMaximizar", "actFechaForm"}) {
        m_popup->addAction(m_acoes->action(QString::fromLatin1(nome)));
    }
    const QList<QIcon> imagens = {style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                                  style()->standardIcon(QStyle::SP_DialogApplyButton),
                                  style()->standardIcon(QStyle::SP_FileDialogInfoView)};
    m_barra = new kit::TBarraBotoes(this, m_popup, imagens, taskBar(), this);
    kit::defineBarraBotoes(m_barra);

    ui::StatusPanelBar* status = statusPanels();
    status->addPanel(50);   // 0 logo
    status->addPanel(110);  // 1 version
    status->addPanel(10);   // 2 user picture
    status->addPanel(330);  // 3 user
    status->addPanel(150);  // 4 data drive
    status->addPanel(0);    // 5 program folder
}

TfrmPrincipal::~TfrmPrincipal()
{
    if (g_instancia == this) {
        g_instancia = nullptr;
    }
    if (kit::barraBotoes() == m_barra) {
        kit::defineBarraBotoes(nullptr);
    }
}

TfrmPrincipal* TfrmPrincipal::instancia()
{
    return g_instancia;
}

void TfrmPrincipal::criaAcoes()
{
    m_acoes = new ui::ActionList(this);
    QAction* venda = m_acoes->add(u"actVenda"_s, u"Venda F2"_s, u"Venda de balcão"_s, QKeySequence(Qt::Key_F2),
                                  [this] { actVendaExecute(); });
    QAction* clientes = m_acoes->add(u"actClientes"_s, u"Clientes F3"_s, u"Cadastro de clientes"_s,
                                     QKeySequence(Qt::Key_F3), [this] {
                                         if (Dm != nullptr) {
                                             AbreFormMDI(m_clientes, [] { return new TfrmClientes; }, 1);
                                         }
                                     });
    QAction* credito = m_acoes->add(u"actConsCredito"_s, u"Crédito F4"_s, u"Consulta de crédito"_s,
                                    QKeySequence(Qt::Key_F4), [this] {
                                        if (DM_Cupom != nullptr && DM_Cupom->conectado()) {
                                            AbreFormMDI(m_credito, [] { return new TfrmConsultaClientes; }, 2);
                                        }
                                    });
    QAction* produtos = m_acoes->add(u"actConsProduto"_s, u"Produtos F5"_s, u"Consulta de produtos"_s,
                                     QKeySequence(Qt::Key_F5), [] { ConsultaProdutos(QString()); });
    QAction* inventario = m_acoes->add(u"act_Inventario"_s, u"Balanço F6"_s, u"Programa de balanço"_s,
                                       QKeySequence(Qt::Key_F6), [this] { actInventarioExecute(); });
    QAction* sobre = m_acoes->add(u"act_About"_s, u"Sobre F7"_s, u"Sobre o Sarvel"_s, QKeySequence(Qt::Key_F7), [this] {
        TFSobre dialogo(this);
        ui::ModalRunner::exec(dialogo);
    });
    QAction* caixa = m_acoes->add(u"act_Caixa"_s, u"Caixa F8"_s, u"Controle de caixa"_s, QKeySequence(Qt::Key_F8),
                                  [this] {
                                      if (DM_Cupom != nullptr && DM_Cupom->conectado()) {
                                          const bool jaAberta = !m_caixa.isNull();
                                          AbreFormMDI(m_caixa, [] { return new TfrmCaixa; }, 10);
                                          // A window already open shows the totals as they are now.
                                          if (auto* aberta = qobject_cast<TfrmCaixa*>(m_caixa.data()); jaAberta && aberta) {
                                              aberta->CarregaCaixa();
                                          }
                                      }
                                  });
    QAction* cidades = m_acoes->add(u"actCidades"_s, u"Cidades"_s, u"Cadastro de cidades"_s, QKeySequence(),
                                    [this] {
                                        if (Dm != nullptr) {
                                            TfrmCidades::MostraModal(this);
                                        }
                                    });
    QAction* vendedores = m_acoes->add(u"actRepresentantes"_s, u"Vendedores"_s, u"Cadastro de vendedores"_s,
                                       QKeySequence(), [this] {
                                           if (Dm != nullptr) {
                                               TfrmRepresentantes::MostraModal(this);
                                           }
                                       });
    QAction* sair = m_acoes->add(u"actSair"_s, u"Sair Alt+F4"_s, u"Fecha o Sarvel"_s,
                                 QKeySequence(Qt::ALT | Qt::Key_F4), [this] { close(); });
    const auto sobreSelecionado = [this](const std::function<void(QMdiSubWindow*)>& faz) {
        if (QWidget* form = m_barra->FomularioSelecionadoPopup()) {
            if (QMdiSubWindow* janela = subWindowOf(form)) {
                faz(janela);
            }
        }
    };
    m_acoes->add(u"actRestaurar"_s, u"Restaurar"_s, QString(), QKeySequence(),
                 [sobreSelecionado] { sobreSelecionado([](QMdiSubWindow* j) { j->showNormal(); }); });
    m_acoes->add(u"actMinimizar"_s, u"Minimizar"_s, QString(), QKeySequence(),
                 [sobreSelecionado] { sobreSelecionado([](QMdiSubWindow* j) { j->showMinimized(); }); });
    m_acoes->add(u"actMaximizar"_s, u"Maximizar"_s, QString(), QKeySequence(),
                 [sobreSelecionado] { sobreSelecionado([](QMdiSubWindow* j) { j->showMaximized(); }); });
    m_acoes->add(u"actFechaForm"_s, u"Fechar"_s, QString(), QKeySequence(),
                 [sobreSelecionado] { sobreSelecionado([](QMdiSubWindow* j) { j->close(); }); });

    const QStyle* s = style();
    venda->setIcon(s->standardIcon(QStyle::SP_DialogApplyButton));
    clientes->setIcon(s->standardIcon(QStyle::SP_FileDialogDetailedView));
    credito->setIcon(s->standardIcon(QStyle::SP_FileDialogInfoView));
    produtos->setIcon(s->standardIcon(QStyle::SP_FileDialogContentsView));
    inventario->setIcon(s->standardIcon(QStyle::SP_DriveHDIcon));
    sobre->setIcon(s->standardIcon(QStyle::SP_MessageBoxInformation));
    caixa->setIcon(s->standardIcon(QStyle::SP_DialogSaveButton));
    cidades->setIcon(s->standardIcon(QStyle::SP_DirHomeIcon));
    vendedores->setIcon(s->standardIcon(QStyle::SP_DirLinkIcon));
    sair->setIcon(s->standardIcon(QStyle::SP_DialogCloseButton));

    const int menu = ribbon()->addPage(u"Menu"_s);
    ui::RibbonGroup* cadastros = ribbon()->addGroup(menu, u"Cadastros"_s);
    cadastros->addLargeButton(clientes);
    cadastros->addSmallButton(cidades);
    cadastros->addSmallButton(vendedores);
    cadastros->addLargeButton(inventario);
    cadastros->addLargeButton(caixa);
    cadastros->addLargeButton(sair);
    ribbon()->addGroup(menu, u"Movimentações"_s)->addLargeButton(venda);
    ui::RibbonGroup* consultas = ribbon()->addGroup(menu, u"Consultas"_s);
    consultas->addLargeButton(credito);
    consultas->addLargeButton(produtos);
    ribbon()->addGroup(menu, u"Ajuda"_s)->addLargeButton(sobre);
}

void TfrmPrincipal::actVendaExecute()
{
    bool aberto = false;
    try {
        aberto = CaixaAberto();
    } catch (const std::exception& e) {
        kit::MostraExcecao(e);
    }
    if (!aberto) {
        kit::TMensagens::MSG_Erro(u"Faça a abertura do Caixa antes de entrar em vendas"_s);
        return;
    }
    QPointer<QWidget> tela(FCupom.data());
    AbreFormMDI(tela, [] { return new TFCupom; }, 1);
}

void TfrmPrincipal::aindaNaoDisponivel(const QString& tela)
{
    kit::TMensagens::MSG_Informacao(tela + u" ainda não está disponível nesta versão."_s);
}

void TfrmPrincipal::actInventarioExecute()
{
    const QString programa = os::localPath(PastaInventario + u"\\TolmInventario"_s);
    if (!os::startProgram(programa, {Sys.Cod_Empresa, Sys.Numero_ContrDia, LetraDrive})) {
        kit::TMensagens::MSG_Erro(u"Não foi possível iniciar o programa de balanço "_s + os::displayPath(programa));
    }
}

void TfrmPrincipal::AbreFormMDI(QPointer<QWidget>& form, const std::function<QWidget*()>& cria, int imageIndex)
{
    m_barra->AbreFormMDI(form, cria, imageIndex);
}

void TfrmPrincipal::defineTextoDiretorio(const QString& texto)
{
    statusPanels()->setPanelText(4, texto);
}

void TfrmPrincipal::showEvent(QShowEvent* event)
{
    ui::MainWindowShell::showEvent(event);
    if (m_mostrado) {
        return;
    }
    m_mostrado = true;
    ApagaTemporarios();
    ui::StatusPanelBar* status = statusPanels();
    status->setPanelText(1, u"Versão: "_s + VersaoSistema());
    status->setPanelText(3, Sys.Nome_Usuario);
    status->setToolTip(DiretorioSistema());
    status->setPanelText(0, u"TOLM"_s);
    status->setPanelText(5, u"PrivDir: "_s + DiretorioSistema());
    setWindowTitle(u"Tolm - Sarvel - "_s + Sys.Chapa_Usuario + u' ' + Sys.Nome_Usuario);
    m_acoes->action(u"act_Inventario"_s)->setVisible(!PastaInventario.isEmpty());
    m_acoes->action(u"act_Caixa"_s)->setVisible(Param.Controla_Caixa == u"S"_s);
    m_acoes->action(u"actClientes"_s)->setEnabled(!(Param.Altera_Cadastro_Cliente == u"N"_s && !Sys.IsSupervisor));
    m_acoes->action(u"actConsCredito"_s)->setEnabled(!(Param.Ver_Credito_Cliente == u"N"_s && !Sys.IsSupervisor));
}

void TfrmPrincipal::closeEvent(QCloseEvent* event)
{
    if (FCupom != nullptr) {
        kit::TMensagens::MSG_Atencao(u"Finalize a tela de vendas antes de fechar !"_s);
        event->ignore();
        return;
    }
    if (DM_Cupom != nullptr && DM_Cupom->conectado()) {
        DM_Cupom->Empresas->close();
        DM_Cupom->TbPrCab->close();
    }
    QList<QPointer<QMdiSubWindow>> fechadas;
    for (QMdiSubWindow* janela : mdiArea()->subWindowList()) {
        if (!janela->widget() || !janela->widget()->objectName().startsWith(u"frx"_s)) {
            if (janela->close()) {
                fechadas << janela;
            }
        }
    }
    // A closed window is only queued for deletion; it goes now, while the data modules its
    // form speaks to are still there (the event loop may not run again before they go).
    for (const QPointer<QMdiSubWindow>& janela : std::as_const(fechadas)) {
        delete janela.data();
    }
    if (!mdiArea()->subWindowList().isEmpty()
        && std::any_of(mdiArea()->subWindowList().cbegin(), mdiArea()->subWindowList().cend(), [](QMdiSubWindow* j) {
               return !j->widget() || !j->widget()->objectName().startsWith(u"frx"_s);
           })) {
        event->ignore();
        return;
    }
    try {
        GravaAcesso(u">"_s, QString(), u"* FINALIZADO SARVEL WINDOWS"_s);
    } catch (const std::exception& e) {
        kit::TMensagens::MSG_Erro(QString::fromUtf8(e.what()));
    }
    event->accept();
}

} // namespace sarvel
