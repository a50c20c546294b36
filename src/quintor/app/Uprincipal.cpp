#include "quintor/app/Uprincipal.h"

#include "kit/Janelas.h"
#include "kit/UBarraBotoes.h"
#include "kit/UMensagensTolm.h"
#include "platform/db/FbConnection.h"
#include "platform/os/Paths.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/RibbonBar.h"
#include "platform/ui/RibbonGroup.h"
#include "platform/ui/StatusPanelBar.h"
#include "platform/ui/WaitCursor.h"
#include "quintor/core/Confirmacoes.h"
#include "quintor/core/PastaSincronizada.h"
#include "quintor/core/TDados.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/TSys.h"
#include "quintor/core/UConfMail.h"
#include "quintor/core/USobre.h"
#include "quintor/core/U_CPR001.h"
#include "quintor/core/UVendasRepresen.h"
#include "quintor/core/UCidades.h"
#include "quintor/core/UClientes.h"
#include "quintor/core/uConsultaCliente.h"
#include "quintor/core/uConsultaProdutos.h"
#include "quintor/core/uParametros.h"
#include "quintor/exchange/uEnviaPedido.h"
#include "quintor/exchange/uImpDadosD.h"
#include "quintor/exchange/uImportaPacotes.h"
#include "quintor/exchange/uSincParametro.h"
#include "quintor/orders/EdicaoPedido.h"
#include "quintor/orders/U_CPP001.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QGuiApplication>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QStyle>

