#include "quintor/core/UDmReport.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/FbConnection.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportPrinter.h"
#include "quintor/core/LeituraPedido.h"
#include "quintor/core/TDados.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/U_CPM001.h"
#include "quintor/core/U_CPR001.h"
#include "quintor/core/URelatorio.h"

#include <QPointer>

namespace quintor {

namespace {

TDmReport* g_dmReport = nullptr;

} // namespace

TDmReport* DmReport()
{
    return g_dmReport;
}

void defineDmReport(TDmReport* dmReport)
{
    g_dmReport = dmReport;
}

TDmReport::TDmReport(TDM_Cupom& dm)
    : m_dm(dm)
    , m_diretorio(DiretorioSistema())
    , m_qryTpGrade(std::make_unique<db::Query>(
          dm.IBCConnection(),
          QStringLiteral("SELECT EST_TPGRADE.CODIGO_DA_GRADE, EST_TPGRADE.TITULO_GRADE1, EST_TPGRADE.TITULO_GRADE2, "
                         "EST_TPGRADE.TITULO_GRADE3, EST_TPGRADE.TITULO_GRADE4, EST_TPGRADE.TITULO_GRADE5, "
                         "EST_TPGRADE.TITULO_GRADE6, EST_TPGRADE.TITULO_GRADE7, EST_TPGRADE.TITULO_GRADE8, "
                         "EST_TPGRADE.TITULO_GRADE9, EST_TPGRADE.TITULO_GRADE10, EST_TPGRADE.TITULO_GRADE11, "
                         "EST_TPGRADE.TITULO_GRADE12 FROM EST_TPGRADE WHERE EST_TPGRADE.CODIGO_DA_GRADE IN "
                         "(SELECT VEN_PEDIDOG.CODIGO_DA_GRADE FROM VEN_PEDIDOG "
                         "WHERE VEN_PEDIDOG.NUMERO_DO_PEDIDO = :pNUMERO_DO_PEDIDO) "
                         "ORDER BY EST_TPGRADE.CODIGO_DA_GRADE")))
{
    m_qryTpGrade->setName(QStringLiteral("ibcQryEST_TpGrade"));
}

TDmReport::~TDmReport()
{
    if (g_dmReport == this) {
        g_dmReport = nullptr;
    }
}

void TDmReport::SetFRVariable(const QString& nome, const QVariant& valor, const QString& categoria)
{
    m_variaveis.setFRVariable(nome, valor, categoria);
}

void TDmReport::DelFRVariable(const QString& nome)
{
    m_variaveis.delFRVariable(nome);
}

bool TDmReport::ScriptImpressao(const QString& empresa, QString& nome)
{
    nome.clear();
    TDados dados(QStringLiteral("SELECT VEN_P_QUIWIN.SCRIPT_IMPRESSAO, VEN_P_QUIWIN.SCRIPT_IMPRESSAOG FROM VEN_P_QUIWIN "
                                "WHERE (VEN_P_QUIWIN.CODIGO_EMPRESA = :pEmpresa)"),
                 {{QStringLiteral("pEmpresa"), empresa}});
    db::Query& q = dados.GetDados();
    if (!q.isActive() || q.eof()) {
        kit::TMensagens::MSG_Erro(QStringLiteral("Empresa não cadastrada em P_QuiWin !"));
        return false;
    }
    nome = Parametros().UTILIZA_GRADE == QLatin1String("S") ? q.fieldByName(QStringLiteral("SCRIPT_IMPRESSAOG")).asString()
                                                             : q.fieldByName(QStringLiteral("SCRIPT_IMPRESSAO")).asString();
    nome = nome.trimmed();
    if (!NomeRelatorioValido(nome)) {
        kit::TMensagens::MSG_Erro(QStringLiteral("Relatório de impressão inválido em P_QuiWin: \"%1\"").arg(nome));
        nome.clear();
        return false;
    }
    return true;
}

bool TDmReport::ImprimirRomaneio()
{
    QString nome;
    if (!ScriptImpressao(Parametros().CODIGO_EMPRESA, nome)) {
        return false;
    }
    try {
        Imprimir(nome);
    } catch (const report::ReportError& e) {
        kit::TMensagens::MSG_Erro(e.message());
        return false;
    } catch (const std::exception& e) {
        kit::TMensagens::MSG_Erro(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

report::PreparedReport TDmReport::Prepara(const QString& aRelatorio)
{
    if (!NomeRelatorioValido(aRelatorio)) {
        throw report::ReportError(QStringLiteral("Nome de relatório inválido: \"%1\"").arg(aRelatorio));
    }
    report::Report relatorio;
    relatorio.loadFromFile(ArquivoRelatorio(aRelatorio));
    relatorio.setDataSet(QStringLiteral("qryFaturaC"), &m_dm.ibctbVEN_PedidoC());
    relatorio.setDataSet(QStringLiteral("qryFaturaI"), &m_dm.ibctbVEN_PedidoG());
    relatorio.setDataSet(QStringLiteral("FrxQryFaturaI"), &m_dm.ibctbVEN_PedidoG());
    relatorio.setDataSet(QStringLiteral("qryFaturaV"), &m_dm.ibctbVEN_PedidoV());
    relatorio.setDataSet(QStringLiteral("qryPedidoD"), &m_dm.tabela(QStringLiteral("ibctbVEN_PedidoD")));
    relatorio.setDataSet(QStringLiteral("qryPedLote"), &m_dm.tabela(QStringLiteral("ibctbVEN_PedLote")));
    relatorio.setDataSet(QStringLiteral("qryDestin"), &m_dm.ibctbDestin());
    relatorio.setDataSet(QStringLiteral("qryVEN_TpGrade"), m_qryTpGrade.get());
    if (m_padrao) {
        relatorio.setDataSet(QStringLiteral("dsPadrao"), m_padrao);
    }
    relatorio.setVariables(m_variaveis);
    // The order's details that nobody opened yet are opened for the run (under the header as it
    // stands) and closed again.
    QList<db::Table*> abertas;
    if (m_dm.ibctbVEN_PedidoC().isActive()) {
        for (db::Table* t : {&m_dm.ibctbVEN_PedidoG(), &m_dm.ibctbVEN_PedidoV(), &m_dm.tabela(QStringLiteral("ibctbVEN_PedidoD")),
                             &m_dm.tabela(QStringLiteral("ibctbVEN_PedLote")), &m_dm.ibctbDestin()}) {
            if (!t->isActive()) {
                t->open();
                abertas.append(t);
            }
        }
    }
    auto fecha = [&]() {
        for (db::Table* t : abertas) {
            t->close();
        }
    };
    report::PreparedReport preparado;
    try {
        preparado = relatorio.prepare();
    } catch (...) {
        fecha();
        throw;
    }
    fecha();
    return preparado;
}

void TDmReport::Imprimir(const QString& aRelatorio)
{
    db::Table& pedidoC = m_dm.ibctbVEN_PedidoC();
    db::Table& pedidoG = m_dm.ibctbVEN_PedidoG();
    const QString numero = pedidoC.isActive() ? pedidoC.fieldByName(QStringLiteral("NUMERO_DO_PEDIDO")).asString() : QString();
    // Only a finished order is printed: not one another station (or a program that died) is
    // entering or altering. The order this station has just stored is finished (its mark says so).
    if (!numero.isEmpty()) {
        if (const LeituraPedido estado = PodeMostrarPedidoAgora(m_dm.IBCConnection(), numero); estado == LeituraPedido::EmEdicao) {
            throw report::ReportError(QStringLiteral("O pedido %1 %2 !").arg(numero, MotivoLeitura(estado)));
        }
    }
    const QString filtroAnterior = pedidoC.filter();
    const bool filtradoAntes = pedidoC.isFiltered();
    const QString ordemAnterior = pedidoG.indexFieldNames();
    auto restaura = [&]() {
        // Puts back what was found, whatever happened; a failure here must not hide the first.
        try {
            pedidoC.setFilter(filtroAnterior);
            pedidoC.setFiltered(filtradoAntes);
            if (pedidoC.isActive() && !numero.isEmpty()) {
                pedidoC.locate(QStringLiteral("NUMERO_DO_PEDIDO"), numero);
            }
            if (pedidoG.indexFieldNames() != ordemAnterior) {
                pedidoG.setIndexFieldNames(ordemAnterior);
            }
        } catch (...) {
        }
        pedidoC.enableControls();
    };
    pedidoC.disableControls();
    report::PreparedReport preparado;
    try {
        QString n = numero;
        n.replace(QLatin1Char('\''), QLatin1String("''"));
        pedidoC.setFilter(QStringLiteral("NUMERO_DO_PEDIDO='%1'").arg(n));
        pedidoC.setFiltered(true);
        const QString upper = aRelatorio.toUpper();
        if (upper == QLatin1String("PD_7326") || upper == QLatin1String("PD_7326L")) {
            pedidoG.setIndexFieldNames(QStringLiteral("CODIGO_DO_ITEM"));
        } else if (upper == QLatin1String("PD_7323") || upper == QLatin1String("PD_7323G")) {
            pedidoG.setIndexFieldNames(QStringLiteral("CODIGO_DA_GRADE"));
        }
        preparado = Prepara(aRelatorio);
    } catch (...) {
        restaura();
        throw;
    }
    restaura();
    const QString escolha = kit::TMensagens::MSG_ListaOpcoes(
        {QStringLiteral("Impressora=I"), QStringLiteral("Video=V"), QStringLiteral("Cancela=C")},
        QStringLiteral("Selecione a saída do relatório:"), 0);
    if (escolha.startsWith(QLatin1Char('I'))) {
        report::ReportPrinter::printToDefault(preparado);
    } else if (escolha.startsWith(QLatin1Char('V'))) {
        AbrePreview(std::move(preparado));
    }
}

} // namespace quintor
