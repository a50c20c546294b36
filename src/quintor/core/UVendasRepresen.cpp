#include "quintor/core/UVendasRepresen.h"

#include "kit/Janelas.h"
#include "kit/UBarraBotoes.h"
#include "kit/UMensagensTolm.h"
#include "platform/db/FbConnection.h"
#include "platform/db/Query.h"
#include "platform/db/TransactionGuard.h"
#include "platform/os/Clock.h"
#include "platform/report/ReportError.h"
#include "platform/ui/EnterEscNavigator.h"
#include "platform/ui/WaitCursor.h"
#include "quintor/core/LeituraPedido.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/TSys.h"
#include "quintor/core/U_CPM001.h"
#include "quintor/core/URelatorio.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quintor {

namespace {

const char* const ColunasPedido =
    "VEN_PEDIDOC.NUMERO_DO_PEDIDO, VEN_PEDIDOC.CODIGO_DA_EMPRESA, VEN_PEDIDOC.NOME_FANTASIA_EMPRESA, "
    "VEN_PEDIDOC.CODIGO_DO_REPRESENTANTE, VEN_PEDIDOC.NOME_FANTASIA_REPRESENT, VEN_PEDIDOC.DATA_DE_EMISSAO, "
    "VEN_PEDIDOC.CODIGO, VEN_PEDIDOC.NOME_FANTASIA_EMITDEST, VEN_PEDIDOC.DESCRICAO_DA_DESTINACAO, "
    "VEN_PEDIDOC.DESCRICAO_CONDPAGTO, VEN_PEDIDOC.FORMA_DE_PAGAMENTO, VEN_PEDIDOC.VALOR_MERCADORIA";

} // namespace