namespace quintor {

TfrmPrincipal::TfrmPrincipal(QWidget* parent)
    : ui::MainWindowShell(parent)
    , m_acoes(new ui::ActionList(this))
    , m_popup(new QMenu(this))
{
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(QStringLiteral("Quintor"));

    QStyle* s = style();
    auto acao = [&](const char* nome, const char* legenda, std::function<void()> f, QStyle::StandardPixmap icone) {
        QAction* a = m_acoes->add(QString::fromLatin1(nome), QString::fromUtf8(legenda), QString::fromUtf8(legenda), {}, std::move(f));
        a->setIcon(s->standardIcon(icone));
        return a;
    };
    // Opens a child window under the importer rule.
    auto janela = [this](QPointer<QWidget>& form, std::function<QWidget*()> cria, int imagem) {
        return [this, &form, cria, imagem]() {
            if (!importadorAberto()) {
                AbreFormMDI(form, cria, imagem);
                fechaMolduraJunto(form);
            }
        };
    };
    QAction* clientes = acao("actClientes", "Clientes", janela(m_frmClientes, [] { return new TfrmClientes; }, 0),
                             QStyle::SP_DirHomeIcon);
    QAction* cidades = acao("actCidades", "Cidades", janela(m_frmCidades, [] { return new TfrmCidades; }, 7),
                            QStyle::SP_DriveNetIcon);
    QAction* importa = acao("actImportaDados", "Importar dados", [this]() {
        if (!mdiArea()->subWindowList().isEmpty()) {
            kit::TMensagens::MSG_Atencao(QStringLiteral("Feche todas as janelas abertas antes abrir o importador !"));
            return;
        }
        ImportaDadosDoModo(this);
    }, QStyle::SP_ArrowDown);
    QAction* venda = acao("actVenda", "Venda", [this] { actVendaExecute(); }, QStyle::SP_FileDialogNewFolder);
    QAction* envia = acao("actEnviarPedido", "Enviar Pedido", [this] { actEnviarPedidoExecute(); }, QStyle::SP_ArrowUp);
    QAction* credito = acao("actConsCredito", "Histórico", [this]() {
        if (importadorAberto()) {
            return;
        }
        AbreFormMDI(m_frmConsultaClientes, [] { return new TfrmConsultaClientes; }, 2);
        fechaMolduraJunto(m_frmConsultaClientes);
        if (QMdiSubWindow* w = subWindowOf(m_frmConsultaClientes)) {
            w->showMaximized();
        }
    }, QStyle::SP_FileDialogDetailedView);
    TfrmConsultaClientes::AbreVenda = [this](const QString& codigo) { abreVendaCliente(codigo); };
    QAction* produtos = acao("actConsProduto", "Produtos",
                             janela(m_frmConsultaProdutos, [] { return new TfrmConsultaProdutos; }, 3),
                             QStyle::SP_FileDialogContentsView);
    QAction* vendasRep = acao("actVendaRepresent", "Vendas por Representante", [this]() {
        if (!importadorAberto()) {
            AbreFormMDI(m_frmVendasRepresen, [this]() { return new TfrmVendasRepresen(this); }, 19);
        }
    }, QStyle::SP_FileDialogListView);
    QAction* parametros = acao("actParametros", "Parâmetros",
                               janela(m_frmParametros, [] { return new TfrmParametros; }, 20),
                               QStyle::SP_FileDialogInfoView);
    QAction* email = acao("actConfEmail", "Email", [this]() { MostraFormModal([this]() { return new TfrmConfMail(this); }); },
                          QStyle::SP_DialogSaveButton);
    QAction* sobre = acao("act_About", "Sobre", [this]() { MostraFormModal([this]() { return new TFSobre(this); }); },
                          QStyle::SP_MessageBoxInformation);
    QAction* sair = acao("actSair", "Sair", [this]() { close(); }, QStyle::SP_DialogCloseButton);
    QAction* cascata = acao("actCascata", "Cascata", [this]() { mdiArea()->cascadeSubWindows(); }, QStyle::SP_TitleBarNormalButton);
    QAction* horizontal = acao("actHorizontal", "Titulo &Horizontal", [this]() { LadrilhaJanelas(Qt::Horizontal); },
                               QStyle::SP_TitleBarShadeButton);
    QAction* vertical = acao("actVertical", "&Titulo Vertical", [this]() { LadrilhaJanelas(Qt::Vertical); },
                             QStyle::SP_TitleBarUnshadeButton);

    auto popup = [this](const char* nome, const char* legenda, std::function<void(QWidget*)> f) {
        m_acoes->add(QString::fromLatin1(nome), QString::fromLatin1(legenda), QString::fromLatin1(legenda), {}, [this, f]() {
            if (QWidget* form = m_barra ? m_barra->FomularioSelecionadoPopup() : nullptr) {
                f(form);
            }
        });
        m_popup->addAction(m_acoes->action(QString::fromLatin1(nome)));
    };
    popup("actRestaurar", "Restaurar", [this](QWidget* f) { if (auto* w = subWindowOf(f)) { w->showNormal(); } });
    popup("actMinimizar", "Minimizar", [this](QWidget* f) { if (auto* w = subWindowOf(f)) { w->showMinimized(); } });
    popup("actMaximizar", "Maximizar", [this](QWidget* f) { if (auto* w = subWindowOf(f)) { w->showMaximized(); } });
    popup("actFechaForm", "Fechar", [this](QWidget* f) { if (auto* w = subWindowOf(f)) { w->close(); } });

    const int pagina = ribbon()->addPage(QStringLiteral("Principal"));
    ui::RibbonGroup* cadastros = ribbon()->addGroup(pagina, QStringLiteral("Cadastros"));
    cadastros->addLargeButton(clientes);
    cadastros->addLargeButton(cidades);
    cadastros->addLargeButton(importa);
    ui::RibbonGroup* movimentos = ribbon()->addGroup(pagina, QStringLiteral("Movimentações"));
    movimentos->addLargeButton(venda);
    movimentos->addLargeButton(envia);
    ui::RibbonGroup* consultas = ribbon()->addGroup(pagina, QStringLiteral("Consultas"));
    consultas->addLargeButton(credito);
    consultas->addLargeButton(produtos);
    consultas->addLargeButton(vendasRep);
    ui::RibbonGroup* configuracoes = ribbon()->addGroup(pagina, QStringLiteral("Configurações"));
    configuracoes->addLargeButton(parametros);
    configuracoes->addLargeButton(email);
    configuracoes->addLargeButton(sobre);
    ui::RibbonGroup* janelas = ribbon()->addGroup(pagina, QStringLiteral("Janelas"));
    janelas->addSmallButton(cascata);
    janelas->addSmallButton(horizontal);
    janelas->addSmallButton(vertical);
    ui::RibbonGroup* saida = ribbon()->addGroup(pagina, QStringLiteral("Sair"));
    saida->addLargeButton(sair);

    for (int i = 0; i < 5; ++i) {
        statusPanels()->addPanel(i == 0 ? 0 : 160);
    }
    m_barra = std::make_unique<kit::TBarraBotoes>(this, m_popup, QList<QIcon>{}, taskBar());
    kit::defineBarraBotoes(m_barra.get());
    // The ribbon needs the screen's width to show every caption whole; a window manager then
    // maximises it as main() asks.
    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        resize(tela->availableGeometry().size());
    } else {
        resize(1100, 700);
    }
}

