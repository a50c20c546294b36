#include "quintor/orders/UConsulta.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/Connection.h"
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
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace quintor {

namespace {

const QString kSecao = QStringLiteral("CONSULTA_ITENS");

bool comGrade()
{
    return Parametros().UTILIZA_GRADE == QLatin1String("S");
}

// Fills a picker with (key, text) rows of a statement; the text shown is the key.
void preenche(QComboBox* combo, const QString& sql)
{
    combo->clear();
    if (!TDados::temConexao()) {
        return;
    }
    auto rs = TDados::conexao().select(sql);
    while (rs->next()) {
        const QString chave = rs->value(0).toString();
        combo->addItem(chave + QStringLiteral(" - ") + rs->value(1).toString(), chave);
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

TFConsulta::TFConsulta(QWidget* parent)
    : QDialog(parent)
    , m_empresa(new QComboBox(this))
    , m_tabela(new QComboBox(this))
    , m_opcao(new QComboBox(this))
    , m_valor(new QLineEdit(this))
    , m_detalhe(new QCheckBox(QStringLiteral("Detalhe"), this))
    , m_agrupa(new QCheckBox(QStringLiteral("Agrupa"), this))
    , m_ir(new QPushButton(QStringLiteral("Ir (F2)"), this))
    , m_fechar(new QPushButton(QStringLiteral("Fechar (Alt+F4)"), this))
    , m_grade(new ui::DBGrid(this))
    , m_dados(new QGroupBox(QStringLiteral("Dados"), this))
    , m_status(new ui::StatusPanelBar(this))
{
    setObjectName(QStringLiteral("FConsulta"));
    setWindowTitle(QStringLiteral("Consulta Produtos"));
    resize(900, 560);

    DeclaraConjuntosProdutos(m_cdsItens, m_cdsTbPrIte);
    CriaDataSet(m_cdsItens);
    CriaDataSet(m_cdsTbPrIte);

    m_empresa->setObjectName(QStringLiteral("dxBarLookupCbEmpresa"));
    m_tabela->setObjectName(QStringLiteral("dxBarLookupCbTbPreco"));
    m_opcao->setObjectName(QStringLiteral("dxBarCbOpcPesquisa"));
    m_valor->setObjectName(QStringLiteral("cxBarEditItemVrPesquisa"));
    m_ir->setObjectName(QStringLiteral("act_Ir"));
    m_fechar->setObjectName(QStringLiteral("act_Fechar"));
    m_opcao->addItems(OpcoesPesquisaProdutos());
    m_opcao->setCurrentIndex(-1);
    m_ir->setAutoDefault(false);
    m_fechar->setAutoDefault(false);
    m_valor->installEventFilter(this);
    connect(m_valor, &QLineEdit::textEdited, this, [this](const QString& texto) {
        const int pos = m_valor->cursorPosition();
        m_valor->setText(texto.toUpper());
        m_valor->setCursorPosition(pos);
    });

    auto* barra = new QHBoxLayout;
    auto rotulo = [this, barra](const QString& texto, QWidget* w) {
        auto* l = new QLabel(texto, this);
        l->setBuddy(w);
        barra->addWidget(l);
        barra->addWidget(w);
    };
    rotulo(QStringLiteral("Empresa"), m_empresa);
    rotulo(QStringLiteral("Tabela Preço"), m_tabela);
    rotulo(QStringLiteral("Opções"), m_opcao);
    rotulo(QStringLiteral("Vr Pesquisa (F3)"), m_valor);
    barra->addWidget(m_detalhe);
    barra->addWidget(m_agrupa);
    barra->addWidget(m_ir);
    barra->addWidget(m_fechar);

    m_grade->setObjectName(QStringLiteral("tvProdutos"));
    m_grade->setDataSet(&m_cdsItens);
    ConfiguraGradeProdutos(*m_grade, comGrade());
    m_grade->view()->installEventFilter(this);
    connect(m_grade->view(), &QTableView::doubleClicked, this, [this] { Seleciona(); });

    auto* formDados = new QFormLayout(m_dados);
    for (const auto& [campo, texto] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Descricao_Complementar", "Descrição Complementar"}, {"Codigo_do_item", "Código"},
             {"Codigo_de_Barras", "CBarras"}, {"Localizacao", "Local"}, {"Descricao_da_Marca", "Marca"},
             {"Codigo_Fornecedor", "Fornecedor"}, {"Descricao_do_Grupo", "Grupo"}, {"Observacao", "Observação"}}) {
        auto* l = new QLabel(m_dados);
        l->setObjectName(QString::fromLatin1(campo));
        l->setWordWrap(true);
        formDados->addRow(QString::fromUtf8(texto), l);
        m_rotulosDados.append({QString::fromLatin1(campo), l});
    }
    m_dados->setVisible(false);

    m_status->addPanel(160);
    m_status->addPanel();
    m_status->setPanelText(1, QStringLiteral(" [Enter] Selecionar   "));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(barra);
    auto* meio = new QHBoxLayout;
    meio->addWidget(m_grade, 1);
    meio->addWidget(m_dados);
    layout->addLayout(meio, 1);
    layout->addWidget(m_status);

    connect(m_ir, &QPushButton::clicked, this, [this] { act_IrExecute(); });
    connect(m_fechar, &QPushButton::clicked, this, [this] { reject(); });
    connect(m_detalhe, &QCheckBox::toggled, m_dados, &QWidget::setVisible);
    connect(m_agrupa, &QCheckBox::toggled, this, [this](bool v) { m_grade->setGroupPanelVisible(v); });
    m_cdsItens.afterScroll += [this](db::DataSet&) {
        mostraPosicao();
        mostraDados();
    };
}

TFConsulta::~TFConsulta()
{
    m_grade->setDataSet(nullptr);
}

void TFConsulta::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TFConsulta::carregaListas()
{
    try {
        preenche(m_empresa, QStringLiteral("SELECT CAD_EMPRESAS.CODIGO_DA_EMPRESA, CAD_EMPRESAS.RAZAO_SOCIAL_EMPRESA "
                                           "FROM CAD_EMPRESAS ORDER BY CAD_EMPRESAS.CODIGO_DA_EMPRESA"));
        preenche(m_tabela, QStringLiteral("SELECT VEN_TBPRCAB.CODIGO_DA_TABELA, VEN_TBPRCAB.DESCRICAO_DA_TABELA FROM VEN_TBPRCAB "
                                          "WHERE (VEN_TBPRCAB.USA_TLMK = 'S') AND (VEN_TBPRCAB.ATIVA = 'S') "
                                          "ORDER BY VEN_TBPRCAB.CODIGO_DA_TABELA"));
    } catch (const std::exception& e) {
        kit::TMensagens::MSG_Erro(mensagemDe(e));
    }
}

void TFConsulta::FormShow()
{
    Item_Selecionado.clear();
    carregaListas();
    escolhe(m_empresa, LeIni(kSecao, QStringLiteral("EMPRESA"), Parametros().CODIGO_EMPRESA));
    escolhe(m_tabela, LeIni(kSecao, QStringLiteral("TAB_PRECO")));
    m_opcao->setCurrentIndex(m_opcao->findText(LeIni(kSecao, QStringLiteral("OPCAO_PESQUISA"))));
    m_valor->setText(LeIni(kSecao, QStringLiteral("VALOR_PESQUISA")));
    m_valor->setFocus();
    ConfiguraGradeProdutos(*m_grade, comGrade());
    act_IrExecute();
}

void TFConsulta::act_IrExecute()
{
    struct Checagem
    {
        bool falta;
        const char* mensagem;
        QWidget* foco;
    };
    const Checagem checagens[] = {
        {m_empresa->currentIndex() < 0, "Informe a Empresa!", m_empresa},
        {m_tabela->currentIndex() < 0, "Informe a Tabela de Preços!", m_tabela},
        {m_opcao->currentIndex() < 0, "Informe a Opção de Pesquisa!", m_opcao},
        {m_valor->text().isEmpty(), "Informe o valor de Pesquisa!", m_valor},
    };
    for (const Checagem& c : checagens) {
        if (c.falta) {
            kit::TMensagens::MSG_Atencao(QString::fromUtf8(c.mensagem));
            c.foco->setFocus();
            return;
        }
    }
    FiltroProdutos filtro;
    filtro.tipo = comGrade() ? QStringLiteral("(EST_ITENS.TIPO_DO_ITEM = 'D')  AND ")
                             : QStringLiteral("(EST_ITENS.TIPO_DO_ITEM IN ('C','P','T','D')) AND ");
    filtro.inativo = QStringLiteral("((EST_ITENS.INATIVO = 'N') OR (EST_ITENS.INATIVO IS NULL)) AND ");
    try {
        ui::WaitCursor cursor;
        m_grade->setDataSet(nullptr);
        PesquisaProdutos(m_cdsItens, m_cdsTbPrIte, m_opcao->currentIndex(), m_valor->text(), filtro, chave(m_tabela));
    } catch (const std::exception& e) {
        m_grade->setDataSet(&m_cdsItens);
        ConfiguraGradeProdutos(*m_grade, comGrade());
        kit::TMensagens::MSG_Erro(mensagemDe(e));
        return;
    }
    m_grade->setDataSet(&m_cdsItens);
    ConfiguraGradeProdutos(*m_grade, comGrade());
    mostraPosicao();
    mostraDados();
}

void TFConsulta::Seleciona()
{
    if (m_cdsItens.isActive() && !m_cdsItens.isEmpty()) {
        Item_Selecionado = m_cdsItens.fieldByName(comGrade() ? QStringLiteral("Referencia") : QStringLiteral("Codigo_do_item")).asString();
    } else {
        Item_Selecionado.clear();
    }
    accept();
}

void TFConsulta::mostraPosicao()
{
    const int total = m_cdsItens.isActive() ? m_cdsItens.recordCount() : 0;
    const int atual = total > 0 ? m_cdsItens.recNo() : 0;
    m_status->setPanelText(0, QStringLiteral("%1 de %2").arg(atual).arg(total));
}

void TFConsulta::mostraDados()
{
    const bool tem = m_cdsItens.isActive() && !m_cdsItens.isEmpty();
    for (const auto& [campo, rotulo] : m_rotulosDados) {
        rotulo->setText(tem ? m_cdsItens.fieldByName(campo).asString() : QString());
    }
}

void TFConsulta::done(int resultado)
{
    GravaIni(kSecao, QStringLiteral("EMPRESA"), chave(m_empresa));
    GravaIni(kSecao, QStringLiteral("TAB_PRECO"), chave(m_tabela));
    GravaIni(kSecao, QStringLiteral("OPCAO_PESQUISA"), m_opcao->currentText());
    GravaIni(kSecao, QStringLiteral("VALOR_PESQUISA"), m_valor->text());
    QDialog::done(resultado);
}

bool TFConsulta::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_valor && event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_F2 || tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            act_IrExecute();
            return true;
        }
    }
    if (watched == m_grade->view() && event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            Seleciona();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TFConsulta::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_F2:
        if (m_ir->isVisible()) {
            act_IrExecute();
        }
        return;
    case Qt::Key_F3:
        m_valor->setFocus();
        m_valor->selectAll();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Seleciona();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TFConsulta::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        m_valor->setFocus();
        m_valor->selectAll();
        return;
    }
    QDialog::keyReleaseEvent(event);
}

} // namespace quintor
