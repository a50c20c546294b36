/*
 * Renders one stored order into a PDF in the "Enviar" folder. GeraPdfPedido borrows the data
 * module's order tables and the report module. It refuses an order that is being entered or
 * altered, finds the header with the caller's filter switched off, and points the report variable
 * P_PEDIDO and the grade query at the order. It then filters the header to that order while the
 * template is prepared and exported, writing to a temporary name that is then published to the
 * final one. One cleanup lambda restores what the call changed; it runs before every return and
 * before any exception is rethrown.
 */
#include "quintor/orders/GeraPdfPedido.h"

#include "kit/UMensagensTolm.h"
#include "platform/archive/ArquivoInteiro.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/os/Clock.h"
#include "platform/report/PdfExport.h"
#include "platform/report/ReportError.h"
#include "quintor/core/LeituraPedido.h"
#include "quintor/core/TParametros.h"
#include "quintor/core/UDmReport.h"
#include "quintor/core/U_CPM001.h"
#include "quintor/core/U_CPR001.h"

#include <QDir>

namespace quintor {

namespace {

// The customer code becomes part of the file name, so only a non-empty run of ASCII letters and
// digits passes: "0123" passes, while "01/23", "01 23" or a code with an accented letter fail.
bool codigoSimples(const QString& texto)
{
    if (texto.isEmpty()) {
        return false;
    }
    for (QChar c : texto) {
        if (!(c.unicode() < 128 && c.isLetterOrNumber())) {
            return false;
        }
    }
    return true;
}

} // namespace

QString PastaEnviar()
{
    // mkpath also creates missing parent folders and does nothing when the folder exists; the
    // trailing "/" lets callers append a file name directly.
    const QString pasta = QDir(DiretorioSistema()).filePath(QStringLiteral("Enviar"));
    QDir().mkpath(pasta);
    return pasta + QLatin1Char('/');
}

bool GeraPdfPedido(const QString& numero, QString& caminho)
{
    // Emptied before any check, so every false answer and every exception leaves the caller with
    // no path.
    caminho.clear();
    TDM_Cupom* dmp = DM_Cupom();
    TDmReport* modulo = DmReport();
    if (!dmp || !modulo) {
        throw report::ReportError(QStringLiteral("Módulo de relatórios não criado."));
    }
    TDM_Cupom& dm = *dmp;
    // Only a finished order goes to a customer: not one being entered or altered.
    if (const LeituraPedido estado = PodeLerPedidoAgora(dm.IBCConnection(), numero); estado == LeituraPedido::EmEdicao) {
        kit::TMensagens::MSG_Atencao(QStringLiteral("O pedido %1 %2 !").arg(numero, MotivoLeitura(estado)));
        return false;
    }
    db::Table& pedidoC = dm.ibctbVEN_PedidoC();
    db::Table& pedidoG = dm.ibctbVEN_PedidoG();
    db::Table& pedidoV = dm.ibctbVEN_PedidoV();
    // Only tables that this call opened are closed by the cleanup, so a caller's open tables stay
    // open.
    const bool abriu = !pedidoC.isActive();
    if (abriu) {
        pedidoC.open();
        pedidoG.open();
        pedidoV.open();
    }
    const QString filtroAnterior = pedidoC.filter();
    const bool filtradoAntes = pedidoC.isFiltered();
    const QString ordemAnterior = pedidoG.indexFieldNames();
    // When the tables were already open, the caller's current order is kept so the cleanup can
    // return to that row.
    const QString numeroAnterior = abriu ? QString() : pedidoC.fieldByName(QStringLiteral("NUMERO_DO_PEDIDO")).asString();
    QString numeroPedido;
    // The cleanup goes back to the printed order once it was found, and otherwise to the caller's
    // previous row. It swallows its own exceptions so that restoring never replaces the original
    // error or result.
    auto limpa = [&]() {
        try {
            modulo->DelFRVariable(QStringLiteral("P_PEDIDO"));
            pedidoC.setFilter(filtroAnterior);
            pedidoC.setFiltered(filtradoAntes);
            if (!numeroPedido.isEmpty()) {
                pedidoC.locate(QStringLiteral("NUMERO_DO_PEDIDO"), numeroPedido);
            } else if (!numeroAnterior.isEmpty()) {
                pedidoC.locate(QStringLiteral("NUMERO_DO_PEDIDO"), numeroAnterior);
            }
            if (pedidoG.indexFieldNames() != ordemAnterior) {
                pedidoG.setIndexFieldNames(ordemAnterior);
            }
            modulo->ibcQryEST_TpGrade().close();
            if (abriu) {
                pedidoV.close();
                pedidoG.close();
                pedidoC.close();
            }
        } catch (...) {
        }
    };
    try {
        // A filter of the caller could hide the order: look for it without one.
        pedidoC.setFiltered(false);
        if (!pedidoC.locate(QStringLiteral("NUMERO_DO_PEDIDO"), numero)) {
            limpa();
            return false;
        }
        numeroPedido = pedidoC.fieldByName(QStringLiteral("NUMERO_DO_PEDIDO")).asString();
        const QString cliente = pedidoC.fieldByName(QStringLiteral("CODIGO")).asString();
        // The number is passed through QuotedToFR so the report script reads it as a quoted value.
        modulo->SetFRVariable(QStringLiteral("P_PEDIDO"), TDmReport::QuotedToFR(numeroPedido), QStringLiteral("Parametros"));
        db::Query& grade = modulo->ibcQryEST_TpGrade();
        grade.close();
        grade.setParam(QStringLiteral("pNUMERO_DO_PEDIDO"), numeroPedido);
        grade.open();
        QString modelo;
        if (!TDmReport::ScriptImpressao(Parametros().CODIGO_EMPRESA, modelo)) {
            limpa();
            return false;
        }
        // Checked after the template lookup, so a missing template is reported before a bad
        // customer code.
        if (!codigoSimples(cliente)) {
            limpa();
            kit::TMensagens::MSG_Erro(
                QStringLiteral("Código de cliente inválido para nome de arquivo: \"%1\". O PDF do pedido não foi gerado.").arg(cliente));
            return false;
        }
        // Single quotes are doubled so the number stays one literal inside the filter expression:
        // O'1 becomes 'O''1'.
        QString n = numeroPedido;
        n.replace(QLatin1Char('\''), QLatin1String("''"));
        pedidoC.setFilter(QStringLiteral("NUMERO_DO_PEDIDO='%1'").arg(n));
        pedidoC.setFiltered(true);
        const report::PreparedReport preparado = modulo->Prepara(modelo);
        const QString destino = PastaEnviar() + cliente + QLatin1Char('-')
                                + os::Clock::now().toString(QStringLiteral("ddMMyyyyhhmmss")) + QStringLiteral(".pdf");
        const QString temporario = archive::nomeTemporario(destino);
        // Exporting to the temporary name and then publishing means the final name never holds a
        // partial file.
        report::PdfExport::exportToFile(preparado, temporario, modelo);
        try {
            archive::publica(temporario, destino);
        } catch (const archive::ArchiveError& e) {
            // Archive failures are rethrown as ReportError, so the caller handles a single error
            // type.
            throw report::ReportError(e.message());
        }
        // Set only after publishing succeeded.
        caminho = destino;
    } catch (...) {
        limpa();
        throw;
    }
    limpa();
    return true;
}

} // namespace quintor
