#include "quintor/core/uConsultaProdutos.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/FbConnection.h"
#include "platform/db/Field.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/StatusPanelBar.h"
#include "platform/ui/WaitCursor.h"
#include "quintor/core/PesquisaProdutos.h"
#include "quintor/core/TDados.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/U_CPR001.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <exception>

using namespace Qt::StringLiterals;

namespace quintor {

namespace {

const QString kSecao = u"CONSULTA_ITENS"_s;

void preenche(QComboBox* combo, const QString& sql)
{
    combo->clear();
    if (!TDados::temConexao()) {
        return;
    }
    auto rs = TDados::conexao().select(sql);
    while (rs->next()) {
        const QString chave = rs->value(0).toString();
        combo->addItem(chave + u" - "_s + rs->value(1).toString(), chave);
    }
    combo->setCurrentIndex(-1);
}

void escolhe(QComboBox* combo, const QString& chave)
{
    combo->setCurrentIndex(chave.isEmpty() ? -1 : combo->findData(chave));
}

QString chave(const QComboBox* combo)
{
    return combo->currentIndex() < 0 ? QString() : combo->currentData().toString();
}

} // namespace

TfrmConsultaProdutos::TfrmConsultaProdutos(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"frmConsultaProdutos"_s);
    setWindowTitle(u"Consulta Produtos"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(980, 600);
    DeclaraConjuntosProdutos(m_cdsItens, m_cdsTbPrIte);
    CriaDataSet(m_cdsItens);
    CriaDataSet(m_cdsTbPrIte);

    dxBarLookupCbEmpresa = new QComboBox(this);
    dxBarLookupCbEmpresa->setObjectName(u"dxBarLookupCbEmpresa"_s);
    dxBarLookupCbTbPreco = new QComboBox(this);
    dxBarLookupCbTbPreco->setObjectName(u"dxBarLookupCbTbPreco"_s);
    dxBarCbOpcPesquisa = new QComboBox(this);
    dxBarCbOpcPesquisa->setObjectName(u"dxBarCbOpcPesquisa"_s);
    dxBarCbOpcPesquisa->addItems(OpcoesPesquisaProdutos());
    dxBarCbOpcPesquisa->setCurrentIndex(-1);
    cxBarEditItemVrPesquisa = new QLineEdit(this);
    cxBarEditItemVrPesquisa->setObjectName(u"cxBarEditItemVrPesquisa"_s);
    cxBarEditItemVrPesquisa->installEventFilter(this);
    connect(cxBarEditItemVrPesquisa, &QLineEdit::textEdited, this, [this](const QString& texto) {
        const int pos = cxBarEditItemVrPesquisa->cursorPosition();
        cxBarEditItemVrPesquisa->setText(texto.toUpper());
        cxBarEditItemVrPesquisa->setCursorPosition(pos);
    });
    chkDetalhe = new QCheckBox(u"Detalhe"_s, this);
    chkAgrupar = new QCheckBox(u"Agrupar"_s, this);
    btIr = new QPushButton(u"Ir (F2)"_s, this);
    btIr->setObjectName(u"act_Ir"_s);
    btFechar = new QPushButton(u"Fechar (Alt+F4)"_s, this);
    btFechar->setObjectName(u"act_Fechar"_s);

    auto* opcoes = new QGroupBox(u"Opções"_s, this);
    auto* barra = new QHBoxLayout(opcoes);
    auto rotulo = [this, barra](const QString& texto, QWidget* w, int estica) {
        auto* l = new QLabel(texto, this);
        l->setBuddy(w);
        barra->addWidget(l);
        barra->addWidget(w, estica);
    };
    rotulo(u"Empresa"_s, dxBarLookupCbEmpresa, 1);
    rotulo(u"Tabela Preço"_s, dxBarLookupCbTbPreco, 1);
    rotulo(u"Opções"_s, dxBarCbOpcPesquisa, 0);
    rotulo(u"Vr Pesquisa(F3)"_s, cxBarEditItemVrPesquisa, 1);
    barra->addWidget(chkDetalhe);
    barra->addWidget(chkAgrupar);
    barra->addWidget(btIr);
    barra->addWidget(btFechar);

    tvProdutos = new ui::DBGrid(this);
    tvProdutos->setObjectName(u"tvProdutos"_s);
    tvProdutos->setDataSet(&m_cdsItens);
    ConfiguraGradeProdutos(*tvProdutos, Parametros().UTILIZA_GRADE == u"S"_s);

    gbDados = new QGroupBox(u"Dados"_s, this);
    gbDados->setMinimumWidth(260);
    auto* formDados = new QFormLayout(gbDados);
    for (const auto& [campo, texto] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Descricao_Complementar", "Descrição Complementar"}, {"Codigo_de_Barras", "CBarras"},
             {"Localizacao", "Local"}, {"Codigo_do_item", "Código"}, {"Descricao_da_Marca", "Marca"},
             {"Observacao", "Observação"}, {"Codigo_Fornecedor", "Fornecedor"}, {"Descricao_do_Grupo", "Grupo"}}) {
        auto* l = new QLabel(gbDados);
        l->setObjectName(QString::fromLatin1(campo));
        l->setWordWrap(true);
        formDados->addRow(QString::fromUtf8(texto), l);
        m_rotulosDados.append({QString::fromLatin1(campo), l});
    }
    gbDados->setVisible(false);