TfrmPrincipal::~TfrmPrincipal()
{
    if (kit::barraBotoes() == m_barra.get()) {
        kit::defineBarraBotoes(nullptr);
    }
}

void TfrmPrincipal::AbreFormMDI(QPointer<QWidget>& form, const std::function<QWidget*()>& cria, int indiceImagem)
{
    m_barra->AbreFormMDI(form, cria, indiceImagem);
}

bool TfrmPrincipal::importadorAberto()
{
    for (QMdiSubWindow* janela : mdiArea()->subWindowList()) {
        QWidget* form = janela->widget();
        if (form && form->objectName() == QLatin1String("frmImportaDados")) {
            kit::TMensagens::MSG_Atencao(QStringLiteral("Feche o ") + form->windowTitle() + QStringLiteral(" antes de continuar !"));
            return true;
        }
    }
    return false;
}

void TfrmPrincipal::actEnviarPedidoExecute()
{
    if (importadorAberto()) {
        return;
    }
    for (QMdiSubWindow* janela : mdiArea()->subWindowList()) {
        if (janela->widget() && janela->widget()->objectName() == QLatin1String("frmPedidoG")) {
            kit::TMensagens::MSG_Atencao(QStringLiteral("Feche a janela de Venda antes abrir o EnviarPedido !"));
            return;
        }
    }
    AbreFormMDI(m_frmEnviaPedido, [this]() { return new TfrmEnviaPedido(this); }, 21);
}

void TfrmPrincipal::actVendaExecute()
{
    if (vendaRecusada()) {
        return;
    }
    AbreFormMDI(m_frmPedidoG, [] { return new TfrmPedidoG; }, 1);
}

bool TfrmPrincipal::vendaRecusada()
{
    if (importadorAberto()) {
        return true;
    }
    for (QMdiSubWindow* janela : mdiArea()->subWindowList()) {
        QWidget* form = janela->widget();
        if (form && form->objectName() == QLatin1String("frmEnviaPedido")) {
            kit::TMensagens::MSG_Atencao(QStringLiteral("Feche a janela de Enviar Pedido antes abrir Venda !"));
            return true;
        }
        if (form && form->objectName() == QLatin1String("frmClientes")) {
            kit::TMensagens::MSG_Atencao(QStringLiteral("Feche a janela de Clientes antes abrir Venda !"));
            return true;
        }
    }
    return false;
}

void TfrmPrincipal::fechaMolduraJunto(QWidget* form)
{
    // A form that closes itself (Fechar, Alt+F4) takes its child-window frame along.
    QPointer<QMdiSubWindow> moldura = subWindowOf(form);
    if (form == nullptr || moldura.isNull() || form->property("molduraLigada").toBool()) {
        return;
    }
    form->setProperty("molduraLigada", true);
    connect(form, &QObject::destroyed, moldura, [moldura] {
        if (moldura) {
            moldura->close();
        }
    }, Qt::QueuedConnection);
}

