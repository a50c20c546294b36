#pragma once

#include "platform/report/PreparedReport.h"
#include "platform/report/ReportVariables.h"

#include <QString>
#include <QVariant>

#include <memory>

namespace db { class DataSet; class Query; }

namespace quintor {

class TDM_Cupom;

// The order print module: prints the current order of the data module with a template.
//
// The templates see the data module's order tables under the names they know: "qryFaturaC"
// (VEN_PEDIDOC), "qryFaturaI" and "FrxQryFaturaI" (VEN_PEDIDOG), "qryFaturaV" (VEN_PEDIDOV),
// "qryPedidoD" (VEN_PEDIDOD), "qryPedLote" (VEN_PEDLOTE), "qryDestin" (VEN_DESTIN), "qryVEN_TpGrade"
// (ibcQryEST_TpGrade: the size titles of the grades used by the lines of :pNUMERO_DO_PEDIDO, which
// the callers open) and "dsPadrao" (whatever a caller puts there).
//
// ImprimirRomaneio() picks the company's template from VEN_P_QUIWIN (SCRIPT_IMPRESSAOG when the
// company uses grades, else SCRIPT_IMPRESSAO) and runs Imprimir() with it; it answers false after
// its message when there is no parameter row ("Empresa não cadastrada em P_QuiWin !"), when the
// name is not a bare template name, or when the template fails (the error is shown).
//
// Imprimir(): refuses (report::ReportError "O pedido 000104 está em digitação ou alteração !") an
// order being entered or altered, not one this station has just stored (PedidoComoGravado);
// restricts VEN_PEDIDOC to its current order, orders the lines for the templates that
// need it (PD_7326/PD_7326L by item code, PD_7323/PD_7323G by grade), prepares the template and
// asks "Impressora", "Video" or "Cancela". In every case, also after an error (raised again), it
// puts back what it found: VEN_PEDIDOC's filter, its current order and the lines' order.
//
// Prepara() binds the data sets and variables and prepares a template over the tables as they
// stand (the caller frames it); report::ReportError on failure.
class TDmReport
{
public:
    explicit TDmReport(TDM_Cupom& dm);
    ~TDmReport();

    void SetFRVariable(const QString& nome, const QVariant& valor, const QString& categoria);
    void DelFRVariable(const QString& nome);
    static QString QuotedToFR(const QString& texto) { return report::ReportVariables::quotedToFR(texto); }
    report::ReportVariables& variaveis() { return m_variaveis; }

    db::Query& ibcQryEST_TpGrade() { return *m_qryTpGrade; }
    void definePadrao(db::DataSet* dataSet) { m_padrao = dataSet; }
    const QString& Diretorio() const { return m_diretorio; }

    bool ImprimirRomaneio();
    void Imprimir(const QString& aRelatorio);
    report::PreparedReport Prepara(const QString& aRelatorio);

    // The company's order template (VEN_P_QUIWIN of `empresa`): false after "Empresa não cadastrada
    // em P_QuiWin !" when there is no row, or after naming an invalid name.
    static bool ScriptImpressao(const QString& empresa, QString& nome);

private:
    TDM_Cupom& m_dm;
    QString m_diretorio;
    report::ReportVariables m_variaveis;
    std::unique_ptr<db::Query> m_qryTpGrade;
    db::DataSet* m_padrao = nullptr;
};

// The module created at start-up (null before and after).
TDmReport* DmReport();
void defineDmReport(TDmReport* dmReport);

} // namespace quintor