    barraStatus = new ui::StatusPanelBar(this);
    barraStatus->addPanel(160);
    barraStatus->addPanel();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(opcoes);
    auto* meio = new QHBoxLayout;
    meio->addWidget(tvProdutos, 1);
    meio->addWidget(gbDados);
    layout->addLayout(meio, 1);
    layout->addWidget(barraStatus);

    connect(btIr, &QPushButton::clicked, this, [this] { act_IrExecute(); });
    connect(btFechar, &QPushButton::clicked, this, [this] { close(); });
    auto* fechar = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    fechar->setContext(Qt::WidgetWithChildrenShortcut);
    connect(fechar, &QShortcut::activated, this, [this] { close(); });
    connect(chkDetalhe, &QCheckBox::toggled, gbDados, &QWidget::setVisible);
    connect(chkAgrupar, &QCheckBox::toggled, this, [this](bool v) { tvProdutos->setGroupPanelVisible(v); });
    m_cdsItens.afterScroll += [this](db::DataSet&) {
        mostraPosicao();
        mostraDados();
    };
}

TfrmConsultaProdutos::~TfrmConsultaProdutos()
{
    tvProdutos->setDataSet(nullptr);
}

void TfrmConsultaProdutos::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_mostrou) {
        m_mostrou = true;
        FormShow();
    }
}

void TfrmConsultaProdutos::FormShow()
{
    try {
        preenche(dxBarLookupCbEmpresa, u"SELECT CAD_EMPRESAS.CODIGO_DA_EMPRESA, CAD_EMPRESAS.RAZAO_SOCIAL_EMPRESA "
                                       u"FROM CAD_EMPRESAS ORDER BY CAD_EMPRESAS.CODIGO_DA_EMPRESA"_s);
        preenche(dxBarLookupCbTbPreco, u"SELECT VEN_TBPRCAB.CODIGO_DA_TABELA, VEN_TBPRCAB.DESCRICAO_DA_TABELA FROM VEN_TBPRCAB "
                                       u"WHERE (VEN_TBPRCAB.USA_TLMK = 'S') AND (VEN_TBPRCAB.ATIVA = 'S') "
                                       u"ORDER BY VEN_TBPRCAB.CODIGO_DA_TABELA"_s);
    } catch (const std::exception& e) {
        kit::TMensagens::MSG_Erro(mensagemDe(e));
    }
    escolhe(dxBarLookupCbEmpresa, LeIni(kSecao, u"EMPRESA"_s, Parametros().CODIGO_EMPRESA));
    escolhe(dxBarLookupCbTbPreco, LeIni(kSecao, u"TAB_PRECO"_s));
    dxBarCbOpcPesquisa->setCurrentIndex(dxBarCbOpcPesquisa->findText(LeIni(kSecao, u"OPCAO_PESQUISA"_s)));
    cxBarEditItemVrPesquisa->setText(LeIni(kSecao, u"VALOR_PESQUISA"_s));
    cxBarEditItemVrPesquisa->setFocus();
    act_IrExecute();
}

