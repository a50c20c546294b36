#include "quintor/core/uConsultaProdutos.h"

#include "platform/ui/DBGrid.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/U_CPR001.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

using namespace Qt::StringLiterals;

namespace quintor {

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

    m_tela = MontaTelaProdutos(*this, m_cdsItens, Parametros().UTILIZA_GRADE == u"S"_s,
                               {u"Opções"_s, u"Vr Pesquisa(F3)"_s, u"Agrupar"_s,
                                {{u"Descricao_Complementar"_s, u"Descrição Complementar"_s}, {u"Codigo_de_Barras"_s, u"CBarras"_s},
                                 {u"Localizacao"_s, u"Local"_s}, {u"Codigo_do_item"_s, u"Código"_s},
                                 {u"Descricao_da_Marca"_s, u"Marca"_s}, {u"Observacao"_s, u"Observação"_s},
                                 {u"Codigo_Fornecedor"_s, u"Fornecedor"_s}, {u"Descricao_do_Grupo"_s, u"Grupo"_s}}});
    dxBarLookupCbEmpresa = m_tela.empresa;
    dxBarLookupCbTbPreco = m_tela.tabela;
    dxBarCbOpcPesquisa = m_tela.opcao;
    cxBarEditItemVrPesquisa = m_tela.valor;
    cxBarEditItemVrPesquisa->installEventFilter(this);
    chkDetalhe = m_tela.detalhe;
    chkAgrupar = m_tela.agrupa;
    btIr = m_tela.ir;
    btFechar = m_tela.fechar;
    tvProdutos = m_tela.grade;
    gbDados = m_tela.dados;
    barraStatus = m_tela.status;

    connect(btIr, &QPushButton::clicked, this, [this] { act_IrExecute(); });
    connect(btFechar, &QPushButton::clicked, this, [this] { close(); });
    auto* fechar = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    fechar->setContext(Qt::WidgetWithChildrenShortcut);
    connect(fechar, &QShortcut::activated, this, [this] { close(); });
    m_cdsItens.afterScroll += [this](db::DataSet&) {
        m_tela.mostraPosicao();
        m_tela.mostraDados();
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
    m_tela.leConfiguracao();
    act_IrExecute();
}

void TfrmConsultaProdutos::act_IrExecute()
{
    FiltroProdutos filtro;
    filtro.tipo = Parametros().UTILIZA_GRADE == u"N"_s ? u"(EST_ITENS.TIPO_DO_ITEM = 'D')  AND "_s
                                                      : u"(EST_ITENS.TIPO_DO_ITEM IN ('C','P','T','D')) AND "_s;
    // Blanks imported from the head office arrive as null: they count as empty.
    filtro.inativo = u"((EST_ITENS.INATIVO = 'N') OR (EST_ITENS.INATIVO = '') OR (EST_ITENS.INATIVO IS NULL)) AND "_s;
    m_tela.pesquisa(m_cdsTbPrIte, filtro, Parametros().UTILIZA_GRADE == u"S"_s);
}

void TfrmConsultaProdutos::closeEvent(QCloseEvent* event)
{
    m_tela.gravaConfiguracao();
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
    if (!m_tela.teclaJanela(event, [this] { act_IrExecute(); })) {
        QWidget::keyPressEvent(event);
    }
}

void TfrmConsultaProdutos::keyReleaseEvent(QKeyEvent* event)
{
    if (!m_tela.teclaSolta(event)) {
        QWidget::keyReleaseEvent(event);
    }
}

} // namespace quintor