TfrmVendasRepresen::TfrmVendasRepresen(QWidget* parent)
    : QWidget(parent)
    , m_dataIni(new QDateEdit(this))
    , m_dataFim(new QDateEdit(this))
    , m_analitico(new QRadioButton(QStringLiteral("Analítico"), this))
    , m_sintetico(new QRadioButton(QStringLiteral("Sintético"), this))
    , m_destinacao(new QRadioButton(QStringLiteral("Destinação"), this))
    , m_ok(new QPushButton(QStringLiteral("&Ok"), this))
    , m_sair(new QPushButton(QStringLiteral("&Sair"), this))
    , m_relatorio(std::make_unique<TRelatorio>(this))
{
    setObjectName(QStringLiteral("frmVendasRepresen"));
    setWindowTitle(QStringLiteral("Vendas por Representante"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_dataIni->setObjectName(QStringLiteral("edtDataInicial"));
    m_dataFim->setObjectName(QStringLiteral("edtDataFinal"));
    for (QDateEdit* d : {m_dataIni, m_dataFim}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    m_analitico->setObjectName(QStringLiteral("rbAnalitico"));
    m_sintetico->setObjectName(QStringLiteral("rbSintetico"));
    m_destinacao->setObjectName(QStringLiteral("rbDestinacao"));
    m_ok->setObjectName(QStringLiteral("btnOk"));
    m_sair->setObjectName(QStringLiteral("btnSair"));
    m_analitico->setChecked(true);
    auto* grupoTipo = new QButtonGroup(this);
    grupoTipo->addButton(m_analitico);
    grupoTipo->addButton(m_sintetico);
    grupoTipo->addButton(m_destinacao);

    auto* layout = new QVBoxLayout(this);
    auto* periodo = new QGroupBox(QStringLiteral("Informe o período"), this);
    auto* lp = new QHBoxLayout(periodo);
    auto* li = new QLabel(QStringLiteral("Data inicial"), periodo);
    li->setBuddy(m_dataIni);
    auto* lf = new QLabel(QStringLiteral("Data Final"), periodo);
    lf->setBuddy(m_dataFim);
    lp->addWidget(li);
    lp->addWidget(m_dataIni);
    lp->addWidget(lf);
    lp->addWidget(m_dataFim);
    layout->addWidget(periodo);
    auto* tipos = new QGroupBox(QStringLiteral("Informe o tipo"), this);
    auto* lt = new QHBoxLayout(tipos);
    lt->addWidget(m_analitico);
    lt->addWidget(m_sintetico);
    lt->addWidget(m_destinacao);
    layout->addWidget(tipos);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_ok);
    botoes->addWidget(m_sair);
    layout->addLayout(botoes);
    setTabOrder(m_dataIni, m_dataFim);
    setTabOrder(m_dataFim, m_analitico);
    setTabOrder(m_analitico, m_ok);
    setTabOrder(m_ok, m_sair);
    new ui::EnterEscNavigator(this);

    connect(m_ok, &QPushButton::clicked, this, [this]() { btnOkClick(); });
    connect(m_sair, &QPushButton::clicked, this, &QWidget::close);
    m_dataIni->setDate(os::Clock::today());
    m_dataFim->setDate(os::Clock::today());
}

TfrmVendasRepresen::~TfrmVendasRepresen() = default;

void TfrmVendasRepresen::showEvent(QShowEvent* event)
{
    if (!m_mostrado) {
        m_mostrado = true;
        m_dataIni->setDate(os::Clock::today());
        m_dataFim->setDate(os::Clock::today());
        m_dataIni->setFocus();
    }
    QWidget::showEvent(event);
}

void TfrmVendasRepresen::closeEvent(QCloseEvent* event)
{
    if (kit::TBarraBotoes* barra = kit::barraBotoes()) {
        if (barra->formularios().contains(this)) {
            barra->DelButton(this);
        }
    }
    event->accept();
}

void TfrmVendasRepresen::defineTipo(Tipo tipo)
{
    (tipo == Tipo::Analitico ? m_analitico : tipo == Tipo::Sintetico ? m_sintetico : m_destinacao)->setChecked(true);
}

TfrmVendasRepresen::Tipo TfrmVendasRepresen::tipo() const
{
    return m_sintetico->isChecked() ? Tipo::Sintetico : m_destinacao->isChecked() ? Tipo::Destinacao : Tipo::Analitico;
}

QString TfrmVendasRepresen::Modelo(Tipo tipo)
{
    return tipo == Tipo::Analitico ? QStringLiteral("RM_0031") : tipo == Tipo::Sintetico ? QStringLiteral("RM_0032")
                                                                                            : QStringLiteral("RM_0033");
}

QString TfrmVendasRepresen::Sql(Tipo tipo, bool variosRepresentantes, int pedidosDeFora)
{
    QString r = variosRepresentantes ? QString()
                                     : QStringLiteral(" AND (VEN_PEDIDOC.CODIGO_DO_REPRESENTANTE =:PCODIGO_DO_REPRESENTANTE) ");
    if (pedidosDeFora > 0) {
        QStringList nomes;
        for (int i = 0; i < pedidosDeFora; ++i) {
            nomes << QStringLiteral(":pFORA_%1").arg(i);
        }
        r += QStringLiteral(" AND (VEN_PEDIDOC.NUMERO_DO_PEDIDO NOT IN (%1)) ").arg(nomes.join(QStringLiteral(", ")));
    }
    const QString periodo = QStringLiteral("WHERE (VEN_PEDIDOC.DATA_INCLUSAO BETWEEN :pDATA_INICIO AND :pDATA_FIM) ");
    const QString colunas = QString::fromLatin1(ColunasPedido);
    switch (tipo) {
    case Tipo::Analitico:
        return QStringLiteral("SELECT ") + colunas
               + QStringLiteral(", VEN_PEDIDOC.VALOR_NOTA_FISCAL, VEN_PEDIDOG.ITEM_DO_PEDIDO, VEN_PEDIDOG.CODIGO_DO_ITEM, "
                                "VEN_PEDIDOG.DESCRICAO_DO_ITEM, VEN_PEDIDOG.QUANTIDADE, VEN_PEDIDOG.UNIDADE_FISCAL, "
                                "VEN_PEDIDOG.PRECO_UNITARIO, VEN_PEDIDOG.PRECO_TOTAL FROM VEN_PEDIDOC INNER JOIN VEN_PEDIDOG ON "
                                "(VEN_PEDIDOC.NUMERO_DO_PEDIDO = VEN_PEDIDOG.NUMERO_DO_PEDIDO) ")
               + periodo + r
               + QStringLiteral("ORDER BY VEN_PEDIDOC.CODIGO_DA_EMPRESA, VEN_PEDIDOC.CODIGO_DO_REPRESENTANTE, VEN_PEDIDOC.CODIGO, "
                                "VEN_PEDIDOC.NUMERO_DO_PEDIDO, VEN_PEDIDOG.ITEM_DO_PEDIDO");
    case Tipo::Sintetico: {
        const QString grupo = colunas + QStringLiteral(", VEN_PEDIDOC.CGC, VEN_PEDIDOC.RAZAO_SOCIAL, VEN_PEDIDOC.VALOR_NOTA_FISCAL");
        return QStringLiteral("SELECT ") + grupo
               + QStringLiteral(", SUM(VEN_PEDIDOG.QUANTIDADE) AS QUANTIDADE FROM VEN_PEDIDOC INNER JOIN VEN_PEDIDOG ON "
                                "(VEN_PEDIDOC.NUMERO_DO_PEDIDO = VEN_PEDIDOG.NUMERO_DO_PEDIDO) ")
               + periodo + r + QStringLiteral("GROUP BY ") + grupo
               + QStringLiteral(" ORDER BY VEN_PEDIDOC.CODIGO_DA_EMPRESA, VEN_PEDIDOC.CODIGO_DO_REPRESENTANTE, "
                                "VEN_PEDIDOC.CODIGO, VEN_PEDIDOC.NUMERO_DO_PEDIDO");
    }
    case Tipo::Destinacao:
        return QStringLiteral(
                   "SELECT VEN_PEDIDOC.NUMERO_DO_PEDIDO, VEN_PEDIDOC.CODIGO_DA_EMPRESA, VEN_PEDIDOC.NOME_FANTASIA_EMPRESA, "
                   "VEN_PEDIDOC.CODIGO_DO_REPRESENTANTE, VEN_PEDIDOC.NOME_FANTASIA_REPRESENT, VEN_PEDIDOC.DATA_DE_EMISSAO, "
                   "VEN_PEDIDOC.CODIGO, VEN_PEDIDOC.NOME_FANTASIA_EMITDEST, VEN_PEDIDOC.CODIGO_DA_DESTINACAO, "
                   "VEN_PEDIDOC.DESCRICAO_DA_DESTINACAO, VEN_PEDIDOC.DESCRICAO_CONDPAGTO, VEN_PEDIDOC.FORMA_DE_PAGAMENTO, "
                   "VEN_PEDIDOC.VALOR_MERCADORIA, VEN_PEDIDOC.VALOR_MERCADORIA_LIQUIDO, VEN_PEDIDOC.VALOR_DESCONTO, "
                   "VEN_PEDIDOC.CGC, VEN_PEDIDOC.RAZAO_SOCIAL, VEN_PEDIDOC.VALOR_NOTA_FISCAL FROM VEN_PEDIDOC ")
               + periodo + r
               + QStringLiteral("ORDER BY VEN_PEDIDOC.CODIGO_DA_EMPRESA, VEN_PEDIDOC.CODIGO_DO_REPRESENTANTE, "
                                "VEN_PEDIDOC.CODIGO_DA_DESTINACAO, VEN_PEDIDOC.NUMERO_DO_PEDIDO");
    }
    return QString();
}

report::PreviewWindow* TfrmVendasRepresen::btnOkClick()
{
    TDM_Cupom* dm = DM_Cupom();
    if (!dm) {
        return nullptr;
    }
    const Tipo t = tipo();
    const bool varios = Parametros().VariosRepresentantes;
    db::FbConnection& conexao = dm->IBCConnection();
    auto filtro = [&](db::Query& q) {
        q.setParam(QStringLiteral("pDATA_INICIO"), m_dataIni->date());
        q.setParam(QStringLiteral("pDATA_FIM"), m_dataFim->date());
        if (!varios) {
            q.setParam(QStringLiteral("PCODIGO_DO_REPRESENTANTE"), Sys().Cod_Representante);
        }
    };
    // The orders of the period are asked one by one, in the transaction that then reads them: one
    // being entered or altered is left out (its stored lines are half old, half new) and named.
    QStringList deFora;
    std::unique_ptr<db::Query> consulta;
    try {
        ui::WaitCursor espera;
        db::TransactionGuard guarda(conexao);
        {
            db::Query pedidos(conexao, QStringLiteral("SELECT VEN_PEDIDOC.NUMERO_DO_PEDIDO FROM VEN_PEDIDOC "
                                                      "WHERE (VEN_PEDIDOC.DATA_INCLUSAO BETWEEN :pDATA_INICIO AND :pDATA_FIM) ")
                                          + (varios ? QString()
                                                    : QStringLiteral(" AND (VEN_PEDIDOC.CODIGO_DO_REPRESENTANTE =:PCODIGO_DO_REPRESENTANTE) "))
                                          + QStringLiteral("ORDER BY VEN_PEDIDOC.NUMERO_DO_PEDIDO"));
            filtro(pedidos);
            QStringList numeros;
            for (pedidos.open(); !pedidos.eof(); pedidos.next()) {
                numeros << pedidos.fieldByName(QStringLiteral("NUMERO_DO_PEDIDO")).asString();
            }
            for (const QString& numero : numeros) {
                if (PedidoComoGravado(conexao, numero).estado == LeituraPedido::EmEdicao) {
                    deFora << numero;
                }
            }
        }
        consulta = std::make_unique<db::Query>(conexao, Sql(t, varios, int(deFora.size())));
        consulta->setName(QStringLiteral("dsVendasRepresen"));
        filtro(*consulta);
        for (int i = 0; i < deFora.size(); ++i) {
            consulta->setParam(QStringLiteral("pFORA_%1").arg(i), deFora.at(i));
        }
        consulta->open();
        // Every row read in this transaction: the report reads them after it.
        consulta->last();
        consulta->first();
        guarda.commit();
    } catch (const std::exception& e) {
        kit::TMensagens::MSG_Erro(QString::fromUtf8(e.what()));
        return nullptr;
    }
    if (!deFora.isEmpty()) {
        kit::TMensagens::MSG_Atencao(QStringLiteral("Pedido(s) em digitação ou alteração fora do relatório: %1 !")
                                         .arg(deFora.join(QStringLiteral(", "))));
    }
    try {
        if (consulta->eof()) {
            kit::TMensagens::MSG_Informacao(QStringLiteral("Sem registros !"));
            return nullptr;
        }
        m_relatorio->DataSets().append(consulta.get());
        m_relatorio->SetFRVariable(QStringLiteral("pDATA_INICIO"), m_dataIni->date().toString(QStringLiteral("dd.MM.yyyy")),
                                   QStringLiteral("Parametros"));
        m_relatorio->SetFRVariable(QStringLiteral("pDATA_FIM"), m_dataFim->date().toString(QStringLiteral("dd.MM.yyyy")),
                                   QStringLiteral("Parametros"));
        report::PreviewWindow* preview = nullptr;
        try {
            preview = m_relatorio->Imprimir(Modelo(t), true);
        } catch (...) {
            m_relatorio->DelFRVariable(QStringLiteral("pDATA_INICIO"));
            m_relatorio->DelFRVariable(QStringLiteral("pDATA_FIM"));
            throw;
        }
        m_relatorio->DelFRVariable(QStringLiteral("pDATA_INICIO"));
        m_relatorio->DelFRVariable(QStringLiteral("pDATA_FIM"));
        return preview;
    } catch (const report::ReportError& e) {
        m_relatorio->DataSets().clear();
        kit::TMensagens::MSG_Erro(e.message());
    } catch (const std::exception& e) {
        m_relatorio->DataSets().clear();
        kit::TMensagens::MSG_Erro(QString::fromUtf8(e.what()));
    }
    return nullptr;
}

} // namespace quintor