void TfrmConsultaProdutos::act_IrExecute()
{
    struct Checagem
    {
        bool falta;
        const char* mensagem;
        QWidget* foco;
    };
    const Checagem checagens[] = {
        {dxBarLookupCbEmpresa->currentIndex() < 0, "Informe a Empresa!", dxBarLookupCbEmpresa},
        {dxBarLookupCbTbPreco->currentIndex() < 0, "Informe a Tabela de Preços!", dxBarLookupCbTbPreco},
        {dxBarCbOpcPesquisa->currentIndex() < 0, "Informe a Opção de Pesquisa!", dxBarCbOpcPesquisa},
        {cxBarEditItemVrPesquisa->text().isEmpty(), "Informe o valor de Pesquisa!", cxBarEditItemVrPesquisa},
    };
    for (const Checagem& c : checagens) {
        if (c.falta) {
            kit::TMensagens::MSG_Atencao(QString::fromUtf8(c.mensagem));
            c.foco->setFocus();
            return;
        }
    }
    const bool grade = Parametros().UTILIZA_GRADE == u"S"_s;
    FiltroProdutos filtro;
    filtro.tipo = Parametros().UTILIZA_GRADE == u"N"_s ? u"(EST_ITENS.TIPO_DO_ITEM = 'D')  AND "_s
                                                      : u"(EST_ITENS.TIPO_DO_ITEM IN ('C','P','T','D')) AND "_s;
    // Blanks imported from the head office arrive as null: they count as empty.
    filtro.inativo = u"((EST_ITENS.INATIVO = 'N') OR (EST_ITENS.INATIVO = '') OR (EST_ITENS.INATIVO IS NULL)) AND "_s;
    try {
        ui::WaitCursor cursor;
        tvProdutos->setDataSet(nullptr);
        PesquisaProdutos(m_cdsItens, m_cdsTbPrIte, dxBarCbOpcPesquisa->currentIndex(), cxBarEditItemVrPesquisa->text(),
                         filtro, chave(dxBarLookupCbTbPreco));
    } catch (const std::exception& e) {
        tvProdutos->setDataSet(&m_cdsItens);
        ConfiguraGradeProdutos(*tvProdutos, grade);
        kit::TMensagens::MSG_Erro(mensagemDe(e));
        return;
    }
    tvProdutos->setDataSet(&m_cdsItens);
    ConfiguraGradeProdutos(*tvProdutos, grade);
    mostraPosicao();
    mostraDados();
}

void TfrmConsultaProdutos::mostraPosicao()
{
    const int total = m_cdsItens.isActive() ? m_cdsItens.recordCount() : 0;
    const int atual = total > 0 ? m_cdsItens.recNo() : 0;
    barraStatus->setPanelText(0, QStringLiteral("%1 de %2").arg(atual).arg(total));
}

void TfrmConsultaProdutos::mostraDados()
{
    const bool tem = m_cdsItens.isActive() && !m_cdsItens.isEmpty();
    for (const auto& [campo, rotulo] : m_rotulosDados) {
        rotulo->setText(tem ? m_cdsItens.fieldByName(campo).asString() : QString());
    }
}

void TfrmConsultaProdutos::closeEvent(QCloseEvent* event)
{
    GravaIni(kSecao, u"EMPRESA"_s, chave(dxBarLookupCbEmpresa));
    GravaIni(kSecao, u"TAB_PRECO"_s, chave(dxBarLookupCbTbPreco));
    GravaIni(kSecao, u"OPCAO_PESQUISA"_s, dxBarCbOpcPesquisa->currentText());
    GravaIni(kSecao, u"VALOR_PESQUISA"_s, cxBarEditItemVrPesquisa->text());
    emit fechou();
    QWidget::closeEvent(event);
}

bool TfrmConsultaProdutos::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cxBarEditItemVrPesquisa && event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_F2 || tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            act_IrExecute();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmConsultaProdutos::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_F2:
        if (btIr->isVisible()) {
            act_IrExecute();
        }
        return;
    case Qt::Key_F3:
        cxBarEditItemVrPesquisa->setFocus();
        cxBarEditItemVrPesquisa->selectAll();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TfrmConsultaProdutos::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        cxBarEditItemVrPesquisa->setFocus();
        cxBarEditItemVrPesquisa->selectAll();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

} // namespace quintor
