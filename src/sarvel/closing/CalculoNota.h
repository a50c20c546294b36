#pragma once

#include "sarvel/closing/CalculoNotaValores.h"
#include "sarvel/core/U_Tipos.h"

#include "platform/text/Currency.h"

#include <QList>
#include <QString>

#include <vector>

namespace sarvel {

class TDM_Cupom;

// A message of the calculation for the caller to show, in the order it arose.
struct TAvisoCalculo
{
    enum class Tipo { Atencao, Erro };
    Tipo tipo = Tipo::Atencao;
    QString texto;
};

// The note calculation of the sale on the data module's current header row (FaturaC), its lines
// (FaturaI), destination, company, client and returned goods; the discount apportionment at the
// close; the commission-rate lookup. The values come from CalculoNotaValores; this class reads
// and writes the rows.
//
// Inputs the closing screen gives: the kind of operation (TipoDestinacao), the ICMS rate of the
// client's state (AliquotaICMSEstado) and the freight table's minimum (FreteMinimo).
//
// State: FaturaC must be open on the sale. CalculaNota writes the header's columns and needs it
// in edit or insert state (it puts a browsing row in edit through LockRecord). RateiaDescontos
// writes the lines under one transaction (db::TransactionGuard): a line held by another station
// or a post that fails rolls every line back and leaves the header as it was.
//
// Messages are never shown here: avisos() gives them in order with their kind (the warnings of
// the line load, the commission-rate error, the failure of the apportionment); the caller shows
// them once nothing is left open. Bad data (no lines, no destination row, no tiers) gives zeros
// or the message, never an exception; an engine failure raises db::DbError.
class TCalculoNota
{
public:
    explicit TCalculoNota(TDM_Cupom& dm);

    TTipoDestinacao TipoDestinacao = TTipoDestinacao::tdVenda;
    double AliquotaICMSEstado = 0;
    text::Currency FreteMinimo;

    // The working table of the sale's lines and its two totals, with the line warnings.
    void CarregaItensCalculo();
    const std::vector<TItemCalculo>& itens() const { return m_itens; }
    text::Currency TotalMercadorias() const { return m_totalMercadorias; }
    text::Currency TotalServicos() const { return m_totalServicos; }
    // The goods and services totals zeroed (the closing screen's show).
    void ZeraTotais();

    // Loads, computes and writes the header; then the commission rate when the company uses it.
    TResultadoNota CalculaNota();
    // "Valor Devolucao" := the sum of the exchange's returned goods.
    void AtualizaDevolucao();
    // Writes the header discounts onto the lines and sums the header ICMS again.
    bool RateiaDescontos();
    // Looks the commission rate up and writes it to the header; false (with the message) when
    // there is none, or for a sale without commission (type "O").
    bool BuscaTaxaComissao();

    const QList<TAvisoCalculo>& avisos() const { return m_avisos; }
    void limpaAvisos() { m_avisos.clear(); }

private:
    void aviso(TAvisoCalculo::Tipo tipo, const QString& texto);
    TEntradaNota entrada();
    void gravaCabecalho(const TResultadoNota& r);
    text::Currency somaDevolucao();

    TDM_Cupom& m_dm;
    std::vector<TItemCalculo> m_itens;
    text::Currency m_totalMercadorias;
    text::Currency m_totalServicos;
    QList<TAvisoCalculo> m_avisos;
    // Rows read once per calculation.
    QString m_calculaNota, m_semReducao;
    double m_aliquotaCredNOSN = 0;
    bool m_destinoEncontrado = false;
    QString m_tipoEmpresa;
};

// The text of the Simples Nacional credit warning, each line padded to 70 characters.
QString TextoAvisoCreditoSN(const QString& empresa, const QString& tipoEmpresa, const QString& cliente,
                            const QString& regime, double aliquotaCredNOSN);

} // namespace sarvel