void TfrmPrincipal::abreVendaCliente(const QString& codigo)
{
    // The order screen opens by this way under the same rule as by "Venda".
    if (vendaRecusada()) {
        return;
    }
    AbreFormMDI(m_frmPedidoG, [] { return new TfrmPedidoG; }, 1);
    auto* pedido = qobject_cast<TfrmPedidoG*>(m_frmPedidoG.data());
    QAction* nova = pedido != nullptr ? pedido->findChild<QAction*>(QStringLiteral("actNovaVenda")) : nullptr;
    if (nova == nullptr || !nova->isEnabled() || !nova->isVisible() || codigo.isEmpty()) {
        return;
    }
    if (kit::TMensagens::MSG_Conf_Geral(QStringLiteral("Abrir venda com o Cliente Selecionado ?"))) {
        pedido->setAgend_Cliente(codigo);
    }
}

void TfrmPrincipal::naoDisponivel(const QString& janela)
{
    kit::TMensagens::MSG_Informacao(QStringLiteral("A janela \"") + janela + QStringLiteral("\" ainda não está disponível nesta versão."));
}

void TfrmPrincipal::showEvent(QShowEvent* event)
{
    ui::MainWindowShell::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TfrmPrincipal::FormShow()
{
    ApagaTemporarios();
    statusPanels()->setPanelText(1, QStringLiteral("Versão: ") + VersaoSistema());
    statusPanels()->setPanelText(3, Sys().Nome_Usuario);
    QString fantasia;
    try {
        auto rs = TDados::conexao().select(
            QStringLiteral("SELECT NOME_FANTASIA_EMPRESA FROM CAD_EMPRESAS WHERE CODIGO_DA_EMPRESA = :pEmpresa"),
            {{QStringLiteral("pEmpresa"), Sys().Cod_Empresa}});
        if (rs->next()) {
            fantasia = rs->value(0).toString();
        }
    } catch (const std::exception&) {
        // The panel then shows the code alone.
    }
    statusPanels()->setPanelText(4, Sys().Cod_Empresa + QStringLiteral(" - ") + fantasia);
    statusPanels()->setToolTip(DiretorioSistema());
    // The firm's logo and the user's picture, each only when the installation has it.
    const struct
    {
        int painel;
        const char* arquivo;
    } figuras[] = {{PainelLogo, "Imagens/TOLM_ Logo.png"}, {PainelUsuario, "Imagens/User.png"}};
    for (const auto& figura : figuras) {
        const QString caminho = os::programPath(QString::fromUtf8(figura.arquivo));
        if (QFileInfo::exists(caminho)) {
            statusPanels()->setPanelPixmap(figura.painel, QPixmap(caminho));
        }
    }
    const QString nivel = Sys().Nivel_Usuario;
    m_acoes->action(QStringLiteral("actParametros"))->setVisible(Sys().IsSupervisor);
    m_acoes->action(QStringLiteral("actConfEmail"))->setVisible(Sys().IsSupervisor || nivel == QLatin1String("E"));
    m_acoes->action(QStringLiteral("actConsCredito"))->setVisible(Sys().Sys_Cod_Cliente != QLatin1String("7322"));
}

bool TfrmPrincipal::event(QEvent* event)
{
    const bool resultado = ui::MainWindowShell::event(event);
    if (event->type() == QEvent::WindowActivate) {
        FormActivate();
    }
    return resultado;
}

void TfrmPrincipal::FormActivate()
{
    if (m_ativando) {
        return;
    }
    m_ativando = true;
    try {
        QString forma = Parametros().FORMA_DE_SINCRONIA;
        if (forma != QLatin1String("D") && forma != QLatin1String("N") && !m_sincPerguntada) {
            m_sincPerguntada = true;
            MostraFormModal([this]() { return new TfrmSincParametro(this); });
            forma = Parametros().FORMA_DE_SINCRONIA;
        }
        if (forma == QLatin1String("D")) {
            const QString local = PastaSincronizada();
            if (!local.isEmpty()) {
                // A confirmation of an order that a program which died left under entry would wait
                // for its put-back: what dead programs left goes back first (a live station's entry
                // still waits). A failure to put one back is told once while it stays the same.
                if (!QDir(local).entryList({QStringLiteral("LOG*.txt")}, QDir::Files).isEmpty()) {
                    RecuperaPedidosInterrompidosEAvisa(&m_recuperacaoAvisada);
                }
                const ResultadoConfirmacoes r = ProcessaConfirmacoes(TDados::conexao(), local);
                // The list is shown whenever files were read, also empty (an empty file is
                // confirmed and deleted); a file kept for a later activation is told about once
                // while it stays the same, since every box shown activates the window again.
                bool mostra = !r.pedidos.isEmpty() || !r.arquivosApagados.isEmpty();
                for (const QString& caminho : r.arquivosMantidos) {
                    const QFileInfo arquivo(caminho);
                    const QString chave = arquivo.fileName() + QLatin1Char('|') + QString::number(arquivo.size()) + QLatin1Char('|')
                        + QString::number(arquivo.lastModified().toMSecsSinceEpoch());
                    if (!m_confirmacoesAvisadas.contains(chave)) {
                        m_confirmacoesAvisadas.insert(chave);
                        mostra = true;
                    }
                }
                if (mostra) {
                    kit::TMensagens::MSG_Informacao(QStringLiteral("Pedidos com importação confirmada:\r\n\r\n")
                                                    + r.pedidos.join(QStringLiteral("\r\n")));
                }
                // The import replaces tables that child windows edit: it waits for an activation
                // with none open.
                if (mdiArea()->subWindowList().isEmpty()) {
                    bool novo = false;
                    for (const QString& caminho : PacotesPendentes(local)) {
                        const QFileInfo pacote(caminho);
                        const QString chave = pacote.fileName() + QLatin1Char('|') + QString::number(pacote.size())
                            + QLatin1Char('|') + QString::number(pacote.lastModified().toMSecsSinceEpoch());
                        if (!m_pacotesAvisados.contains(chave)) {
                            m_pacotesAvisados.insert(chave);
                            novo = true;
                        }
                    }
                    if (novo) {
                        kit::TMensagens::MSG_Informacao(QStringLiteral("Existem dados a serem importados ! Aguarde !"));
                        MostraFormModal([this]() { return new TfrmImpDadosD(this); });
                    }
                }
            }
        }
    } catch (const std::exception& e) {
        kit::TMensagens::MSG_Erro(mensagemDe(e));
    }
    m_ativando = false;
}

QList<QRect> TfrmPrincipal::LadrilhoJanelas(const QRect& area, int quantas, Qt::Orientation direcao)
{
    QList<QRect> lugares;
    if (quantas <= 0 || area.isEmpty()) {
        return lugares;
    }
    const int total = direcao == Qt::Horizontal ? area.height() : area.width();
    const int passo = total / quantas;
    for (int i = 0; i < quantas; ++i) {
        const int inicio = i * passo;
        const int tamanho = i == quantas - 1 ? total - inicio : passo;
        if (direcao == Qt::Horizontal) {
            lugares.append(QRect(area.left(), area.top() + inicio, area.width(), tamanho));
        } else {
            lugares.append(QRect(area.left() + inicio, area.top(), tamanho, area.height()));
        }
    }
    return lugares;
}

void TfrmPrincipal::LadrilhaJanelas(Qt::Orientation direcao)
{
    QList<QMdiSubWindow*> janelas;
    for (QMdiSubWindow* janela : mdiArea()->subWindowList()) {
        if (janela->isVisible() && !janela->isMinimized()) {
            janelas.append(janela);
        }
    }
    const QList<QRect> lugares = LadrilhoJanelas(mdiArea()->viewport()->rect(), int(janelas.size()), direcao);
    for (qsizetype i = 0; i < janelas.size(); ++i) {
        if (janelas[i]->isMaximized()) {
            janelas[i]->showNormal();
        }
        janelas[i]->setGeometry(lugares[i]);
    }
}

void TfrmPrincipal::closeEvent(QCloseEvent* event)
{
    // The report previews go first.
    for (QMdiSubWindow* janela : mdiArea()->subWindowList()) {
        if (janela->widget() && janela->widget()->objectName().startsWith(QLatin1String("frx"))) {
            janela->close();
        }
    }
    mdiArea()->closeAllSubWindows();
    if (!mdiArea()->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    ui::MainWindowShell::closeEvent(event);
}

} // namespace quintor
