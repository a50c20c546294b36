#include "kit/UfrmModelo.h"

#include "kit/GatewayCadastro.h"
#include "kit/Programa.h"
#include "kit/UMensagensTolm.h"
#include "platform/db/DataSet.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/DataEditor.h"
#include "platform/ui/EnterEscNavigator.h"
#include "platform/ui/FieldExitHandler.h"
#include "platform/ui/HabilitaEdicao.h"
#include "platform/ui/MainWindowShell.h"
#include "platform/ui/RibbonBar.h"
#include "platform/ui/RibbonGroup.h"
#include "platform/ui/StatusPanelBar.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

namespace kit {

namespace {
// A dialog that closes only when the registration window inside it agrees.
class DialogoCadastro : public QDialog
{
public:
    DialogoCadastro(TfrmModelo* form, QWidget* parent)
        : QDialog(parent)
        , m_form(form)
    {
    }
    void showEvent(QShowEvent* event) override
    {
        QDialog::showEvent(event);
        // The dialog itself would keep the keyboard and the window's shortcuts would never hear
        // it: its first control (the list) takes it, once the dialog has been activated.
        QTimer::singleShot(0, this, [this] {
            if (m_form != nullptr && isVisible()) {
                ui::MainWindowShell::focusInto(m_form);
            }
        });
    }
    void reject() override
    {
        if (m_form == nullptr || m_fechando || m_form->close()) {
            QDialog::reject();
        }
    }
    void fechou()
    {
        m_fechando = true;
        QDialog::reject();
    }

private:
    TfrmModelo* m_form;
    bool m_fechando = false;
};
} // namespace

std::unique_ptr<QDialog> TfrmModelo::EmDialogo(TfrmModelo* form, const QString& nome, QWidget* parent)
{
    auto dialogo = std::make_unique<DialogoCadastro>(form, parent);
    dialogo->setObjectName(nome);
    dialogo->setWindowTitle(form->windowTitle());
    auto* layout = new QVBoxLayout(dialogo.get());
    layout->setContentsMargins(0, 0, 0, 0);
    form->setParent(dialogo.get());
    layout->addWidget(form);
    dialogo->resize(form->sizeHint().expandedTo(QSize(640, 480)));
    DialogoCadastro* d = dialogo.get();
    connect(form, &TfrmModelo::fechou, d, [d] { d->fechou(); });
    return dialogo;
}

class TfrmModelo::Observador : public db::DataSetObserver
{
public:
    explicit Observador(TfrmModelo& form) : m_form(form) {}
    void dataSetEvent(db::DataSet&, db::DataEvent evento, db::Field*) override
    {
        if (evento == db::DataEvent::StateChanged || evento == db::DataEvent::Opened
            || evento == db::DataEvent::Closed) {
            m_form.dsCadastroStateChange();
        }
        m_form.dsCadastroDataChange();
    }

private:
    TfrmModelo& m_form;
};

TfrmModelo::TfrmModelo(QWidget* parent)
    : QWidget(parent)
    , m_observador(std::make_unique<Observador>(*this))
{
    setObjectName(QStringLiteral("frmModelo"));
    setWindowTitle(QStringLiteral("Título do Formulário"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    alMenu = new ui::ActionList(this, QStringLiteral("Menu"));
    dxRibbon = new ui::RibbonBar(this);
    dxRibbon->setObjectName(QStringLiteral("dxRibbon"));
    const int pagina = dxRibbon->addPage(QStringLiteral("Menu"));
    dxRibbon->setTabsVisible(false);
    ui::RibbonGroup* grupo = dxRibbon->addGroup(pagina, QStringLiteral("Menu"));
    struct Acao
    {
        const char* nome;
        const char* caption;
        const char* hint;
        QKeySequence atalho;
        void (TfrmModelo::*handler)();
    };
    const Acao acoes[] = {
        {"actNovo", "Novo", "Incluir registro", QKeySequence(Qt::ALT | Qt::Key_N), &TfrmModelo::actNovoExecute},
        {"actAlterar", "Alterar", "Alterar registro", QKeySequence(Qt::ALT | Qt::Key_A), &TfrmModelo::actAlterarExecute},
        {"actExcluir", "Excluir", "Excluir registro", QKeySequence(Qt::CTRL | Qt::Key_Delete),
         &TfrmModelo::actExcluirExecute},
        {"actGravar", "Gravar", "Gravar registro", QKeySequence(Qt::ALT | Qt::Key_G), &TfrmModelo::actGravarExecute},
        {"actDesfazer", "Desfazer", "Desfaz alterações do registro", QKeySequence(Qt::CTRL | Qt::Key_Z),
         &TfrmModelo::actDesfazerExecute},
        {"actAtualizar", "Atualizar", "Recarregar registros atualizados", QKeySequence(Qt::Key_F5),
         &TfrmModelo::actAtualizarExecute},
        {"actLocalizar", "Localizar", "Localizar registro", QKeySequence(Qt::CTRL | Qt::Key_F),
         &TfrmModelo::actLocalizarExecute},
        {"actModoVisao", "Ficha", "Modo de exibição Grade/Ficha", QKeySequence(Qt::ALT | Qt::Key_V),
         &TfrmModelo::actModoVisaoExecute},
        {"actFechar", "Fechar", "Fechar", QKeySequence(Qt::ALT | Qt::Key_F4), &TfrmModelo::actFecharExecute},
    };
    for (const Acao& a : acoes) {
        auto handler = a.handler;
        QAction* acao = alMenu->add(QString::fromUtf8(a.nome), QString::fromUtf8(a.caption), QString::fromUtf8(a.hint),
                                    a.atalho, [this, handler] { (this->*handler)(); });
        grupo->addLargeButton(acao);
    }
    layout->addWidget(dxRibbon);

    if (perfil().cadastroComTitulo) {
        cxLbTitulo = new QLabel(this);
        cxLbTitulo->setObjectName(QStringLiteral("cxLbTitulo"));
        QFont fonte(QStringLiteral("Times New Roman"));
        fonte.setPixelSize(32);
        fonte.setBold(true);
        fonte.setItalic(true);
        cxLbTitulo->setFont(fonte);
        cxLbTitulo->setStyleSheet(QStringLiteral("color: navy;"));
        cxLbTitulo->setFrameStyle(QFrame::Panel | QFrame::Raised);
        cxLbTitulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        layout->addWidget(cxLbTitulo);
    }

    cxPageControl = new QTabWidget(this);
    cxPageControl->setObjectName(QStringLiteral("cxPageControl"));
    cxPageControl->tabBar()->hide();
    // The hidden tabs take no keyboard: Tab would give it to them, out of sight, and stop there.
    cxPageControl->tabBar()->setFocusPolicy(Qt::NoFocus);
    cxtsLista = new QWidget;
    cxtsLista->setObjectName(QStringLiteral("cxtsLista"));
    auto* lista = new QVBoxLayout(cxtsLista);
    lista->setContentsMargins(0, 0, 0, 0);
    cxGrid = new ui::DBGrid(cxtsLista);
    cxGrid->setObjectName(QStringLiteral("cxGrid"));
    cxGrid->setEditable(false);
    cxGrid->setNavigatorVisible(false);
    lista->addWidget(cxGrid);
    cxtsDados = new QWidget;
    cxtsDados->setObjectName(QStringLiteral("cxtsDados"));
    cxPageControl->addTab(cxtsLista, QStringLiteral("Lista"));
    cxPageControl->addTab(cxtsDados, QStringLiteral("Dados"));
    layout->addWidget(cxPageControl, 1);

    dxRibbonStatusBar = new ui::StatusPanelBar(this);
    dxRibbonStatusBar->setObjectName(QStringLiteral("dxRibbonStatusBar"));
    cxDBNavigator = new ui::DBNavigator(this);
    cxDBNavigator->setObjectName(QStringLiteral("cxDBNavigator"));
    dxRibbonStatusBar->addWidgetPanel(cxDBNavigator);
    if (perfil().cadastroComTitulo) {
        dxRibbonStatusBar->addPanel(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    m_painelPosicao = dxRibbonStatusBar->addPanel(0);
    layout->addWidget(dxRibbonStatusBar);

    new ui::EnterEscNavigator(this);
    mostraPagina(0);
    dsCadastroStateChange();
    dsCadastroDataChange();
}

TfrmModelo::~TfrmModelo()
{
    cxGrid->setDataSet(nullptr);
    cxDBNavigator->setDataSet(nullptr);
    if (m_cadastro != nullptr) {
        m_cadastro->removeObserver(m_observador.get());
    }
}

void TfrmModelo::SetTitulo(const QString& valor)
{
    FTitulo = valor;
    setWindowTitle(valor);
    if (cxLbTitulo != nullptr) {
        cxLbTitulo->setText(valor);
    }
}

void TfrmModelo::SetCadastro(db::DataSet* dataSet)
{
    if (m_cadastro != nullptr) {
        m_cadastro->removeObserver(m_observador.get());
        m_fontes.removeAll(m_cadastro);
    }
    m_cadastro = dataSet;
    if (dataSet != nullptr) {
        AdicionaFonte(dataSet);
        dataSet->addObserver(m_observador.get());
    }
    cxGrid->setDataSet(dataSet);
    cxDBNavigator->setDataSet(dataSet);
    dsCadastroStateChange();
    dsCadastroDataChange();
}

void TfrmModelo::AdicionaFonte(db::DataSet* dataSet)
{
    if (dataSet == nullptr || m_fontes.contains(dataSet)) {
        return;
    }
    m_fontes << dataSet;
    if (!dataSet->isActive()) {
        dataSet->open();
    }
}

bool TfrmModelo::EmEdicao() const
{
    return m_cadastro != nullptr
           && (m_cadastro->state() == db::DataSetState::Edit || m_cadastro->state() == db::DataSetState::Insert);
}

void TfrmModelo::HabilitaCampos(bool editando)
{
    ui::HabilitaEdicao(this, editando);
    cxDBNavigator->setEnabled(!editando);
}

QAction* TfrmModelo::acao(const QString& nome) const
{
    return alMenu->action(nome);
}

void TfrmModelo::dsCadastroStateChange()
{
    m_editando = EmEdicao();
    for (QAction* a : alMenu->actions()) {
        const bool deEdicao = a->objectName() == QLatin1String("actGravar") || a->objectName() == QLatin1String("actDesfazer");
        a->setEnabled(deEdicao == m_editando);
    }
    HabilitaCampos(m_editando);
}

QString TfrmModelo::posicao() const
{
    int numero = 0;
    int total = 0;
    if (m_cadastro != nullptr && m_cadastro->isActive() && !m_cadastro->isEmpty()) {
        numero = std::max(m_cadastro->recNo(), 0);
        total = m_cadastro->recordCount();
    }
    return QStringLiteral("Registro %1 de %2").arg(numero).arg(total);
}

void TfrmModelo::dsCadastroDataChange()
{
    dxRibbonStatusBar->setPanelText(m_painelPosicao, posicao());
}

void TfrmModelo::mostraPagina(int pagina)
{
    acao(QStringLiteral("actModoVisao"))->setText(pagina == 1 ? QStringLiteral("Lista") : QStringLiteral("Ficha"));
    cxPageControl->setCurrentIndex(pagina);
}

void TfrmModelo::actNovoExecute()
{
    try {
        mostraPagina(1);
        m_cadastro->last();
        m_cadastro->append();
    } catch (const std::exception&) {
        TMensagens::MSG_Atencao(QStringLiteral("Não foi possível inserir novo registro !"));
    }
}

void TfrmModelo::actAlterarExecute()
{
    if (m_cadastro == nullptr || !gatewayCadastro().lockRecord(*m_cadastro, OperacaoCadastro::Editar, true)) {
        TMensagens::MSG_Atencao(QStringLiteral("Não foi possível alterar o registro !"));
    }
}

void TfrmModelo::actExcluirExecute()
{
    if (!TMensagens::MSG_Conf_Geral(QStringLiteral("Deseja excluir o registro?"))) {
        return;
    }
    if (m_cadastro == nullptr || !gatewayCadastro().lockRecord(*m_cadastro, OperacaoCadastro::Deletar, true)) {
        TMensagens::MSG_Erro(QStringLiteral("Não foi possível excluir o registro !"));
    }
}

bool TfrmModelo::SaiCampoEmFoco()
{
    QWidget* foco = QApplication::focusWidget();
    if (m_saidasCampos == nullptr || foco == nullptr || !isAncestorOf(foco) || m_saidasCampos->running()) {
        return true;
    }
    QWidget* campo = m_saidasCampos->watchedFor(foco);
    if (campo == nullptr) {
        return true;
    }
    return m_saidasCampos->run(campo) == nullptr;
}

void TfrmModelo::actGravarExecute()
{
    // The focused editor writes what was typed last before the row is posted.
    ui::updateRecord(this);
    if (m_saidasCampos != nullptr) {
        if (!SaiCampoEmFoco()) {
            return;
        }
    } else if (QWidget* foco = QApplication::focusWidget(); foco != nullptr && isAncestorOf(foco)) {
        ui::moveFocus(foco, true);
    }
    if (m_cadastro == nullptr || !gatewayCadastro().lockRecord(*m_cadastro, OperacaoCadastro::Salvar, true)) {
        TMensagens::MSG_Erro(QStringLiteral("Não foi possível salvar as alterações !"));
    }
}

void TfrmModelo::actDesfazerExecute()
{
    try {
        for (db::DataSet* ds : m_fontes) {
            if (ds->isActive()) {
                ds->cancel();
            }
        }
        mostraPagina(0);
    } catch (const std::exception&) {
        TMensagens::MSG_Atencao(QStringLiteral("Não foi possível desfazer alterações o registro !"));
    }
}

void TfrmModelo::actAtualizarExecute()
{
    try {
        m_cadastro->refresh();
    } catch (const std::exception&) {
        TMensagens::MSG_Atencao(QStringLiteral("Não foi possível atualizar o registro !"));
    }
}

void TfrmModelo::actModoVisaoExecute()
{
    mostraPagina(cxPageControl->currentIndex() == 0 ? 1 : 0);
}

void TfrmModelo::actFecharExecute()
{
    close();
}

void TfrmModelo::FormClose()
{
    for (db::DataSet* ds : m_fontes) {
        ds->close();
    }
}

void TfrmModelo::closeEvent(QCloseEvent* event)
{
    if (EmEdicao()) {
        TMensagens::MSG_Atencao(QStringLiteral("Você precisa salvar ou desfazer alterações antes de Sair !"));
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
    emit fechou();
}

} // namespace kit
