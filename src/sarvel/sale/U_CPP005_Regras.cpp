/*
 * Holds the rules of one sale line: the pricing and rounding helpers, and TRegrasItem, which reads
 * and writes the row it was built on and the header row of DM_Cupom->FaturaC. Inicia takes a
 * snapshot of the line's price and discount, and the gates later compare against it. SaidaCampo
 * runs as each field is left and returns the field to refocus, or Nenhum. ChecaAntesDeAceitar
 * repeats the price and discount gates on the current values. Aceita runs the acceptance checks
 * and fills in the CFOP and cost. Accepted discounts are tracked through TaxaDescontoOld,
 * ValorDescontoOld and m_descontoConferido, so the supervisor is asked only once for the same
 * discount on the same item and price.
 */
#include "sarvel/sale/U_CPP005_Regras.h"

#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TChecaUsuario.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/U_CPM001.h"
#include "sarvel/core/U_CPR001.h"
#include "sarvel/sale/PegaPreco.h"
#include "sarvel/sale/TCfop.h"

#include "kit/UMensagensTolm.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Table.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

#include <cmath>

using namespace Qt::StringLiterals;
using text::Currency;

namespace sarvel {

namespace {

// The message breaks use the two-character Windows line ending, which is what the message boxes
// receive.
const QString CRLF = u"\r\n"_s;

// Every header lookup goes through this table's current row, so the caller must keep FaturaC
// positioned on the sale being edited.
db::Table& cabecalho()
{
    return *DM_Cupom->FaturaC;
}

// A header column missing from the table reads as an empty string, so comparisons against "S" or
// "P" simply fail instead of throwing.
QString cab(const QString& coluna)
{
    db::Field* campo = cabecalho().findField(coluna);
    return campo ? campo->asString() : QString();
}

// Opens a table on first use only; an open table keeps its current position and filters.
void abre(db::DataSet& t)
{
    if (!t.isActive()) {
        t.open();
    }
}

bool supervisorLogado()
{
    return nivelSupervisor(Sys.Nivel_Usuario);
}

// A destination counts as a sale when its description contains "VEND" anywhere, case-sensitively;
// the discount-blocking rules below only apply then.
bool vendaNaDestinacao()
{
    return cab(u"Descricao da Destinacao"_s).contains(u"VEND"_s);
}

// Positions the data module's item table on the code; false when missing.
bool posicionaItem(const QString& codigo)
{
    db::Table& itens = *DM_Cupom->Itens;
    abre(itens);
    // An empty code never locates, even if the table holds an empty-code row.
    return !codigo.isEmpty() && itens.locate(u"Codigo do Item"_s, codigo);
}

// Positions the stock ledger on the month row of (company, item, current month).
bool posicionaFicha(const QString& empresa, const QString& item)
{
    db::Table& sdestq = *DM_Cupom->Sdestq;
    abre(sdestq);
    // Only the current month's row counts; a ledger row from an earlier month does not satisfy
    // this lookup.
    return sdestq.locate(u"Codigo da Empresa;Codigo do Item;Ano Referencia;Mes Referencia"_s,
                         {empresa, item, AnoAtual(), MesAtual()});
}

} // namespace

// Banker's rounding to cents, so a value exactly halfway goes to the even cent.
double ArredondaPar(double valor)
{
    return text::roundHalfEven(valor, 2);
}

// Commercial rounding to cents, so a value exactly halfway goes away from zero.
double FormataDuasCasas(double valor)
{
    return text::roundHalfAwayFromZero(valor, 2);
}

// With a positive quantity and price, the result is the rounded product, e.g. 3 × 2.50 = 7.50.
// Otherwise it is the unit price alone, e.g. quantity 0 and price 2.50 gives 2.50.
double PrecoBruto(double quantidade, double preco)
{
    if (quantidade > 0 && preco > 0) {
        return ArredondaPar(quantidade * preco);
    }
    return ArredondaPar(preco);
}

// A positive rate overrides the value. With price 12.37 and rate 10, the raw discount is 1.237:
// under Forma_Calcular "A" it rounds to 1.24, otherwise it truncates to 1.23.
double DescontoUnitarioLinha(const QString& formaCalcular, double preco, double taxa, double valor)
{
    const double bruto = taxa > 0 ? preco * taxa / 100 : valor;
    if (formaCalcular == u"A"_s) {
        return FormataDuasCasas(ArredondaPar(bruto));
    }
    return ArredondaPar(TruncaDecimais(2, bruto));
}

// Continuing 12.37 at rate 10 for 2 units under "A": (12.37 − 1.24) × 2 = 22.26. Any other mode
// gives (12.37 − 1.23) × 2 = 22.28.
double TotalLinha(const QString& formaCalcular, double preco, double taxa, double valor, double quantidade)
{
    const double d = DescontoUnitarioLinha(formaCalcular, preco, taxa, valor);
    if (formaCalcular == u"A"_s) {
        return FormataDuasCasas((preco - d) * quantidade);
    }
    return FormataDuasCasas(ArredondaPar((preco - d) * quantidade));
}

// The quantity cancels out and only guards the zero case. With quantity 2, price 50 and value 5,
// the rate is 10 / 100 × 100 = 10.00.
double TaxaDoValor(double quantidade, double preco, double valor)
{
    const double base = quantidade * preco;
    if (base == 0) {
        return 0;
    }
    return ArredondaPar((quantidade * valor) / base * 100);
}

// Compares in integers so that a discount exactly at the limit passes despite binary fractions.
// With value 1.50, base 10 and limit 15: 15000 × 10000 = 150,000,000 ≤ 1500 × 100000, so it is
// accepted.
bool DescontoNoLimite(double valor, double base, double limite)
{
    // With no base there is no percentage to compare, so any non-negative limit accepts.
    if (base <= 0) {
        return 0 <= std::llround(limite * 100);
    }
    // valor / base × 100 ≤ limite  ⇔  valor × 10⁴ × 10⁴ ≤ (limite × 100) × (base × 10⁴)
    const long long v = std::llround(valor * 10000);
    const long long b = std::llround(base * 10000);
    const long long l = std::llround(limite * 100);
    return v * 10000 <= l * b;
}

// Recomputes the line's unit discount, item discount and total from its quantity, price, rate and
// value. Columns that are missing or null count as zero. origem decides whether the rate or the
// value wins when both are set.
void CalculaFigurasLinha(db::DataSet& linha, TOrigemDesconto origem)
{
    const auto numero = [&linha](const QString& coluna) {
        const db::Field* campo = linha.findField(coluna);
        return campo != nullptr && !campo->isNull() ? campo->asFloat() : 0.0;
    };
    const double q = numero(u"Quantidade"_s);
    const double p = numero(u"Preco Unitario"_s);
    const double taxa = numero(u"Taxa Desconto Unitario"_s);
    const double valor = numero(u"Valor Desconto Unitario"_s);
    db::Field* valorF = linha.findField(u"Valor Desconto Unitario"_s);
    db::Field* valorItem = linha.findField(u"Valor Desconto Item"_s);
    const db::Field* tipoF = linha.findField(u"Tipo Desconto Item"_s);
    const bool temDesconto = taxa > 0 || valor > 0;
    // The rate wins when the discount came from the rate, or when there is no value; otherwise the
    // value typed stands.
    const bool pelaTaxa = taxa > 0 && (origem == TOrigemDesconto::Taxa || valor <= 0);
    // A positive item discount is written; zero clears the column to null, so the line never
    // stores a zero item discount.
    const auto escreveItem = [valorItem](double v) {
        if (valorItem == nullptr) {
            return;
        }
        if (v > 0) {
            valorItem->setAsFloat(v);
        } else if (!valorItem->isNull()) {
            valorItem->setValue(QVariant());
        }
    };
    // For type T, the unit-discount column holds the whole line's discount. With 3 units at 10 and
    // rate 5: the gross is 30, the discount 1.50, and TotalLinha with rate 5 gives (10 − 0.50) × 3
    // = 28.50.
    if (tipoF != nullptr && tipoF->asString().trimmed() == u"T"_s) {
        // A discount of the line's total is its rate of the line's gross value, whatever path
        // comes: the value of another quantity or price (a line altered) is never kept.
        const double v = taxa > 0 ? ArredondaPar(PrecoBruto(q, p) * taxa / 100) : valor;
        if (valorF != nullptr && temDesconto) {
            valorF->setAsFloat(v);
        }
        escreveItem(ArredondaPar(v));
        linha.fieldByName(u"Preco Total"_s).setAsFloat(TotalLinha(Param.Forma_Calcular, p, taxa, v, q));
        return;
    }
    // d is already rounded to cents, so the item discount is q × d, and the total is computed with
    // rate 0, making TotalLinha use d as the unit value.
    const double d = temDesconto ? DescontoUnitarioLinha(Param.Forma_Calcular, p, pelaTaxa ? taxa : 0.0, valor) : 0.0;
    if (valorF != nullptr && temDesconto) {
        valorF->setAsFloat(d);
    }
    escreveItem(ArredondaPar(q * d));
    linha.fieldByName(u"Preco Total"_s).setAsFloat(TotalLinha(Param.Forma_Calcular, p, 0.0, d, q));
}

// Keeps a pointer to the row, which must outlive the rules object; the dialog swaps rows through
// setTabelaItens.
TRegrasItem::TRegrasItem(db::DataSet& linha) : m_linha(&linha) {}

// Null or missing columns read as 0, so the rules treat an empty discount as no discount.
double TRegrasItem::f(const QString& coluna) const
{
    db::Field* campo = m_linha->findField(coluna);
    return campo && !campo->isNull() ? campo->asFloat() : 0.0;
}

QString TRegrasItem::s(const QString& coluna) const
{
    db::Field* campo = m_linha->findField(coluna);
    return campo ? campo->asString() : QString();
}

// A line is outgoing only when its row is the data module's FaturaI table itself; the FATURAID
// page of an exchange is not.
bool TRegrasItem::Saida() const
{
    return m_linha == DM_Cupom->FaturaI;
}

// Must run each time a line is shown. It snapshots the price and discount as already accepted, so
// leaving untouched fields asks nothing, and it clears every supervisor release from the previous
// line.
void TRegrasItem::Inicia()
{
    TaxaDescontoOld = f(u"Taxa Desconto Unitario"_s);
    ValorDescontoOld = f(u"Valor Desconto Unitario"_s);
    ValorUnitario_Original = f(u"Preco Unitario"_s);
    PrecoBrutoAtual = PrecoBruto(f(u"Quantidade"_s), f(u"Preco Unitario"_s));
    FAutoriza_AlteraPreco = false;
    m_precoLiberado = false;
    m_precoLiberadoValor = 0;
    m_precoAceito = ValorUnitario_Original;
    m_descontoConferido = true;
    db::Field* valorItem = m_linha->findField(u"Valor Desconto Item"_s);
    m_valorItemAceito = valorItem ? valorItem->value() : QVariant();
    m_supervisorRecusou = false;
    m_prazoLiberado = false;
    m_origemDesconto = TOrigemDesconto::Valor;
    // A line that already carries an item (an alteration, a line filled before the dialog) needs
    // no new lookup at OK unless its code is changed.
    CodigoLocalizado = s(u"Descricao do Item"_s).trimmed().isEmpty() ? QString() : s(u"Codigo do Item"_s).trimmed();
}

// Compares exact doubles against the snapshot: any retyped rate or value, even one differing by a
// fraction of a cent, counts as new and goes through the gates again.
bool TRegrasItem::DescontoAceito() const
{
    return m_descontoConferido && f(u"Taxa Desconto Unitario"_s) == TaxaDescontoOld
           && f(u"Valor Desconto Unitario"_s) == ValorDescontoOld;
}

// Takes the line's current discount as the one the gates passed; later exits compare against it.
void TRegrasItem::MarcaDescontoAceito()
{
    TaxaDescontoOld = f(u"Taxa Desconto Unitario"_s);
    ValorDescontoOld = f(u"Valor Desconto Unitario"_s);
    db::Field* valorItem = m_linha->findField(u"Valor Desconto Item"_s);
    m_valorItemAceito = valorItem ? valorItem->value() : QVariant();
    m_descontoConferido = true;
}

// A discount accepted for the current item and price is put back as it was; otherwise the discount
// is cleared. Either result is then marked accepted, so the same refusal is not raised again on
// the next exit.
void TRegrasItem::RestauraDesconto()
{
    db::DataSet& l = *m_linha;
    if (m_descontoConferido) {
        l.fieldByName(u"Taxa Desconto Unitario"_s).setAsFloat(TaxaDescontoOld);
        l.fieldByName(u"Valor Desconto Unitario"_s).setAsFloat(ValorDescontoOld);
        l.fieldByName(u"Valor Desconto Item"_s).setValue(m_valorItemAceito);
    } else {
        // The discount accepted before belonged to another item or price: none stands.
        l.fieldByName(u"Taxa Desconto Unitario"_s).setAsFloat(0);
        l.fieldByName(u"Valor Desconto Unitario"_s).setAsFloat(0);
        l.fieldByName(u"Valor Desconto Item"_s).setValue(QVariant());
    }
    // A positive rate makes the value field read-only in the dialog, because the value is then
    // derived from the rate.
    ValorDescontoSomenteLeitura = f(u"Taxa Desconto Unitario"_s) > 0;
    RecalculaTotal();
    MarcaDescontoAceito();
}

void TRegrasItem::RecalculaTotal()
{
    PrecoBrutoAtual = PrecoBruto(f(u"Quantidade"_s), f(u"Preco Unitario"_s));
    // The value the rule writes (the rate's amount under Forma_Calcular) is the discount a gate
    // already passed when the rate was: it stays accepted.
    const bool aceito = DescontoAceito();
    CalculaFigurasLinha(*m_linha, m_origemDesconto);
    if (aceito) {
        MarcaDescontoAceito();
    }
}

// Starts from the header's CFO and the line's item and tax kinds, and writes back the code and tax
// type that TCfop settles on for an outgoing "S" check.
void CfopDaLinha(db::DataSet& linha)
{
    const auto texto = [&linha](const QString& coluna) {
        const db::Field* campo = linha.findField(coluna);
        return campo != nullptr ? campo->asString() : QString();
    };
    TCfop cfop;
    cfop.set_C(cab(u"CFO"_s));
    cfop.setTPITEM(texto(u"Tipo do Item"_s));
    cfop.setTRIBICMS(texto(u"Tributacao de ICMS"_s));
    cfop.setTPTRIB(texto(u"Tipo Tributacao"_s));
    cfop.Checa_CFOP(u"S"_s);
    linha.fieldByName(u"CFO"_s).setAsString(cfop._C());
    linha.fieldByName(u"Tipo Tributacao"_s).setAsString(cfop.TPTRIB());
}

// formatFloat gets an empty format here, so the balance appears in that routine's default
// notation, with its sign.
QString TextoSaldoPedido(double saldo)
{
    return u"Saldo do Pedido Insuficiente em "_s + text::formatFloat(QString(), saldo) + u", Verificar !"_s;
}

QString TextoDescontoNegativo()
{
    return u"Desconto negativo não é permitido!"_s + CRLF + u"Informe uma taxa ou um valor de desconto maior ou igual a zero."_s;
}

// When both the rate and the value are negative, focus goes to the rate. The discount is restored
// before returning, so the line never keeps a negative figure.
TCampoItem TRegrasItem::RecusaNegativo()
{
    const bool taxa = f(u"Taxa Desconto Unitario"_s) < 0;
    const bool valor = f(u"Valor Desconto Unitario"_s) < 0;
    if (!taxa && !valor) {
        return TCampoItem::Nenhum;
    }
    kit::TMensagens::MSG_Atencao(TextoDescontoNegativo());
    RestauraDesconto();
    // Refocus the first offending field: the rate when it is negative, else the value.
    return taxa ? TCampoItem::TxDescto : TCampoItem::VrDescto;
}

// Only a header paid on term ("P") under the parameter set to "P" requires the supervisor for any
// discount.
bool TRegrasItem::PrazoPede() const
{
    return cab(u"Tipo de Pagamento"_s) == u"P"_s && Param.Utiliza_Desconto_APrazo == u"P"_s;
}

// Returns true when no release is needed. A release is remembered for the exact rate and value at
// cent precision, so leaving the fields again with the same discount does not ask a second time.
bool TRegrasItem::LiberaPrazo()
{
    const double taxa = f(u"Taxa Desconto Unitario"_s);
    const double valor = f(u"Valor Desconto Unitario"_s);
    if (!PrazoPede() || (taxa <= 0 && valor <= 0)) {
        return true;
    }
    // Currency compares at fixed decimal precision, so values that differ only in binary noise
    // still count as the released ones.
    if (m_prazoLiberado && Currency(taxa) == Currency(m_prazoTaxa) && Currency(valor) == Currency(m_prazoValor)) {
        return true;
    }
    kit::TMensagens::MSG_Atencao(u"Para conceder desconto a prazo é preciso autorização do supervisor!"_s);
    if (!AutorizaSupervisor()) {
        return false;
    }
    m_prazoLiberado = true;
    m_prazoTaxa = taxa;
    m_prazoValor = valor;
    return true;
}

// Reads the price of the header's price table for the line's item; 0 when the table has no row for
// it.
double TRegrasItem::PrecoTabela() const
{
    db::Table& tbprite = *DM_Cupom->Tbprite;
    abre(tbprite);
    if (tbprite.locate(u"Codigo da Tabela;Codigo do Item"_s, {cab(u"Codigo da Tabela"_s), s(u"Codigo do Item"_s)})) {
        return tbprite.fieldByName(u"Preco Unitario"_s).asFloat();
    }
    return 0;
}

// Looks up the typed text and, when found, copies the item into the line and prices it. Returns
// the field to focus next, or Codigo on failure with a message already shown.
TCampoItem TRegrasItem::LocalizaItem(const QString& digitado, bool modoReferencia)
{
    const QString texto = digitado.trimmed();
    db::Table& itens = *DM_Cupom->Itens;
    abre(itens);
    bool achou = false;
    if (!texto.isEmpty()) {
        if (modoReferencia) {
            achou = itens.locate(u"Referencia"_s, texto);
        } else if (texto.size() > 10) {
            achou = itens.locate(u"Codigo de Barras"_s, texto);
        } else {
            // Shorter text is a code padded with leading zeros to ten, e.g. "123" becomes
            // "0000000123".
            achou = itens.locate(u"Codigo do Item"_s, texto.rightJustified(10, u'0'));
        }
    }
    // A blank "Inativo" is an active item, as in the product query.
    const QString inativo = achou ? itens.fieldByName(u"Inativo"_s).asString().trimmed() : QString();
    // An item that is not found and an inactive one get the same message; only a blank or "N" flag
    // counts as active.
    if (!achou || !(inativo.isEmpty() || inativo == u"N"_s)) {
        kit::TMensagens::MSG_Atencao(u"Item não Encontrado ou Inativo!"_s);
        return TCampoItem::Codigo;
    }

    const QString codigo = itens.fieldByName(u"Codigo do Item"_s).asString();
    static const QStringList copiadas = {
        u"Codigo do Item"_s, u"Tipo do Item"_s, u"Unidade Fiscal"_s, u"Tributacao de ICMS"_s,
        u"Aliquota Reduzida BCICMS"_s, u"Aliquota de ICMS"_s, u"Tributacao de ISSQN"_s, u"Aliquota de ISSQN"_s,
        u"Tipo Tributacao"_s, u"Comissao do Item"_s, u"Peso Liquido"_s, u"Peso Embalagem"_s, u"Volumes"_s,
        u"Cofins_Aliquota"_s, u"Cofins_CST"_s, u"CSOSN"_s, u"IPI_CST"_s, u"NCM"_s, u"PIS_Aliquota"_s, u"PIS_CST"_s};
    // Only columns present in both tables are copied, so either side may lack some of the list.
    for (const QString& coluna : copiadas) {
        db::Field* destino = m_linha->findField(coluna);
        db::Field* origem = itens.findField(coluna);
        if (destino && origem) {
            destino->setValue(origem->value());
        }
    }
    QString descricao = itens.fieldByName(u"Descricao do Item"_s).asString();
    // With the parameter "S", a non-blank complementary description replaces the item's
    // description.
    if (Param.Exibe_Desc_Complete == u"S"_s) {
        db::Field* complementar = itens.findField(u"Descricao Complementar"_s);
        if (complementar && !complementar->asString().trimmed().isEmpty()) {
            descricao = complementar->asString();
        }
    }
    m_linha->fieldByName(u"Descricao do Item"_s).setAsString(descricao);
    m_linha->fieldByName(u"Tributacao de IPI"_s).setAsString(u"O"_s);
    m_linha->fieldByName(u"Aliquota de IPI"_s).setAsFloat(0);

    // For this client code, the line takes the price table's price as both its table price and its
    // unit price, with the total computed unrounded. Every other client goes through PegaPreco. If
    // the table has no row, the line keeps its former price.
    if (Sys.Codigo_Cliente == u"7320"_s) {
        db::Table& tbprite = *DM_Cupom->Tbprite;
        abre(tbprite);
        if (tbprite.locate(u"Codigo da Tabela;Codigo do Item"_s, {cab(u"Codigo da Tabela"_s), codigo})) {
            const double preco = tbprite.fieldByName(u"Preco Unitario"_s).asFloat();
            m_linha->fieldByName(u"Preco Unitario Tabela"_s).setAsFloat(preco);
            m_linha->fieldByName(u"Preco Unitario"_s).setAsFloat(preco);
            m_linha->fieldByName(u"Preco Total"_s).setAsFloat(preco * f(u"Quantidade"_s));
        }
    } else {
        PegaPreco(u"Novo"_s, *m_linha);
    }

    const QString tipo = itens.fieldByName(u"Tipo do Item"_s).asString();
    db::Table& complemento = *DM_Cupom->Iten_Com;
    abre(complemento);
    // The description may only be edited for items of type "D" whose complement row allows it;
    // otherwise focus skips to the quantity.
    DescricaoEditavel = tipo == u"D"_s && complemento.locate(u"Codigo do Item"_s, codigo)
                        && complemento.fieldByName(u"Edita Descricao do Item"_s).asString() == u"S"_s;

    // The destination's own flag overrides the header's, but only when the destination table is
    // positioned on the header's destination.
    QString atualiza = cab(u"Atualiza Estoque"_s);
    db::Table& destin = *DM_Cupom->Destin;
    if (destin.isActive() && !destin.isEmpty()
        && destin.fieldByName(u"Codigo da Destinacao"_s).asString() == cab(u"Codigo da Destinacao"_s)) {
        atualiza = destin.fieldByName(u"Atualiza Estoque"_s).asString();
    }
    if (atualiza == u"S"_s && tipo != u"C"_s) {
        const QString empresa = cab(u"Codigo da Empresa"_s);
        // A missing ledger row for this month is created. If it cannot be created, the item is
        // refused, because the stock and cost checks at OK need that row.
        if (!posicionaFicha(empresa, codigo) && !DM_Cupom->Cria_Ficha(empresa, codigo, false, false)) {
            kit::TMensagens::MSG_Erro(u"Não foi possível criar a ficha desse item tente criar pelo sistema retaguarda !"_s
                                      + CRLF + u"Se o erro persistir entre em contato com o suporte Tolm"_s);
            return TCampoItem::Codigo;
        }
    }
    // The new price becomes the reference for price changes and for an accepted discount, and the
    // rate leads the next recompute.
    ValorUnitario_Original = f(u"Preco Unitario"_s);
    m_precoAceito = ValorUnitario_Original;
    m_origemDesconto = TOrigemDesconto::Taxa;
    CodigoLocalizado = codigo.trimmed();
    // A discount typed before belongs to the item or price that stood then: the gates see it again.
    if (f(u"Taxa Desconto Unitario"_s) != 0 || f(u"Valor Desconto Unitario"_s) != 0) {
        m_descontoConferido = false;
    }
    // Tells the dialog where to go: the description when it may be edited, else the quantity.
    return DescricaoEditavel ? TCampoItem::Descricao : TCampoItem::Quantidade;
}

// Only the "P" and "M" modes offer a prior release. A true result lets ChecaPreco skip the
// question in mode "P" for the rest of this line.
bool TRegrasItem::AlteraPreco()
{
    const QString modo = Param.UTiliza_Alteracao_Preco.left(1);
    if (modo != u"P"_s && modo != u"M"_s) {
        return false;
    }
    FAutoriza_AlteraPreco = AutorizaSupervisor();
    return FAutoriza_AlteraPreco;
}

// naSaidaDoCampo is true on a field exit, where every change is checked again. At OK, a price
// equal to the one already released passes without asking again. A refusal puts a price back in
// the line and returns false.
bool TRegrasItem::ChecaPreco(bool naSaidaDoCampo)
{
    const QString modo = Param.UTiliza_Alteracao_Preco.left(1);
    const double preco = f(u"Preco Unitario"_s);
    const double tabela = PrecoTabela();
    // The release holds only for the exact price, at cent precision, that the supervisor allowed.
    const bool jaLiberado = m_precoLiberado && Currency(preco) == Currency(m_precoLiberadoValor);
    const bool alterado = Currency(preco) != Currency(ValorUnitario_Original);
    // A price equal to the one the line had at lookup or Inicia never needs authorization.
    if (alterado && !(!naSaidaDoCampo && jaLiberado)) {
        // Mode "P": any change needs the supervisor unless a supervisor is logged in or the price
        // was released ahead through AlteraPreco.
        if (modo == u"P"_s && !supervisorLogado() && !FAutoriza_AlteraPreco) {
            kit::TMensagens::MSG_Atencao(u"Para alterar o preço é preciso autorização do supervisor!"_s);
            if (!AutorizaSupervisor()) {
                kit::TMensagens::MSG_Atencao(u"Alteração de preço unitário não autorizada!"_s);
                // Refused: the price as it stood before the typing.
                m_linha->fieldByName(u"Preco Unitario"_s).setAsFloat(m_precoAceito);
                return false;
            }
            m_precoLiberado = true;
            m_precoLiberadoValor = preco;
        } else if (modo == u"M"_s && !supervisorLogado() && Currency(tabela) > Currency(preco)) {
            // Mode "M": only a price below the table needs the supervisor, and a refusal sets the
            // table price itself.
            kit::TMensagens::MSG_Atencao(u"Para alterar o preço para menos, é preciso autorização do supervisor!"_s);
            if (!AutorizaSupervisor()) {
                kit::TMensagens::MSG_Atencao(u"Alteração de preço unitário não autorizada!"_s);
                m_linha->fieldByName(u"Preco Unitario"_s).setAsFloat(tabela);
                return false;
            }
            m_precoLiberado = true;
            m_precoLiberadoValor = preco;
        }
    }
    const QString bloqueio = Param.Utiliza_Bloqueio_DesctoUn;
    // The block below the table applies when the parameter is "S", or when it is "P" on a sale
    // destination without brand commission; the client code compared here is always exempt.
    const bool confere = Sys.Codigo_Cliente != u"7333"_s
                         && (bloqueio == u"S"_s
                             || (bloqueio == u"P"_s && vendaNaDestinacao() && Param.Utiliza_Comissao_Marca == u"N"_s));
    // The price the lookup gave the line (the table's less the client's own discount) is the
    // line's price, not one typed below the table: only a price changed from it is held to the table.
    if (confere && Currency(preco) < Currency(tabela) && alterado) {
        // At OK, a price the supervisor already released below the table stands.
        if (!naSaidaDoCampo && jaLiberado) {
            return true;
        }
        // Only the "P" setting offers the supervisor; with "S" a price below the table is always
        // refused and reset to the table price.
        if (bloqueio == u"P"_s && AutorizaSupervisor()) {
            m_precoLiberado = true;
            m_precoLiberadoValor = preco;
            return true;
        }
        kit::TMensagens::MSG_Erro(u"Preço Unitário não permitido, menor que preço da Tabela !"_s);
        m_linha->fieldByName(u"Preco Unitario"_s).setAsFloat(tabela);
        return false;
    }
    return true;
}

// The field-exit rules. The result is the field the focus must return to, or Nenhum to move on.
// Null rate and value are first made 0, so the comparisons below never read null.
TCampoItem TRegrasItem::SaidaCampo(TCampoItem campo)
{
    db::DataSet& l = *m_linha;
    db::Field& valorDesc = l.fieldByName(u"Valor Desconto Unitario"_s);
    db::Field& taxaDesc = l.fieldByName(u"Taxa Desconto Unitario"_s);
    db::Field& valorItem = l.fieldByName(u"Valor Desconto Item"_s);
    db::Field& tipoDesc = l.fieldByName(u"Tipo Desconto Item"_s);
    db::Field& total = l.fieldByName(u"Preco Total"_s);
    if (valorDesc.isNull()) {
        valorDesc.setAsFloat(0);
    }
    if (taxaDesc.isNull()) {
        taxaDesc.setAsFloat(0);
    }
    // With no discount the item discount is zeroed here and nulled further down; a leftover item
    // discount is never kept.
    if (valorDesc.asFloat() == 0 && taxaDesc.asFloat() == 0) {
        valorItem.setAsFloat(0);
    }
    // A negative discount stops every other rule for this exit.
    if (const TCampoItem negativo = RecusaNegativo(); negativo != TCampoItem::Nenhum) {
        return negativo;
    }
    ValorDescontoSomenteLeitura = taxaDesc.asFloat() > 0;

    const double q = f(u"Quantidade"_s);
    TCampoItem foco = TCampoItem::Nenhum;

    // A price refused by ChecaPreco is already reset in the line; the total is redrawn with it
    // before refocusing the price.
    if (campo == TCampoItem::VrUnit) {
        if (!ChecaPreco(true)) {
            // The price the rule put back is what the total shows at once.
            RecalculaTotal();
            return TCampoItem::VrUnit;
        }
        const double preco = f(u"Preco Unitario"_s);
        // A new price invalidates the discount accepted on the old one, and the rate, not the
        // value, leads the next recompute.
        if (preco != m_precoAceito && (taxaDesc.asFloat() != 0 || valorDesc.asFloat() != 0)) {
            // The discount was accepted on another price: the gates see it again at OK.
            m_descontoConferido = false;
        }
        if (preco != m_precoAceito) {
            m_origemDesconto = TOrigemDesconto::Taxa;
        }
        m_precoAceito = preco;
    }

    // The rate path: the value is always the rate's amount of the price, in cents. A rate equal to
    // the accepted one skips the gates; a new rate goes through the term release and then the
    // unit-discount limit.
    if (campo == TCampoItem::TxDescto) {
        const double taxa = taxaDesc.asFloat();
        if (taxa > 0) {
            if (!(m_descontoConferido && taxa == TaxaDescontoOld)) {
                m_origemDesconto = TOrigemDesconto::Taxa;
            }
            // The rate as accepted: its value is the same discount written to cents.
            const bool mesmaTaxa = m_descontoConferido && Currency(taxa) == Currency(TaxaDescontoOld);
            const double p = f(u"Preco Unitario"_s);
            // E.g. price 12.37 at rate 10 gives 1.24 here, the half-even of 1.237, whatever
            // Forma_Calcular is.
            valorDesc.setAsFloat(ArredondaPar(p * taxa / 100));
            // A provisional total, so the figures are right while the gates show their messages;
            // RecalculaTotal settles it at the end.
            total.setAsFloat(ArredondaPar(q * (p - valorDesc.asFloat())));
            if (!mesmaTaxa && !DescontoAceito()) {
                // Without the term release, the discount returns to the last accepted one and
                // focus stays on the rate.
                if (!LiberaPrazo()) {
                    RestauraDesconto();
                    return TCampoItem::TxDescto;
                }
                if (!ChecaDescontoUnitario()) {
                    // Only an explicit supervisor refusal restores the discount. A plain
                    // over-limit refusal leaves the rate typed, so the clerk can lower it.
                    if (m_supervisorRecusou) {
                        RestauraDesconto();
                    }
                    return TCampoItem::TxDescto;
                }
            }
            MarcaDescontoAceito();
        } else if (valorDesc.asFloat() <= 0 || (m_descontoConferido && Currency(valorDesc.asFloat()) == Currency(ValorDescontoOld))) {
            // No rate: the value decides, and a value that no gate passed is not taken here.
            MarcaDescontoAceito();
        }
    }

    // The value path: a new value derives its rate, e.g. value 5 on price 50 for 2 units gives
    // rate 10.00. A value already accepted keeps its rate.
    if (campo == TCampoItem::VrDescto && valorDesc.asFloat() > 0) {
        const double p = f(u"Preco Unitario"_s);
        // A value left as it was accepted (the one the rate gave, or one already released) keeps
        // its rate: derived again from the rounded value it would differ from the accepted rate
        // and ask the supervisor a second time for the same discount.
        const bool jaAceito = DescontoAceito();
        bool aceito = jaAceito;
        if (!jaAceito) {
            taxaDesc.setAsFloat(TaxaDoValor(q, p, valorDesc.asFloat()));
            m_origemDesconto = TOrigemDesconto::Valor;
        }
        // On term sales, the release comes first; on success the line is finished here, skipping
        // the type handling below.
        if (!jaAceito && PrazoPede()) {
            if (!LiberaPrazo()) {
                RestauraDesconto();
                return TCampoItem::TxDescto;
            }
            if (ChecaDescontoUnitario()) {
                total.setAsFloat(ArredondaPar(q * (p - valorDesc.asFloat())));
                MarcaDescontoAceito();
                return TCampoItem::Nenhum;
            }
            if (m_supervisorRecusou) {
                RestauraDesconto();
            }
            // On this path, a plain over-limit refusal keeps the value typed and refocuses it.
            return TCampoItem::VrDescto;
        }
        if (!jaAceito) {
            // An over-limit value refused without the supervisor is still processed below, but is
            // not marked accepted, and focus returns to the value.
            aceito = ChecaDescontoUnitario();
            if (aceito) {
                total.setAsFloat(ArredondaPar(q * (p - valorDesc.asFloat())));
            } else if (m_supervisorRecusou) {
                RestauraDesconto();
                return TCampoItem::VrDescto;
            } else {
                foco = TCampoItem::VrDescto;
            }
        }
        const QString tipo = tipoDesc.asString();
        // Type U: a unit discount applied to every unit, so the item discount is value × quantity.
        // Without a positive quantity and price, it is the value alone.
        if (tipo == u"U"_s) {
            if (taxaDesc.asFloat() > 0) {
                // A discount is whole cents: the rate's value on the price, to the cent.
                valorDesc.setAsFloat(ArredondaPar(p * taxaDesc.asFloat() / 100));
            }
            if (q > 0 && p > 0) {
                valorItem.setAsFloat(ArredondaPar(valorDesc.asFloat() * q));
            } else {
                valorItem.setAsFloat(valorDesc.asFloat());
            }
        } else if (tipo == u"T"_s) {
            if (taxaDesc.asFloat() > 0) {
                // Type T: the rate applies to the line's gross value held in PrecoBrutoAtual, and
                // the whole amount is the item discount.
                valorDesc.setAsFloat(ArredondaPar(PrecoBrutoAtual * taxaDesc.asFloat() / 100));
            }
            valorItem.setAsFloat(ArredondaPar(valorDesc.asFloat()));
        } else {
            // Any other type, including blank, clears the whole discount.
            tipoDesc.setValue(QVariant());
            taxaDesc.setValue(QVariant());
            valorDesc.setValue(QVariant());
            valorItem.setValue(QVariant());
        }
        // The accepted discount as the type left it (U and T recompute the value from the rate),
        // so that OK and a later exit see it unchanged. A refused one is never taken as accepted.
        if (aceito) {
            MarcaDescontoAceito();
        }
    }

    // A zero item discount is stored as null, matching what CalculaFigurasLinha writes.
    if (valorItem.isNull() || valorItem.asFloat() == 0) {
        valorItem.setValue(QVariant());
    }
    const double taxa = f(u"Taxa Desconto Unitario"_s);
    const double valor = f(u"Valor Desconto Unitario"_s);
    // A discount without a type is refused before the total is recomputed, so the type field is
    // filled before leaving.
    if (tipoDesc.asString().trimmed().isEmpty() && (taxa > 0 || valor > 0)) {
        kit::TMensagens::MSG_Atencao(u"Informe o Tipo de Desconto!"_s);
        return TCampoItem::TpDescto;
    }
    // Recomputes with the rules of CalculaFigurasLinha, and keeps the accepted mark when the
    // discount was already accepted.
    RecalculaTotal();
    ValorDescontoSomenteLeitura = taxa > 0;
    return foco;
}

// The limit is a percentage: "I" takes the general parameter, "P" takes the item's maximum from
// Iten_com (0 when the item has no row), and any other type takes Taxa_Bloqueio_Descto.
double TRegrasItem::LimiteDesconto() const
{
    const QString tipo = Param.Tipo_Bloqueio_DesctoUn;
    if (tipo == u"I"_s) {
        return Param.Taxa_Bloqueio_DesctoUn;
    }
    if (tipo == u"P"_s) {
        db::Query q(DM_Cupom->conexao(TPathDirBDE::N_ESTOQUE),
                    u"select Iten_com.\"Desconto Maximo\" from \":N_ESTOQUE:Iten_com\" Iten_com "
                    u"where (Iten_com.\"Codigo do Item\" = :pItem)"_s);
        q.setParam(u"pItem"_s, s(u"Codigo do Item"_s));
        q.open();
        return q.isEmpty() ? 0.0 : q.fieldByName(u"Desconto Maximo"_s).asFloat();
    }
    return Param.Taxa_Bloqueio_Descto;
}

// Returns true when the unit discount is within the limit, already accepted, or released by the
// supervisor. m_supervisorRecusou tells the callers whether a false came from the supervisor
// refusing.
bool TRegrasItem::ChecaDescontoUnitario()
{
    m_supervisorRecusou = false;
    const QString bloqueio = Param.Utiliza_Bloqueio_DesctoUn;
    // Only the "S" and "P" settings block discounts, and only on a sale destination.
    if (!((bloqueio == u"S"_s || bloqueio == u"P"_s) && vendaNaDestinacao())) {
        return true;
    }
    // With the alteration parameter "S", the percentage is measured against the table price
    // instead of the line's price.
    const double base = Param.UTiliza_Alteracao_Preco.left(1) == u"S"_s ? f(u"Preco Unitario Tabela"_s)
                                                                         : f(u"Preco Unitario"_s);
    const double valor = f(u"Valor Desconto Unitario"_s);
    // The percentage given, used only in the audit note below.
    const double dada = base > 0 ? valor / base * 100 : 0;
    const double limite = LimiteDesconto();
    // E.g. value 1.50 on base 10 against limit 15 passes exactly at the limit.
    if (DescontoNoLimite(valor, base, limite)) {
        return true;
    }
    // A discount the gates passed before is not asked again, even above the limit.
    if (DescontoAceito()) {
        return true;
    }
    QString texto = u"Taxa de Desconto concedido no Item acima do permitido !"_s + CRLF + u"Desconto máximo = "_s
                    + text::formatFloat(u"0.00"_s, limite).trimmed() + u"%.  "_s;
    const QString tipo = Param.Tipo_Bloqueio_DesctoUn;
    if (tipo == u"C"_s) {
        texto += u"Conforme a Condição de Pagto "_s + CRLF;
    } else if (tipo == u"I"_s) {
        texto += u"Conforme Parâmetro "_s + CRLF;
    } else if (tipo == u"P"_s) {
        texto += u"Conforme o Item "_s + CRLF;
    }
    texto += CRLF + u" Verificar Ok !"_s;
    kit::TMensagens::MSG_Atencao(texto);
    // With "S", an over-limit discount is always refused; only "P" offers the supervisor.
    if (bloqueio != u"P"_s) {
        return false;
    }
    // A logged-in supervisor is still asked for the authorization, and is told the operation is
    // recorded.
    if (supervisorLogado()) {
        kit::TMensagens::MSG_Atencao(u"Como você ja é um supervisor, "_s + CRLF
                                     + u"esta operação foi registrada pelo sistema para "_s + CRLF
                                     + u"futuras consultas ou auditorias!"_s);
    }
    // Marks the refusal, so the caller restores the last accepted discount instead of leaving the
    // typed one.
    if (!AutorizaSupervisor()) {
        m_supervisorRecusou = true;
        return false;
    }
    if (!supervisorLogado()) {
        kit::TMensagens::MSG_Atencao(u"Com a confirmação do acesso pelo supervisor,"_s + CRLF
                                     + u"esta operação será registrada pelo sistema "_s + CRLF
                                     + u"para futuras consultas ou auditorias!"_s);
    }
    // Every released over-limit discount is recorded with the sale number, the percentage given
    // and the item.
    GravaAcesso(u"#"_s, u"DesctUnt"_s,
                u"Fatura: "_s + cab(u"Numero da OF"_s) + u", Descto > "_s + text::formatFloat(u"0.00"_s, dada).trimmed()
                    + u"%"_s + u" Item: "_s + s(u"Codigo do Item"_s) + u" "_s + s(u"Descricao do Item"_s));
    return true;
}

// Runs at OK before Aceita: negatives first, then the price at OK, where a released price is not
// asked again, then any unaccepted discount, then a final total. Returns the field to refocus, or
// Nenhum.
TCampoItem TRegrasItem::ChecaAntesDeAceitar()
{
    if (const TCampoItem negativo = RecusaNegativo(); negativo != TCampoItem::Nenhum) {
        return negativo;
    }
    if (!ChecaPreco(false)) {
        RecalculaTotal();
        return TCampoItem::VrUnit;
    }
    const double preco = f(u"Preco Unitario"_s);
    // As on the price exit: a new price invalidates the discount accepted on the old one.
    if (preco != m_precoAceito && (f(u"Taxa Desconto Unitario"_s) != 0 || f(u"Valor Desconto Unitario"_s) != 0)) {
        m_descontoConferido = false;
    }
    m_precoAceito = preco;
    // A discount no gate passed for this item and price: its field is left again, as the clerk
    // would have left it (the rate when there is one, else the value).
    if (!DescontoAceito()) {
        // Leaves the rate field when there is a rate or no value, else the value field, as the
        // clerk would have.
        const bool porTaxa = f(u"Taxa Desconto Unitario"_s) > 0 || f(u"Valor Desconto Unitario"_s) <= 0;
        // The discount is gated again here, exactly as on a field exit.
        const TCampoItem foco = SaidaCampo(porTaxa ? TCampoItem::TxDescto : TCampoItem::VrDescto);
        if (foco != TCampoItem::Nenhum) {
            return foco;
        }
        // When the rate path left a value unaccepted, the value path is tried.
        if (!DescontoAceito() && f(u"Valor Desconto Unitario"_s) > 0) {
            const TCampoItem pelaValor = SaidaCampo(TCampoItem::VrDescto);
            if (pelaValor != TCampoItem::Nenhum) {
                return pelaValor;
            }
        }
        // A discount still unaccepted after both paths blocks OK and returns focus to the rate.
        if (!DescontoAceito()) {
            return TCampoItem::TxDescto;
        }
    }
    // The total from what the line holds now.
    return SaidaCampo(TCampoItem::Quantidade);
}

// The acceptance checks, in order; the first failure shows its message and returns the field to
// refocus. Only once every check passes does it fill the value of a bare rate, the CFOP and the
// cost.
TCampoItem TRegrasItem::Aceita()
{
    db::DataSet& l = *m_linha;
    const QString item = s(u"Codigo do Item"_s);
    // Positions the item table for the brand and packaging checks; those checks are skipped when
    // the item is missing.
    const bool temItem = posicionaItem(item);
    db::Table& itens = *DM_Cupom->Itens;
    const QString empresa = cab(u"Codigo da Empresa"_s);
    // The sale screen's QUANT is added back to the order balance and the stock before the line's
    // quantity is taken.
    const double quant = DM_Cupom->FCupom ? DM_Cupom->FCupom->QUANT() : 0.0;
    const double q = f(u"Quantidade"_s);

    // 1. Consignment supplier.
    if (DM_Cupom->FCupom && DM_Cupom->FCupom->TipoDestinacao() == TTipoDestinacao::tdConsignado) {
        // For a consignment whose header party is a supplier ("F"), the item's brand must belong
        // to that supplier. A brand with no row passes.
        db::Table& destinat = *DM_Cupom->Destinat;
        abre(destinat);
        const QString cliente = cab(u"Codigo"_s);
        // The item's brand is read from the item table positioned above.
        if (destinat.locate(u"Codigo"_s, cliente) && destinat.fieldByName(u"Tipo"_s).asString() == u"F"_s && temItem) {
            db::Table& marcas = *DM_Cupom->Marcas;
            abre(marcas);
            if (marcas.locate(u"Codigo da Marca"_s, itens.fieldByName(u"Codigo da Marca"_s).asString())
                && marcas.fieldByName(u"Codigo_Fornecedor_Marca"_s).asString() != cliente) {
                kit::TMensagens::MSG_Erro(u"A Marca desse produto não está cadastrada para esse fornecedor !"_s);
                return TCampoItem::Codigo;
            }
        }
    }
    // 2. Whole units.
    static const QStringList inteiras = {u"CX"_s, u"UN"_s, u"PC"_s, u"PT"_s, u"RL"_s};
    // E.g. 2.5 in "UN" truncates to 2, which differs from 2.5, so it is refused. The rounding at
    // six places ignores binary noise in whole quantities.
    if (inteiras.contains(s(u"Unidade Fiscal"_s).trimmed()) && text::truncate(q, 0) != text::roundHalfEven(q, 6)) {
        kit::TMensagens::MSG_Atencao(u"Quantidade está fracionada e a unidade do produto é inteira !"_s);
        return TCampoItem::Quantidade;
    }
    // 3. Description.
    if (s(u"Descricao do Item"_s).trimmed().isEmpty()) {
        kit::TMensagens::MSG_Atencao(u"Descrição de Item inválida!"_s);
        return TCampoItem::Codigo;
    }
    // 4. Quantity and total.
    // The stock ledger keeps three places of a quantity.
    if (q <= 0 || f(u"Preco Total"_s) <= 0 || text::roundHalfEven(q, 3) != q) {
        // E.g. 1.2345 rounds to 1.235 at three places and is refused, as is a quantity or total of
        // zero or less.
        kit::TMensagens::MSG_Atencao(u"Quantidade ou Preço c/ valor inválido!"_s);
        return TCampoItem::Quantidade;
    }
    // 5. Packaging multiple.
    if ((Sys.Codigo_Cliente == u"7330"_s || Sys.Codigo_Cliente == u"7334"_s) && Saida() && temItem) {
        // For these client codes, outgoing quantities must be whole multiples of the packaging
        // factor; a factor of zero or less disables the check.
        const double fator = itens.fieldByName(u"Fator Conversao Embalagem"_s).asFloat();
        if (fator > 0) {
            // The quotient is rounded to four places before looking at its fraction, so 12 / 6 is
            // whole despite binary noise.
            const double qq = std::round(q / fator * 10000) / 10000;
            if (std::round((qq - std::trunc(qq)) * 10000) != 0) {
                // The suggestion is the next full multiple: with factor 6 and 10 typed, it
                // suggests 6 × 1 + 6 = 12.
                kit::TMensagens::MSG_Erro(u"Quantidade informada não completa a embalagem"_s + CRLF + CRLF
                                          + u"Quantidade sugerida "_s
                                          + text::formatFloat(u",0.00"_s, fator * std::trunc(q / fator) + fator));
                return TCampoItem::Quantidade;
            }
        }
    }
    // 6. Balance of the order line the line bills: the one it names, which is not the header's
    // order for a line billed from a further order (F8).
    const db::Field* pedidoDaLinha = l.findField(u"Numero Pedido_Orcamento"_s);
    // A line with no order number skips the balance check.
    const QString pedido = pedidoDaLinha != nullptr ? pedidoDaLinha->asString().trimmed() : QString();
    if (!pedido.isEmpty()) {
        // PEDIDOI follows the current order of PEDIDOC: the line's order first, read afresh.
        db::Table& pedidoc = *DM_Cupom->PedidoC;
        abre(pedidoc);
        db::Table& pedidoi = *DM_Cupom->PedidoI;
        abre(pedidoi);
        // PEDIDOI is refreshed only after PEDIDOC is positioned, so the item lookup sees the
        // current order's rows.
        const bool achouPedido = pedidoc.locate(u"Numero do Pedido"_s, pedido);
        if (achouPedido) {
            pedidoi.refresh();
        }
        // An order or order item that is not found skips the check rather than refusing the line.
        if (achouPedido && pedidoi.locate(u"Numero do Pedido;Item do Pedido"_s, {pedido, s(u"Item Pedido_Orcamento"_s)})) {
            // Quantities are of three places: the balance is weighed at those (0,3 − 0,2 + 0,1 − 0,2
            // is none short, not a binary −0,00000000000000003).
            const double saldo = text::roundHalfAwayFromZero(pedidoi.fieldByName(u"Quantidade"_s).asFloat()
                                                                 - pedidoi.fieldByName(u"Quantidade Faturada"_s).asFloat()
                                                                 + quant - q,
                                                             3);
            // E.g. 10 ordered, 8 billed, QUANT 0 and 3 typed gives −1, so the line is refused.
            if (saldo < 0) {
                kit::TMensagens::MSG_Erro(TextoSaldoPedido(saldo));
                return TCampoItem::Quantidade;
            }
        }
    }
    // 7. Stock.
    if (Saida() && cab(u"Tipo Movimento Estoque"_s) == u"S"_s && cab(u"Atualiza Estoque"_s) == u"S"_s
        && s(u"Tipo do Item"_s) != u"C"_s) {
        // Closed so that the reopen in posicionaFicha reads the current balance, not one cached
        // earlier in the sale.
        DM_Cupom->Sdestq->close();
        double disponivel = 0;
        if (posicionaFicha(empresa, item)) {
            // A negative balance counts as none.
            disponivel = std::max(0.0, DM_Cupom->Sdestq->fieldByName(u"Saldo Atual"_s).asFloat());
        }
        // E.g. 5 in stock with QUANT 0 and 7 typed leaves −2, which shows the warning.
        disponivel = disponivel + quant - q;
        // Exactly: 0,3 in stock less 0,1 and 0,2 is none short, not a binary −0,00000000000000003.
        if (Currency(disponivel) < Currency()) {
            QString texto = u"Estoque insuficiente em "_s + text::formatFloat(u"###,##0.000"_s, disponivel)
                            + u", Verificar !"_s;
            // Only "S" blocks the line; otherwise the shortage is a warning and OK goes on.
            if (Param.Bloqueia_Estoque_Negativo == u"S"_s) {
                kit::TMensagens::MSG_Atencao(texto + CRLF + u"Saida não permitida."_s);
                return TCampoItem::Quantidade;
            }
            kit::TMensagens::MSG_Atencao(texto);
        }
    }
    // 8. A rate without its value.
    const double taxa = f(u"Taxa Desconto Unitario"_s);
    // A rate left without its value gets the value rounded away from zero, then the figures are
    // recomputed from the value.
    if (taxa > 0 && f(u"Valor Desconto Unitario"_s) <= 0) {
        l.fieldByName(u"Valor Desconto Unitario"_s).setAsFloat(FormataDuasCasas(f(u"Preco Unitario"_s) * taxa / 100));
        CalculaFigurasLinha(l, TOrigemDesconto::Valor);
    }
    // 9. CFOP and cost of outgoing lines; the ledger row is located for every line.
    if (Saida()) {
        // The CFOP is settled only for outgoing lines.
        CfopDaLinha(l);
        double custo = 0;
        // The cost is the average cost of the ledger row, truncated to five places, e.g. 100 / 3
        // gives 33.33333. With no positive cost total or balance it is the last cost, and with no
        // row it is 0.
        if (posicionaFicha(empresa, item)) {
            db::Table& ficha = *DM_Cupom->Sdestq;
            const double custoTotal = ficha.fieldByName(u"Custo Total Atual"_s).asFloat();
            const double saldo = ficha.fieldByName(u"Saldo Atual"_s).asFloat();
            custo = custoTotal > 0 && saldo > 0 ? TruncaDecimais(5, custoTotal / saldo)
                                                : ficha.fieldByName(u"Ultimo Custo Atual"_s).asFloat();
        }
        l.fieldByName(u"Custo Medio Unitario"_s).setAsFloat(custo);
    }
    // Every check passed; the caller may post the line.
    return TCampoItem::Nenhum;
}

} // namespace sarvel
