/*
 * Business rules of the counter sale over the TDM_Cupom data module. They open a new numbered
 * header, add lines from bar-code readings, store, re-price, cancel, merge and renumber lines, sum
 * the header totals, bill lines from an open order, abort a sale, and check the CFOP and the
 * client's payment rules. Most writes run in a TransactionGuard on N_VENDAS (with N_ESTOQUE when
 * stock moves), with Atualiza_Estoque called before each post, and failures surface as
 * ERecusaVenda carrying textoDe's text. The line table is FaturaI, or Faturaid on the incoming
 * page of an exchange. Warnings gather in Avisos until MostraAvisos shows them.
 */
#include "sarvel/sale/RegrasCupom.h"

#include "sarvel/sale/PegaPreco.h"
#include "sarvel/sale/U_CPP005_Regras.h"

#include "sarvel/core/EEstoque.h"
#include "sarvel/core/ParametrosBalcao.h"
#include "sarvel/core/TChecaUsuario.h"
#include "sarvel/core/TSys.h"
#include "sarvel/core/U_CPR001.h"
#include "sarvel/core/UGeraCodigoLanc.h"

#include "kit/UMensagensTolm.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Values.h"
#include "platform/db/Table.h"
#include "platform/db/TransactionGuard.h"
#include "platform/os/Clock.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

using namespace Qt::StringLiterals;

namespace sarvel {

namespace {

// Line break of the item-not-found messages of a reading.
const QString CR = u"\r"_s;
const QString CRLF = u"\r\n"_s;
// Key of the monthly stock record (Sdestq): company, item, year and month, located with the
// current year and month.
const QString ChaveFicha = u"Codigo da Empresa;Codigo do Item;Ano Referencia;Mes Referencia"_s;
// The largest quantity a line holds ("###,##0.000" on the screens and the ledger).
constexpr double QuantidadeMaxima = 999999.999;
// Attempts at a number in GravaNovoCabecalho, and attempts at a new header in AbreNovoCabecalho,
// each.
constexpr int TentativasNumero = 51;

// Item columns copied into a bar-code line.
const char* const ColunasDoItem[] = {"Tipo do Item", "Descricao do Item", "Unidade Fiscal", "Tributacao de ICMS",
                                     "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Tributacao de ISSQN",
                                     "Aliquota de ISSQN", "Tipo Tributacao", "Comissao do Item", "Peso Liquido",
                                     "Peso Embalagem", "Volumes", "Cofins_Aliquota", "Cofins_CST", "CSOSN",
                                     "IPI_CST", "NCM", "PIS_Aliquota", "PIS_CST"};

// Order line columns copied into a billed sale line.
const char* const ColunasDoPedido[] = {
    "Codigo do Item", "Tipo do Item", "Descricao do Item", "Codigo da Cor_Tecido", "Descricao da Cor_Tecido",
    "Tamanho", "CFO", "Tipo Tributacao", "Unidade Fiscal", "Preco Unitario", "Taxa Desconto Unitario",
    "Valor Desconto Unitario", "Preco Unitario Tabela", "Tributacao de IPI", "Aliquota de IPI", "Valor do IPI",
    "Tributacao de ICMS", "Aliquota Reduzida BCICMS", "Aliquota de ICMS", "Valor do ICMS",
    "ICMS_ST_Aliquota Reduzida", "ICMS_ST_Aliquota", "Tributacao de ISSQN", "Aliquota de ISSQN",
    "Taxa Desconto Total", "Valor Desconto Total", "Peso Liquido", "Peso Embalagem", "Volumes",
    "Comissao do Item", "Codigo da Tabela", "MVA", "Codigo MVA", "CSOSN"};

// Copies a column only when both data sets have it, so one column list serves tables whose column
// sets differ.
void copiaColuna(db::DataSet& destino, const db::DataSet& origem, const QString& coluna)
{
    db::Field* de = origem.findField(coluna);
    db::Field* para = destino.findField(coluna);
    if (de != nullptr && para != nullptr) {
        para->setValue(de->value());
    }
}

// Opens a closed table; an open one keeps its current row.
void abre(db::DataSet& tabela)
{
    if (!tabela.isActive()) {
        tabela.open();
    }
}

QString str(const db::DataSet& t, const QString& campo)
{
    return t.fieldByName(campo).asString();
}

double num(const db::DataSet& t, const QString& campo)
{
    return t.fieldByName(campo).asFloat();
}

// Quantities in messages: three decimals with thousands grouping.
QString qtd(double valor)
{
    return text::formatFloat(u"###,##0.000"_s, valor);
}

// The unit discount a billed line takes from its order line. The order line carries its rate,
// its "Valor Desconto Unitario" and its own total, not the kind of its discount: a line made from
// a discount of the line's total ("T") carries the whole line's discount as its value. The unit
// discount is the one whose whole quantity gives the order line's own total: its value when taken
// as a unit discount it does, else its rate when that does; an order line that neither gives
// (written so by another program) is billed by its value, a unit discount.
TOrigemDesconto OrigemDescontoPedido(const db::DataSet& linhaPedido)
{
    const double q = num(linhaPedido, u"Quantidade"_s);
    const double preco = num(linhaPedido, u"Preco Unitario"_s);
    const double taxa = num(linhaPedido, u"Taxa Desconto Unitario"_s);
    const double valor = num(linhaPedido, u"Valor Desconto Unitario"_s);
    // A line without a discount rate is always billed by value.
    if (taxa <= 0) {
        return TOrigemDesconto::Valor;
    }
    // Totals are compared in whole cents, so floating-point noise below a cent does not change the
    // choice.
    const auto centavos = [](double v) { return std::llround(v * 100); };
    const long long total = centavos(num(linhaPedido, u"Preco Total"_s));
    // The value reading is tried first, so a line that both readings reproduce is billed by value.
    if (centavos(TotalLinha(Param.Forma_Calcular, preco, 0, valor, q)) == total) {
        return TOrigemDesconto::Valor;
    }
    if (centavos(TotalLinha(Param.Forma_Calcular, preco, taxa, 0, q)) == total) {
        return TOrigemDesconto::Taxa;
    }
    return TOrigemDesconto::Valor;
}

// The text of a failed write, for the refusal.
// The line table's grid and footer follow once, when an operation has ended, instead of at
// every step of it (append, post, totals, merge).
class SemControles
{
public:
    // Controls are switched off for the object's lifetime and back on in the destructor, also when
    // an exception leaves the scope.
    explicit SemControles(db::DataSet& tabela) : m_tabela(tabela) { m_tabela.disableControls(); }
    ~SemControles()
    {
        // An error while switching controls back on is swallowed, since a destructor throwing
        // during unwinding would end the program.
        try {
            m_tabela.enableControls();
        } catch (...) {
        }
    }
    // Not copyable, so controls are switched back on exactly once per switch-off.
    SemControles(const SemControles&) = delete;
    SemControles& operator=(const SemControles&) = delete;

private:
    db::DataSet& m_tabela;
};

// Stock and sale refusals give their own message; a locked record gives a fixed message asking to
// retry; other database errors give the engine's text; anything else gives what().
QString textoDe(const std::exception& erro)
{
    if (const auto* e = dynamic_cast<const EEstoque*>(&erro)) {
        return e->mensagem();
    }
    if (const auto* e = dynamic_cast<const ERecusaVenda*>(&erro)) {
        return e->mensagem();
    }
    if (const auto* e = dynamic_cast<const db::DbError*>(&erro)) {
        if (e->kind() == db::ErrorKind::RecordLocked) {
            return u"O registro está sendo utilizado por outro usuário."_s + CRLF
                   + u"Operação não realizada, tente novamente !"_s;
        }
        return e->message();
    }
    return QString::fromUtf8(erro.what());
}

} // namespace

TRegrasCupom::TRegrasCupom(TDM_Cupom& dm)
    : m_dm(dm)
{
    // The rules register with the data module; the destructor clears the registration only while
    // it still points at this object, so a newer instance stays registered.
    m_dm.FCupom = this;
}

TRegrasCupom::~TRegrasCupom()
{
    if (m_dm.FCupom == this) {
        m_dm.FCupom = nullptr;
    }
}

void TRegrasCupom::setTipoDestinacao(TTipoDestinacao tipo)
{
    const TTipoDestinacao antigo = m_tipo;
    m_tipo = tipo;
    // Only an exchange opens on the incoming page; every other type leaves the outgoing page
    // current.
    PaginaEntrada = tipo == TTipoDestinacao::tdTroca;
    db::Table& cab = *m_dm.FaturaC;
    // Stock is moved again only while the header is being edited; otherwise only the type, the
    // page and the callback change.
    if (cab.isActive() && cab.isEditing()) {
        // Joins the destination handler's write: its lines were just taken back under the old
        // movement and move again under the new one.
        db::TransactionGuard escrita(m_dm.conexao(TPathDirBDE::N_VENDAS), {u"N_VENDAS"_s, u"N_ESTOQUE"_s});
        // Leaving an exchange deletes its incoming lines, taking their stock back with movement
        // "E" and returning nothing to any order.
        if (antigo == TTipoDestinacao::tdTroca && tipo != TTipoDestinacao::tdTroca) {
            excluiLinhas(*m_dm.Faturaid, u"E"_s, false);
        }
        // Leaving a quote stamps the issue date, exit date and exit time with the current time,
        // making it a sale of now.
        if (antigo == TTipoDestinacao::tdOrcamento) {
            const QDateTime agora = os::Clock::now();
            cab.fieldByName(u"Data de Emissao"_s).setAsDate(agora.date());
            cab.fieldByName(u"Data de Saida"_s).setAsDate(agora.date());
            cab.fieldByName(u"Hora de Saida"_s).setAsString(agora.time().toString(u"hh:mm"_s));
        }
        db::Table& linhas = *m_dm.FaturaI;
        if (linhas.isActive()) {
            // Every outgoing line is re-run as an insertion under the header's current movement,
            // then stored.
            for (linhas.first(); !linhas.eof(); linhas.next()) {
                // The line takes the cost of its new movement.
                linhas.edit();
                m_dm.Atualiza_Estoque(linhas, TTipoOperacao::toInserir, tipoMovimento());
                linhas.post();
            }
        }
        escrita.commit();
        // The destination code is recorded as the old one only after the write commits.
        OldDestinacao = str(cab, u"Codigo da Destinacao"_s);
    }
    // The callback runs on every call, with the old and new types, even when the header is not
    // being edited.
    if (aoMudarTipo) {
        aoMudarTipo(antigo, tipo);
    }
}

QString TRegrasCupom::RecusaDestinacao(const QString& descricao)
{
    // Only the "SIMPLES REMESSA ENTR.FUTURA" destination, while future delivery is in use, is
    // refused; an empty result means allowed.
    if (Param.Utiliza_Entr_Futura == u"S"_s && descricao.trimmed() == u"SIMPLES REMESSA ENTR.FUTURA"_s) {
        return u"Destinação não permitida para essa operação!"_s;
    }
    return {};
}

void TRegrasCupom::TrocaDestinacao(const QString& novo)
{
    db::Table& cab = *m_dm.FaturaC;
    // Choosing the destination already on the header does nothing.
    if (novo == str(cab, u"Codigo da Destinacao"_s)) {
        return;
    }
    const QString numero = str(cab, u"Numero da OF"_s);
    const QString emUso = u"Impossível alterar venda! O registro está sendo utilizado por outro usuário."_s;
    // What the operator typed before stays stored whatever becomes of the change.
    if (!m_dm.LockRecord(cab, TTipoNaveg::tnSalvar, false)) {
        throw ERecusaVenda(emUso);
    }
    // Type, page and old destination are saved, so a failed change puts them back.
    const TTipoDestinacao tipoAntes = m_tipo;
    const bool paginaAntes = PaginaEntrada;
    const QString oldAntes = OldDestinacao;
    QString falha;
    try {
        db::TransactionGuard escrita(m_dm.conexao(TPathDirBDE::N_VENDAS), {u"N_VENDAS"_s, u"N_ESTOQUE"_s});
        // The header is locked for editing again inside the transaction before the new code is
        // written.
        if (!m_dm.LockRecord(cab, TTipoNaveg::tnEditar, false)) {
            throw ERecusaVenda(emUso);
        }
        cab.fieldByName(u"Codigo da Destinacao"_s).setAsString(novo);
        cab.post();
        escrita.commit();
    } catch (const ERecusaVenda& e) {
        falha = e.mensagem();
    } catch (const std::exception& e) {
        falha = textoDe(e);
    }
    // On failure the edit is cancelled, the sale is found again by its number and the saved state
    // restored; the callback gets the old type twice, so listeners show it again.
    if (!falha.isEmpty()) {
        // The write was rolled back: the stored header has the old destination again.
        if (cab.isEditing()) {
            cab.cancel();
        }
        cab.locate(u"Numero da OF"_s, numero);
        m_tipo = tipoAntes;
        PaginaEntrada = paginaAntes;
        OldDestinacao = oldAntes;
        if (aoMudarTipo) {
            aoMudarTipo(tipoAntes, tipoAntes);
        }
    } else {
        cab.locate(u"Numero da OF"_s, numero);
    }
    // Whatever the outcome, the header goes back into edit; a lock failure here refuses only when
    // nothing failed before, so an earlier failure's message is the one raised.
    if (!m_dm.LockRecord(cab, TTipoNaveg::tnEditar, false) && falha.isEmpty()) {
        falha = emUso;
    }
    if (!falha.isEmpty()) {
        throw ERecusaVenda(falha);
    }
}

db::Table& TRegrasCupom::TabelaItensFatura() const
{
    // The incoming table is used only on the incoming page of an exchange.
    if (m_tipo == TTipoDestinacao::tdTroca && PaginaEntrada) {
        return *m_dm.Faturaid;
    }
    return *m_dm.FaturaI;
}

QString TRegrasCupom::tipoMovimento() const
{
    // The header's "Tipo Movimento Estoque", passed to the stock ledger as the movement of
    // outgoing lines.
    return str(*m_dm.FaturaC, u"Tipo Movimento Estoque"_s);
}

// ---------------------------------------------------------------------------------------------
// New header

bool TRegrasCupom::GravaNovoCabecalho()
{
    db::Table& c = *m_dm.FaturaC;
    abre(c);
    // A pending header edit is dropped before a new row is appended.
    if (c.isEditing()) {
        c.cancel();
    }
    for (int tentativa = 0; tentativa < TentativasNumero; ++tentativa) {
        // Another station's last number counts.
        c.refresh();
        // An empty number means the number generator gave none: the method returns false and
        // appends no header.
        NLancto = TCodLancto::Proximo_Codigo_Lanc(u"Fatura"_s);
        if (NLancto.isEmpty()) {
            return false;
        }
        const QDateTime agora = os::Clock::now();
        c.append();
        c.fieldByName(u"Numero da OF"_s).setAsString(NLancto);
        c.fieldByName(u"Codigo da Empresa"_s).setAsString(Param.Codigo_Empresa);
        c.fieldByName(u"Data de Emissao"_s).setAsDate(agora.date());
        c.fieldByName(u"Data de Saida"_s).setAsDate(agora.date());
        c.fieldByName(u"Hora de Saida"_s).setAsString(agora.time().toString(u"hh:mm"_s));
        c.fieldByName(u"Sistema Gerador"_s).setAsString(u"BA"_s);
        c.fieldByName(u"Origem do Pedido"_s).setAsString(u"BALCAO"_s);
        CarimbaUsuario(c);
        // The new row is stored through the lock gateway; success leaves it as the current header
        // with NLancto holding its number.
        if (m_dm.LockRecord(c, TTipoNaveg::tnSalvar, false)) {
            return true;
        }
        // A failed store is asked about before cancel clears its state: a duplicate key means
        // another station took the number, and the loop tries the next one.
        const bool outraEstacao = m_dm.FalhouPorChaveDuplicada();
        c.cancel();
        // Any other storing failure ends the attempts at once.
        if (!outraEstacao) {
            break;
        }
    }
    // After the last attempt or another failure, NLancto is cleared and the sale is refused.
    NLancto.clear();
    throw ERecusaVenda(u"Não foi possível obter o número da venda !"_s);
}

bool TRegrasCupom::AbreNovoCabecalho()
{
    db::Table& c = *m_dm.FaturaC;
    // Each attempt stores a new header, reports its number, then locks it for editing.
    for (int tentativa = 0; tentativa < TentativasNumero; ++tentativa) {
        // No number could be had: false, with nothing stored.
        if (!GravaNovoCabecalho()) {
            return false;
        }
        if (aoGravarCabecalho) {
            aoGravarCabecalho(NLancto);
        }
        if (m_dm.LockRecord(c, TTipoNaveg::tnEditar, false)) {
            return true;
        }
        // Another station holds the new row: it is removed and the sale takes the next number.
        const QString numero = NLancto;
        if (c.isEditing()) {
            c.cancel();
        }
        if (aoRemoverCabecalho) {
            aoRemoverCabecalho(numero);
        }
        // The stored row is found again and deleted through the gateway; when it cannot be removed
        // the refusal names its number so the clerk can abort it later.
        if (!c.locate(u"Numero da OF"_s, numero) || !m_dm.LockRecord(c, TTipoNaveg::tnDeletar, false)) {
            NLancto.clear();
            throw ERecusaVenda(u"Impossível alterar venda! O registro está sendo utilizado por outro usuário."_s
                               + CRLF + u"A venda "_s + numero
                               + u" foi criada e não pôde ser removida; aborte-a quando for liberada."_s);
        }
        // The removed row's number is dropped before the next attempt takes a fresh one.
        NLancto.clear();
    }
    // Every attempt stored a header that another station held.
    throw ERecusaVenda(u"Impossível alterar venda! O registro está sendo utilizado por outro usuário."_s);
}

void TRegrasCupom::EscreveTermos()
{
    db::Table& cab = *m_dm.FaturaC;
    if (!cab.isEditing()) {
        // The header is put into edit for the terms written below.
        cab.edit();
    }
    const QString pedido = str(cab, u"Numero do Pedido"_s);
    db::Table& cabPedido = *m_dm.PedidoC;
    abre(cabPedido);
    // A sale made from an order found in PedidoC takes the order's five terms and none of the
    // defaults.
    if (!pedido.isEmpty() && cabPedido.locate(u"Numero do Pedido"_s, pedido)) {
        for (const QString& coluna : {u"Condicao de Pagamento"_s, u"Codigo da Destinacao"_s, u"Forma de Pagamento"_s,
                                      u"Codigo da Transportadora"_s, u"Codigo da Tabela"_s}) {
            cab.fieldByName(coluna).setValue(cabPedido.fieldByName(coluna).value());
        }
        return;
    }
    // Without an order, the payment condition gets the default only when empty, while destination,
    // form of payment, carrier and price table are always set from the parameters.
    if (str(cab, u"Condicao de Pagamento"_s).isEmpty()) {
        cab.fieldByName(u"Condicao de Pagamento"_s).setAsString(Param.Codigo_Cond_Pagto);
    }
    cab.fieldByName(u"Codigo da Destinacao"_s).setAsString(Param.Codigo_Destinacao);
    cab.fieldByName(u"Forma de Pagamento"_s).setAsString(Param.Codigo_Forma_Pagto);
    cab.fieldByName(u"Codigo da Transportadora"_s).setAsString(Param.Codigo_Transportadora);
    cab.fieldByName(u"Codigo da Tabela"_s).setAsString(Param.Tabela_Preco);
}

// ---------------------------------------------------------------------------------------------
// Bar-code line

bool TRegrasCupom::LeLeitura(const QString& texto, double& quantidade, QString& codigo)
{
    // A reading is "quantity*code" or a bare code: "2,5*789" gives 2.5 and "789", while "789"
    // alone gives 1 and "789".
    quantidade = 1;
    codigo = texto.trimmed();
    const qsizetype asterisco = texto.indexOf(u'*');
    if (asterisco < 0) {
        return true;
    }
    // The code is whatever follows the first asterisk, trimmed; it is set even when the quantity
    // is then refused.
    codigo = texto.mid(asterisco + 1).trimmed();
    // Digits with at most one decimal comma: "1e2" or "1.000" is no quantity.
    static const QRegularExpression numero(u"^(?=.*[0-9])[0-9]*,?[0-9]*$"_s);
    // Text before the asterisk that is not digits with at most one comma makes the reading
    // invalid, as does an empty quantity ("*789").
    if (!numero.match(texto.left(asterisco).trimmed()).hasMatch()) {
        return false;
    }
    bool ok = false;
    // The Brazilian locale reads the comma as the decimal separator.
    const double lida = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(texto.left(asterisco).trimmed(), &ok);
    // A negative quantity would add stock on a sale; above the column's range it cannot be kept;
    // the stock ledger keeps three places, so a fourth would move it by another amount than the
    // line holds.
    if (!ok || !std::isfinite(lida) || lida <= 0 || lida > QuantidadeMaxima
        || text::roundHalfEven(lida, 3) != lida) {
        return false;
    }
    // The quantity is written only when valid; a false result leaves it at 1.
    quantidade = lida;
    return true;
}

double TRegrasCupom::proximoItem(db::Table& linhas) const
{
    // An empty table starts at item 1; otherwise the last row's "Item da OF" plus 1, leaving the
    // table on its last row.
    if (linhas.isEmpty()) {
        return 1;
    }
    linhas.last();
    return linhas.fieldByName(u"Item da OF"_s).asInteger() + 1;
}

void TRegrasCupom::linhaDoItem(db::Table& linha, db::Table& item, double quantidade)
{
    // Copies the item's code and its fiscal, weight and commission columns, then the quantity
    // read.
    linha.fieldByName(u"Codigo do Item"_s).setAsString(str(item, u"Codigo do Item"_s));
    for (const char* coluna : ColunasDoItem) {
        copiaColuna(linha, item, QString::fromLatin1(coluna));
    }
    linha.fieldByName(u"Quantidade"_s).setAsFloat(quantidade);
    // A new line starts with IPI taxation "O" at a rate of 0 when the table has those columns.
    if (db::Field* f = linha.findField(u"Tributacao de IPI"_s)) {
        f->setAsString(u"O"_s);
    }
    if (db::Field* f = linha.findField(u"Aliquota de IPI"_s)) {
        f->setAsFloat(0);
    }
}

// Drops the pending append or edit of a line that failed, swallowing any error of cancel so it can
// run inside a catch before the refusal is thrown.
void TRegrasCupom::escreveItemNaoGravado(db::Table& linha) noexcept
{
    try {
        if (linha.isEditing()) {
            linha.cancel();
        }
    } catch (...) {
    }
}

void TRegrasCupom::Adiciona_Item(const QString& leitura)
{
    const db::Table& linhas = TabelaItensFatura();
    // The cache is tested before the reading and cleared, so a failed reading leaves no cache and
    // the next reading sums from the stored lines.
    const bool conhecidos = totaisConhecidos(linhas);
    m_totais.reset();
    adicionaItem(leitura, conhecidos);
    // The grid has been told of the line (its controls are on again): the serial is the new one.
    guardaTotais(linhas);
}

bool TRegrasCupom::totaisConhecidos(const db::Table& linhas) const
{
    const db::Table& cab = *m_dm.FaturaC;
    // The cached sums count only for the same table, not in edit, with the change serial
    // unchanged, and with the same sale number and header totals; any other change forces a full
    // sum.
    return m_totais && m_totais->linhas == &linhas && linhas.isActive() && !linhas.isEditing()
           && linhas.changeSerial() == m_totais->serie && cab.isActive()
           && str(cab, u"Numero da OF"_s) == m_totais->numero
           && num(cab, u"Valor Mercadoria"_s) == m_totais->mercadoriaCabecalho
           && num(cab, u"Valor Servico"_s) == m_totais->servicoCabecalho;
}

void TRegrasCupom::guardaTotais(const db::Table& linhas)
{
    const db::Table& cab = *m_dm.FaturaC;
    // While the lines or the header cannot be read as stored, nothing is cached.
    if (!linhas.isActive() || linhas.isEditing() || !cab.isActive()) {
        return;
    }
    m_totais = Totais{&linhas,         str(cab, u"Numero da OF"_s),   linhas.changeSerial(),
                      m_somaMercadoria, m_somaServico,                  num(cab, u"Valor Mercadoria"_s),
                      num(cab, u"Valor Servico"_s)};
}

void TRegrasCupom::adicionaItem(const QString& leitura, bool totaisConhecidos)
{
    double quantidade = 1;
    QString codigo;
    if (!LeLeitura(leitura, quantidade, codigo)) {
        // An unreadable quantity is refused before any table is touched.
        throw ERecusaVenda(u"Quantidade informada com erros."_s);
    }
    db::Table& cab = *m_dm.FaturaC;
    db::Table& linhas = TabelaItensFatura();
    // Lines of the incoming page of an exchange move stock with "E" and skip the outgoing checks
    // below.
    const bool entrada = &linhas == m_dm.Faturaid;
    db::Table& itens = *m_dm.Itens;
    abre(linhas);
    abre(itens);
    // The grid is left alone for the whole reading, including when a refusal leaves this scope.
    SemControles semControles(linhas);

    // The number is taken before the item is located; proximoItem leaves the line table on its
    // last row.
    const int numero = int(proximoItem(linhas));
    // The item is found by bar code; an empty code or an unknown bar code is refused.
    if (codigo.isEmpty() || !itens.locate(u"Codigo de Barras"_s, codigo)) {
        throw ERecusaVenda(u"Item não Encontrado!"_s + CR + u"Tente novamente a leitura !"_s);
    }
    if (str(itens, u"Inativo"_s) == u"S"_s) {
        throw ERecusaVenda(u"Item Inativo!"_s + CR + u"Tente novamente a leitura !"_s);
    }
    const QString item = str(itens, u"Codigo do Item"_s);

    // In a consigned sale to a client of type "F", the item's brand must belong to that client as
    // supplier; a brand not found in Marcas passes.
    if (m_tipo == TTipoDestinacao::tdConsignado) {
        db::Table& clientes = *m_dm.Destinat;
        abre(clientes);
        const QString cliente = str(cab, u"Codigo"_s);
        if (clientes.locate(u"Codigo"_s, cliente) && str(clientes, u"Tipo"_s) == u"F"_s) {
            db::Table& marcas = *m_dm.Marcas;
            abre(marcas);
            const bool achou = marcas.locate(u"Codigo da Marca"_s, str(itens, u"Codigo da Marca"_s));
            const QString fornecedor = achou ? str(marcas, u"Codigo_Fornecedor_Marca"_s) : QString();
            marcas.close();
            if (achou && fornecedor != cliente) {
                throw ERecusaVenda(u"A Marca desse produto não se refere a esse fornecedor !"_s);
            }
        }
    }

    // From the append on, every failure cancels the new line and is raised as a refusal with
    // textoDe's text.
    linhas.append();
    try {
        linhas.fieldByName(u"Item da OF"_s).setAsInteger(numero);
        linhaDoItem(linhas, itens, quantidade);
        PegaPreco(u"Novo"_s, linhas);
        // A line without a positive table price is refused.
        if (!(num(linhas, u"Preco Unitario Tabela"_s) > 0)) {
            throw ERecusaVenda(u"Item sem Tabela de Preço !"_s);
        }
        CalculaFigurasLinha(linhas);
        // A quantity too small to cost a cent makes a line of nothing, refused like a quantity of 0.
        if (!(num(linhas, u"Preco Total"_s) > 0)) {
            throw ERecusaVenda(u"Quantidade informada com erros."_s);
        }

        const QString empresa = str(cab, u"Codigo da Empresa"_s);
        // Stock is checked only for outgoing lines of a sale that moves stock out ("S") and
        // updates it.
        if (!entrada && str(cab, u"Tipo Movimento Estoque"_s) == u"S"_s
            && str(cab, u"Atualiza Estoque"_s) == u"S"_s) {
            db::Table& ficha = *m_dm.Sdestq;
            abre(ficha);
            if (ficha.locate(ChaveFicha, {empresa, item, AnoAtual(), MesAtual()})) {
                // The balance after the sale is cut to three places: a balance of 2 and a quantity
                // of 3 give −1.000, refused only when negative stock is blocked.
                const double saldo = TruncaDecimais(3, num(ficha, u"Saldo Atual"_s) - quantidade);
                if (saldo < 0 && Param.Bloqueia_Estoque_Negativo == u"S"_s) {
                    // The amount and the item on lines of their own (run together they read "-28,000Item").
                    throw ERecusaVenda(u"Estoque insuficiente em "_s + qtd(saldo) + CRLF + u"Item "_s + item + u" - "_s
                                       + str(itens, u"Descricao do Item"_s) + u", Verificar !"_s + CRLF
                                       + u"Saida não permitida."_s);
                }
            } else if (!m_dm.Cria_Ficha(empresa, item, false, false)) {
                // No line is kept whose stock did not move.
                throw ERecusaVenda(u"Não foi possível criar a ficha desse item tente criar pelo sistema retaguarda !"_s
                                   + CRLF + u"Se o erro persistir entre em contato com o suporte Tolm"_s);
            }
        }

        const QString instalacao = Sys.Codigo_Cliente;
        // Installations 7330 and 7334 sell items with a packing factor only in whole packs: a
        // factor of 12 and a quantity of 30 give 2.5 packs, refused with a suggested 36.
        if (!entrada && (instalacao == u"7330"_s || instalacao == u"7334"_s)) {
            const double fator = num(itens, u"Fator Conversao Embalagem"_s);
            if (fator > 0) {
                const double razao = quantidade / fator;
                // The tolerance absorbs the rounding of the division, so exact multiples such as 3
                // × 0.1 pass.
                if (std::fabs(razao - std::round(razao)) > 1e-9) {
                    throw ERecusaVenda(u"Quantidade informada não completa a embalagem"_s + CRLF + CRLF
                                       + u"Quantidade sugerida "_s
                                       + text::formatFloat(u",0.00"_s, fator * std::trunc(razao) + fator));
                }
            }
        }

        if (!entrada) {
            // The line's CFOP as the item dialog takes it.
            CfopDaLinha(linhas);
        }
        // Stock moves and the line is stored in one write, committed only when both succeed.
        db::TransactionGuard escrita(m_dm.conexao(TPathDirBDE::N_VENDAS), {u"N_VENDAS"_s, u"N_ESTOQUE"_s});
        m_dm.Atualiza_Estoque(linhas, TTipoOperacao::toInserir, entrada ? u"E"_s : tipoMovimento());
        linhas.post();
        escrita.commit();
    } catch (const std::exception& erro) {
        escreveItemNaoGravado(linhas);
        throw ERecusaVenda(textoDe(erro));
    }
    // With known sums, the new line's total is added to the service sum (item type "C") or the
    // goods sum; otherwise the stored lines are summed again.
    if (totaisConhecidos) {
        // The stored lines were summed before: the new line's figures are added to those sums.
        (str(linhas, u"Tipo do Item"_s) == u"C"_s ? m_somaServico : m_somaMercadoria) += num(linhas, u"Preco Total"_s);
        escreveTotais();
    } else {
        SomaTotais();
    }
    // The price, description and unit of the new line are kept before any merge, so its line can
    // be found afterwards.
    const QString preco = str(linhas, u"Preco Unitario"_s);
    const QString descricao = str(linhas, u"Descricao do Item"_s);
    const QString unidade = str(linhas, u"Unidade Fiscal"_s);
    if (Param.Agrupa_Itens == u"S"_s) {
        AgrupaItens();
        // The reading lives in the line of its code, description and price that came from no order
        // (the one it merged into, or its own; a billed line of the same item stays apart): the line's
        // commission split is asked for that line.
        const auto daLeitura = [&] {
            const db::Field* pedido = linhas.findField(u"Numero Pedido_Orcamento"_s);
            const db::Field* taxa = linhas.findField(u"Taxa Desconto Unitario"_s);
            const db::Field* valor = linhas.findField(u"Valor Desconto Unitario"_s);
            return str(linhas, u"Codigo do Item"_s) == item && str(linhas, u"Preco Unitario"_s) == preco
                   && str(linhas, u"Descricao do Item"_s) == descricao
                   && str(linhas, u"Unidade Fiscal"_s) == unidade
                   && (pedido == nullptr || pedido->asString().trimmed().isEmpty())
                   && (taxa == nullptr || taxa->asFloat() == 0) && (valor == nullptr || valor->asFloat() == 0);
        };
        // The current line is tested first, which saves a walk of the table when the merge left it
        // there.
        if (daLeitura()) {
            return;
        }
        // Otherwise the lines are walked until one matches; when none does, the item's first line
        // by code is made current below.
        for (linhas.first(); !linhas.eof(); linhas.next()) {
            if (daLeitura()) {
                return;
            }
        }
    }
    if (str(linhas, u"Codigo do Item"_s) != item) {
        linhas.locate(u"Codigo do Item"_s, item);
    }
}

void TRegrasCupom::IniciaAlteracao(db::Table& linhas)
{
    // Saves the quantity before an edit; AtualizaPedido uses it as what the line had already
    // billed.
    FQUANT = num(linhas, u"Quantidade"_s);
    db::Field* custo = linhas.findField(u"Custo Medio Unitario"_s);
    FCustoGuardado = custo != nullptr && !custo->isNull();
    // The cost total is cut to cents: a unit cost of 3.333 and a quantity of 3 give 9.99; a line
    // with no stored cost counts 0.
    FCTTOTAL = TruncaDecimais(2, (FCustoGuardado ? custo->asFloat() : 0.0) * FQUANT);
}

void TRegrasCupom::FimAlteracao()
{
    // Between edits the saved quantity is 0, so a new line takes its whole quantity from an
    // order's balance.
    FQUANT = 0;
    FCTTOTAL = 0;
    FCustoGuardado = true;
}

void TRegrasCupom::GravaLinha(db::Table& linhas)
{
    const bool entrada = &linhas == m_dm.Faturaid;
    // Edit state stores an alteration, any other state an insertion.
    const bool alteracao = linhas.state() == db::DataSetState::Edit;
    try {
        db::TransactionGuard escrita(m_dm.conexao(TPathDirBDE::N_VENDAS), {u"N_VENDAS"_s, u"N_ESTOQUE"_s});
        // The figures as the dialog settled them, made once more by the rule every stored line passes.
        CalculaFigurasLinha(linhas, TOrigemDesconto::Valor);
        m_dm.Atualiza_Estoque(linhas, alteracao ? TTipoOperacao::toAlterar : TTipoOperacao::toInserir,
                              entrada ? u"E"_s : tipoMovimento());
        linhas.post();
        // The order follows its line, whatever the destination moves.
        const QString pedido = entrada ? QString() : str(linhas, u"Numero Pedido_Orcamento"_s);
        if (!pedido.isEmpty()) {
            DirecaoPedido = TDirecaoPedido::dpFaturar;
            AtualizaPedido(linhas);
            AtualizaSituacaoPedido(pedido);
        }
        escrita.commit();
    } catch (const std::exception& erro) {
        escreveItemNaoGravado(linhas);
        throw ERecusaVenda(textoDe(erro));
    }
    // The stored lines are summed again after every store.
    SomaTotais();
}

void TRegrasCupom::RepriceLinhas()
{
    db::Table& linhas = TabelaItensFatura();
    abre(linhas);
    QStringList semPreco;
    try {
        // Re-pricing moves no stock, so only N_VENDAS is written; an error undoes the whole
        // re-pricing.
        db::TransactionGuard escrita(m_dm.conexao(TPathDirBDE::N_VENDAS), {u"N_VENDAS"_s});
        for (linhas.first(); !linhas.eof(); linhas.next()) {
            linhas.edit();
            PegaPreco(u"Altera"_s, linhas);
            // A line with no price, or a price of 0, is cancelled and listed in the warning,
            // keeping its old prices.
            if (!(num(linhas, u"Preco Unitario Tabela"_s) > 0)) {
                // No price in the new table (or a price of 0): the line keeps the one it had, as a
                // reading refuses such an item; the clerk is told which.
                semPreco << u"Item "_s + str(linhas, u"Codigo do Item"_s).trimmed() + u" - "_s
                                + str(linhas, u"Descricao do Item"_s).trimmed();
                linhas.cancel();
                continue;
            }
            // A re-priced line keeps its discount rate: the value follows the new price.
            CalculaFigurasLinha(linhas);
            linhas.post();
        }
        escrita.commit();
    } catch (const std::exception& erro) {
        escreveItemNaoGravado(linhas);
        throw ERecusaVenda(textoDe(erro));
    }
    SomaTotais();
    if (!semPreco.isEmpty()) {
        Avisos << u"Item sem Tabela de Preço !"_s + CRLF + u"O preço destes itens não foi alterado, verifique:"_s + CRLF
                      + semPreco.join(CRLF);
    }
}

// ---------------------------------------------------------------------------------------------
// Cancel, merge, renumber, totals

void TRegrasCupom::CancelaItem()
{
    db::Table& linhas = TabelaItensFatura();
    const bool entrada = &linhas == m_dm.Faturaid;
    abre(linhas);
    // An empty table, or a current line numbered 0, has nothing to cancel.
    if (linhas.isEmpty() || linhas.fieldByName(u"Item da OF"_s).asInteger() == 0) {
        throw ERecusaVenda(u"Não existem itens a ser cancelados !"_s);
    }
    try {
        db::TransactionGuard escrita(m_dm.conexao(TPathDirBDE::N_VENDAS), {u"N_VENDAS"_s, u"N_ESTOQUE"_s});
        // An incoming line only gives its stock back with "E".
        if (entrada) {
            m_dm.Atualiza_Estoque(linhas, TTipoOperacao::toExcluir, u"E"_s);
        } else {
            // Outgoing lines return their quantity to the order line (dpDevolver subtracts it from
            // the billed quantity) and drop their commission split when the split is per item
            // ("I").
            DirecaoPedido = TDirecaoPedido::dpDevolver;
            m_dm.Atualiza_Estoque(linhas, TTipoOperacao::toExcluir, tipoMovimento());
            const QString pedido = str(linhas, u"Numero Pedido_Orcamento"_s);
            if (!pedido.isEmpty()) {
                AtualizaPedido(linhas);
                AtualizaSituacaoPedido(pedido);
            }
            if (Param.Utiliza_Rateio_Comissao == u"I"_s) {
                ExcluirComissaoItem(linhas.fieldByName(u"Item da OF"_s).asInteger());
            }
        }
        linhas.remove();
        escrita.commit();
    } catch (const std::exception& erro) {
        // Billing direction is set back to dpFaturar on both paths, so later stores bill again.
        DirecaoPedido = TDirecaoPedido::dpFaturar;
        throw ERecusaVenda(textoDe(erro));
    }
    DirecaoPedido = TDirecaoPedido::dpFaturar;
    // After the removal, sums are taken again and lines renumbered.
    SomaTotais();
    RenumeraItens();
    db::Table& cab = *m_dm.FaturaC;
    if (!cab.isEditing()) {
        cab.edit();
    }
    // Any header discount is zeroed when a line is cancelled, in whichever of the three discount
    // columns the header has.
    for (const QString& coluna : {u"Taxa de Desconto"_s, u"Valor do Desconto"_s, u"Valor Desconto"_s}) {
        if (db::Field* f = cab.findField(coluna)) {
            f->setAsFloat(0);
        }
    }
}

bool TRegrasCupom::AgrupaItens()
{
    db::Table& linhas = TabelaItensFatura();
    abre(linhas);
    struct Linha
    {
        int item;
        QString codigo;
        // The description as the line holds it: an item whose description is typed at the sale
        // makes lines of different goods under one code, and those never merge.
        QString descricao;
        // The unit the quantity is counted in: readings of one item in different units are
        // different amounts.
        QString unidade;
        QString preco;
        // The order line a billed line came from ("" for any other line): lines of different
        // order lines never merge, or cancelling one would give the other's quantity back.
        QString pedido;
        // The unit discount ("Tipo Desconto Item", rate, value): lines that differ in it never
        // merge, or the merged line would extend one line's discount over the other's units.
        QString desconto;
        double quantidade;
        // The unit cost the line's stock moved at (none when it kept none).
        std::optional<double> custo;
        bool moveEstoque;
    };
    std::vector<Linha> foto;
    // A pending line is stored first, so the snapshot and the duplicate query see it.
    if (linhas.isEditing()) {
        linhas.post();
    }
    {
        // Lines merge only under one item code: when no code is on two lines (a reading of a new
        // item), nothing is read, written or shown again.
        db::Query repetidos(m_dm.conexao(TPathDirBDE::N_VENDAS),
                            u"select L.\"Codigo do Item\" from \""_s + linhas.tableName()
                                + u"\" L where L.\"Numero da OF\" = :pNumero group by L.\"Codigo do Item\" "
                                  u"having count(*) > 1"_s);
        // The query counts the lines of the current sale by item code; no repeated code returns
        // false with nothing read or written.
        repetidos.setParam(u"pNumero"_s, str(*m_dm.FaturaC, u"Numero da OF"_s));
        repetidos.open();
        if (repetidos.eof()) {
            return false;
        }
    }
    {
        // Read without moving the line table (and its grid) line by line.
        const auto coluna = [&](const char* nome) { return linhas.fieldByName(QString::fromLatin1(nome)).index(); };
        // Column positions are resolved once and the rows read by index through a reader, without
        // moving the line table.
        const int cItem = coluna("Item da OF"), cCodigo = coluna("Codigo do Item"), cPreco = coluna("Preco Unitario"),
                  cQuantidade = coluna("Quantidade"), cDescricao = coluna("Descricao do Item"),
                  cUnidade = coluna("Unidade Fiscal");
        // Incoming lines come from no order.
        const auto colunaOpcional = [&](const QString& nome) {
            const db::Field* f = linhas.findField(nome);
            return f != nullptr ? f->index() : -1;
        };
        // Columns missing from a table, such as the order columns of incoming lines, read as empty
        // or 0.
        const int cPedido = colunaOpcional(u"Numero Pedido_Orcamento"_s);
        const int cItemPedido = colunaOpcional(u"Item Pedido_Orcamento"_s);
        const int cTipoDesconto = colunaOpcional(u"Tipo Desconto Item"_s);
        const int cTaxa = colunaOpcional(u"Taxa Desconto Unitario"_s);
        const int cValor = colunaOpcional(u"Valor Desconto Unitario"_s);
        const int cCusto = colunaOpcional(u"Custo Medio Unitario"_s);
        const int cTipoItem = colunaOpcional(u"Tipo do Item"_s);
        const db::FieldType tipoPreco = linhas.fieldByName(u"Preco Unitario"_s).dataType();
        const bool atualiza = str(*m_dm.FaturaC, u"Atualiza Estoque"_s) == u"S"_s;
        const auto numero = [](const QVariant& v) { return v.isNull() ? 0.0 : v.toDouble(); };
        auto leitor = linhas.openReader();
        while (leitor->next()) {
            const QVariantList& v = leitor->values();
            const QString pedido = cPedido < 0 ? QString() : v.value(cPedido).toString().trimmed();
            const double taxa = cTaxa < 0 ? 0.0 : numero(v.value(cTaxa));
            const double valor = cValor < 0 ? 0.0 : numero(v.value(cValor));
            QString desconto;
            // The discount key is empty without a discount; a total discount ("T") carries the
            // line's number, so it matches no other line; otherwise type, rate and value to four
            // places, for example "U|5.0000|0.0000".
            if (taxa != 0 || valor != 0) {
                const QString tipo = cTipoDesconto < 0 ? QString() : v.value(cTipoDesconto).toString().trimmed();
                // A discount on the line's total belongs to that line alone.
                desconto = tipo == u"T"_s ? u"T#"_s + QString::number(v.value(cItem).toInt())
                                          : tipo + u'|' + text::formatFloat(u"0.0000"_s, taxa) + u'|'
                                                + text::formatFloat(u"0.0000"_s, valor);
            }
            const QString tipoItem = cTipoItem < 0 ? QString() : v.value(cTipoItem).toString();
            const QVariant custo = cCusto < 0 ? QVariant() : v.value(cCusto);
            // The order key is "number/item" of the order line; the price is kept as the text of
            // its column type, so prices compare exactly.
            foto.push_back({v.value(cItem).toInt(), v.value(cCodigo).toString(),
                            v.value(cDescricao).toString().trimmed(), v.value(cUnidade).toString().trimmed(),
                            db::valueToText(v.value(cPreco), tipoPreco),
                            pedido.isEmpty() ? QString() : pedido + u'/' + QString::number(v.value(cItemPedido).toInt()),
                            desconto, v.value(cQuantidade).toDouble(),
                            custo.isNull() ? std::nullopt : std::optional<double>(custo.toDouble()),
                            atualiza && TDM_Cupom::TipoMovimentaEstoque(tipoItem)});
        }
    }
    bool agrupou = false;
    // Item numbers already merged into another line, skipped by both loops.
    QSet<int> removidas;
    linhas.disableControls();
    try {
        db::TransactionGuard escrita(m_dm.conexao(TPathDirBDE::N_VENDAS), {u"N_VENDAS"_s});
        // Each remaining line heads a group of the lines equal to it in code, description, unit,
        // price, order line and discount; the inner loop includes the head itself.
        for (size_t i = 0; i < foto.size(); ++i) {
            if (removidas.contains(foto[i].item)) {
                continue;
            }
            double quantidade = 0;
            double custoMovido = 0;
            int comCusto = 0;
            std::vector<int> iguais;
            for (size_t j = 0; j < foto.size(); ++j) {
                if (!removidas.contains(foto[j].item) && foto[j].codigo == foto[i].codigo
                    && foto[j].descricao == foto[i].descricao && foto[j].unidade == foto[i].unidade
                    && foto[j].preco == foto[i].preco
                    && foto[j].pedido == foto[i].pedido && foto[j].desconto == foto[i].desconto) {
                    quantidade += foto[j].quantidade;
                    if (foto[j].custo) {
                        ++comCusto;
                        // Each line's moved cost is cut to cents: quantities of 2 and 3 at a unit
                        // cost of 1.255 give 2.51 + 3.76 = 6.27, so CustoUnitarioDaLinha is asked
                        // for a quantity of 5, a unit of 1.254 and a total of 6.27.
                        custoMovido += TruncaDecimais(2, foto[j].quantidade * *foto[j].custo);
                    }
                    if (j != i) {
                        iguais.push_back(foto[j].item);
                    }
                }
            }
            if (iguais.empty()) {
                continue;
            }
            // The merged line carries the cost of what every merged line took from the stock, so
            // that altering or cancelling it gives exactly that back. Lines whose stock moves stay
            // apart when that cannot be said in one four-place unit cost, or when only some of
            // them kept their cost.
            std::optional<double> custo;
            if (foto[i].moveEstoque) {
                const int juntas = int(iguais.size()) + 1;
                // When every line of the group kept its cost, a merged unit cost is sought; when
                // only some did, or no unit cost fits, the group stays apart; when none did, the
                // merge writes no cost.
                if (comCusto == juntas) {
                    custoMovido = text::roundHalfAwayFromZero(custoMovido, 2);
                    custo = TDM_Cupom::CustoUnitarioDaLinha(quantidade, custoMovido / quantidade, custoMovido);
                    if (!custo) {
                        continue;
                    }
                } else if (comCusto != 0) {
                    continue;
                }
            }
            // A head line no longer found is skipped and its group left unmerged.
            if (!linhas.locate(u"Item da OF"_s, foto[i].item)) {
                continue;
            }
            linhas.edit();
            linhas.fieldByName(u"Quantidade"_s).setAsFloat(quantidade);
            // The merged quantity at the lines' common price and discount, by the one rule.
            CalculaFigurasLinha(linhas, TOrigemDesconto::Valor);
            if (custo) {
                linhas.fieldByName(u"Custo Medio Unitario"_s).setAsFloat(*custo);
            }
            linhas.post();
            // The other lines of the group are deleted, and for outgoing lines their commission
            // splits go with them.
            for (int outro : iguais) {
                if (linhas.locate(u"Item da OF"_s, outro)) {
                    linhas.remove();
                    // The merged line keeps the split of the line it joined.
                    if (&linhas == m_dm.FaturaI) {
                        ExcluirComissaoItem(outro);
                    }
                }
                // A merged line is marked even when it was not found, so it never heads or joins
                // another group.
                removidas.insert(outro);
            }
            agrupou = true;
        }
        escrita.commit();
    } catch (const std::exception& erro) {
        linhas.enableControls();
        throw ERecusaVenda(textoDe(erro));
    }
    // The table is closed and reopened so the grid shows the merged rows, then controls come back
    // on.
    linhas.close();
    linhas.open();
    linhas.enableControls();
    if (agrupou) {
        RenumeraItens();
        // A merged line's total is its summed quantity at its price, not the sum of the totals it
        // replaced: the header is summed again from the lines.
        SomaTotais();
    }
    return agrupou;
}

void TRegrasCupom::comissoesDaLinha(int item, int novo)
{
    // Item numbers of 0 or below have no split to touch.
    if (item <= 0) {
        return;
    }
    db::Table& rateio = *m_dm.FaturaIC;
    abre(rateio);
    rateio.first();
    while (!rateio.eof()) {
        if (rateio.fieldByName(u"Item da OF"_s).asInteger() != item) {
            rateio.next();
            continue;
        }
        // A target of 0 or below deletes each split row of the item through the gateway; the loop
        // does not advance, and goes on from the row current after the removal.
        if (novo <= 0) {
            if (!m_dm.LockRecord(rateio, TTipoNaveg::tnDeletar, false)) {
                throw ERecusaVenda(u"O rateio de comissão do item "_s + QString::number(item)
                                   + u" está sendo utilizado por outro usuário."_s);
            }
            continue;
        }
        // Otherwise the row takes the new number and the walk restarts from the first row, since
        // the renumbered row may change place.
        rateio.edit();
        rateio.fieldByName(u"Item da OF"_s).setAsInteger(novo);
        rateio.post();
        rateio.first();
    }
}

void TRegrasCupom::ExcluirComissaoItem(int item)
{
    // Deleting is renumbering to 0.
    comissoesDaLinha(item, 0);
}

void TRegrasCupom::RenumeraItens()
{
    db::Table& linhas = TabelaItensFatura();
    // Only outgoing lines have a commission split to follow them.
    const bool saida = &linhas == m_dm.FaturaI;
    abre(linhas);
    // Keys are renumbered in order, so no number is taken twice: each line only moves down. The
    // commission split of an outgoing line follows its number.
    try {
        db::TransactionGuard escrita(m_dm.conexao(TPathDirBDE::N_VENDAS), {u"N_VENDAS"_s});
        int n = 0;
        // Lines take 1, 2, 3… in table order and only changed lines are written: numbers 1, 3, 4
        // become 1, 2, 3, the split of 3 moving to 2 before that of 4 moves to 3.
        for (linhas.first(); !linhas.eof(); linhas.next()) {
            ++n;
            const int antigo = linhas.fieldByName(u"Item da OF"_s).asInteger();
            if (antigo != n) {
                linhas.edit();
                linhas.fieldByName(u"Item da OF"_s).setAsInteger(n);
                linhas.post();
                if (saida) {
                    comissoesDaLinha(antigo, n);
                }
            }
        }
        escrita.commit();
    } catch (const std::exception& erro) {
        throw ERecusaVenda(textoDe(erro));
    }
}

void TRegrasCupom::SomaTotais()
{
    db::Table& linhas = TabelaItensFatura();
    abre(linhas);
    double mercadoria = 0;
    double servico = 0;
    // While a line is being edited, the walk counts what it holds now, and the current line is
    // restored by bookmark.
    if (linhas.isEditing()) {
        // A line not yet stored counts with what it holds now.
        const db::Bookmark posicao = linhas.bookmark();
        for (linhas.first(); !linhas.eof(); linhas.next()) {
            (str(linhas, u"Tipo do Item"_s) == u"C"_s ? servico : mercadoria) += num(linhas, u"Preco Total"_s);
        }
        if (posicao.isValid()) {
            linhas.gotoBookmark(posicao);
        }
    } else {
        // The stored lines of the sale, summed by the engine: a walk would move the line table
        // (and its grid, with every scroll handler) once per line.
        db::Query soma(m_dm.conexao(TPathDirBDE::N_VENDAS),
                       u"select L.\"Tipo do Item\", sum(L.\"Preco Total\") from \""_s + linhas.tableName()
                           + u"\" L where L.\"Numero da OF\" = :pNumero group by L.\"Tipo do Item\""_s);
        // The stored lines of the current sale are summed per item type.
        soma.setParam(u"pNumero"_s, str(*m_dm.FaturaC, u"Numero da OF"_s));
        for (soma.open(); !soma.eof(); soma.next()) {
            (soma.field(0).asString() == u"C"_s ? servico : mercadoria) += soma.field(1).asFloat();
        }
    }
    // The sums are kept for totaisConhecidos and written to the header.
    m_somaMercadoria = mercadoria;
    m_somaServico = servico;
    escreveTotais();
}

void TRegrasCupom::SomaTotaisFechamento()
{
    if (m_tipo != TTipoDestinacao::tdTroca) {
        SomaTotais();
        return;
    }
    // For an exchange, the incoming page is summed and then the outgoing one, so the header and
    // the kept sums end with FaturaI's totals and PaginaEntrada false.
    PaginaEntrada = true;
    SomaTotais();
    PaginaEntrada = false;
    SomaTotais();
}

bool TRegrasCupom::GravaCidadeCliente(const QString& codigo, const QString& cidade, const QString& uf)
{
    // The data module's client table is read-only: the row is written through a table of its own.
    db::Table clientes(m_dm.conexao(TPathDirBDE::N_CADASTRO), u":N_CADASTRO:Destinat"_s);
    clientes.open();
    // An empty or unknown code writes nothing and returns false.
    if (codigo.isEmpty() || !clientes.locate(u"Codigo"_s, codigo)) {
        return false;
    }
    // Locked for editing, then stored, through the gateway; a failed store cancels the change and
    // returns false.
    if (!m_dm.LockRecord(clientes, TTipoNaveg::tnEditar, true)) {
        return false;
    }
    clientes.fieldByName(u"Cidade"_s).setAsString(cidade);
    clientes.fieldByName(u"UF"_s).setAsString(uf);
    if (!m_dm.LockRecord(clientes, TTipoNaveg::tnSalvar, true)) {
        clientes.cancel();
        return false;
    }
    if (m_dm.Destinat->isActive()) {
        // The data module's client table is refreshed, so it sees the new city and UF.
        m_dm.Destinat->refresh();
    }
    return true;
}

void TRegrasCupom::escreveTotais()
{
    db::Table& cab = *m_dm.FaturaC;
    if (!cab.isEditing()) {
        cab.edit();
    }
    // Sums are written to the cent, with halves rounded away from zero; the header is put into
    // edit when it is not.
    cab.fieldByName(u"Valor Mercadoria"_s).setAsFloat(text::roundHalfAwayFromZero(m_somaMercadoria, 2));
    cab.fieldByName(u"Valor Servico"_s).setAsFloat(text::roundHalfAwayFromZero(m_somaServico, 2));
}

// ---------------------------------------------------------------------------------------------
// Open orders

void TRegrasCupom::AtualizaPedido(db::DataSet& linha)
{
    const QString pedido = str(linha, u"Numero Pedido_Orcamento"_s);
    const int itemPedido = linha.fieldByName(u"Item Pedido_Orcamento"_s).asInteger();
    db::Table& cabPedido = *m_dm.PedidoC;
    db::Table& itens = *m_dm.PedidoI;
    abre(cabPedido);
    abre(itens);
    // A missing order or order line leaves the order untouched, without error.
    if (!cabPedido.locate(u"Numero do Pedido"_s, pedido)
        || !itens.locate(u"Numero do Pedido;Item do Pedido"_s, {pedido, itemPedido})) {
        return;
    }
    if (!itens.isEditing()) {
        itens.edit();
    }
    const double faturada = num(itens, u"Quantidade Faturada"_s);
    const double quantidade = num(linha, u"Quantidade"_s);
    if (DirecaoPedido == TDirecaoPedido::dpDevolver) {
        // Returning subtracts the line's quantity from the billed quantity when any is billed:
        // billed 5, a line of 2 gives 3.
        if (faturada > 0) {
            itens.fieldByName(u"Quantidade Faturada"_s).setAsFloat(TruncaDecimais(3, faturada - quantidade + 1e-9));
        }
    } else {
        // Billing replaces the line's old quantity with its new one: an order line of 10 billed 6,
        // with the line altered from 2 to 5, gives 9; the tiny increment keeps 2.9999999 from
        // being cut to 2.999.
        const double novaFaturada = TruncaDecimais(3, faturada - FQUANT + quantidade + 1e-9);
        // The balance as it stands now, read under the order line's lock: another station may
        // have billed the same order line since the dialog weighed it. A line that does not grow
        // takes nothing from the balance.
        const double saldo = text::roundHalfAwayFromZero(num(itens, u"Quantidade"_s) - novaFaturada, 3);
        // A line that grows past the order's balance is refused: altered from 2 to 7, it gives 11
        // billed of 10, a balance of −1.
        if (quantidade > FQUANT && saldo < 0) {
            itens.cancel();
            throw ERecusaVenda(TextoSaldoPedido(saldo));
        }
        itens.fieldByName(u"Quantidade Faturada"_s).setAsFloat(novaFaturada);
    }
    itens.post();
}

void TRegrasCupom::AtualizaSituacaoPedido(const QString& pedido)
{
    db::Table& cabPedido = *m_dm.PedidoC;
    db::Table& itens = *m_dm.PedidoI;
    abre(cabPedido);
    abre(itens);
    // An empty or unknown order changes nothing.
    if (pedido.isEmpty() || !cabPedido.locate(u"Numero do Pedido"_s, pedido)) {
        return;
    }
    int linhas = 0;
    int completas = 0;
    // Every row of the order-line table is counted; a row is complete when something is billed and
    // nothing remains at three places.
    for (itens.first(); !itens.eof(); itens.next()) {
        ++linhas;
        const double faturada = num(itens, u"Quantidade Faturada"_s);
        // Quantities are of three places: the remainder is weighed at those.
        if (faturada > 0 && text::roundHalfAwayFromZero(num(itens, u"Quantidade"_s) - faturada, 3) <= 0) {
            ++completas;
        }
    }
    if (!cabPedido.isEditing()) {
        cabPedido.edit();
    }
    // An order with lines becomes FATURADO when all are complete, otherwise ABERTO; without lines
    // the situation stays but the header is still stored.
    if (linhas > 0) {
        cabPedido.fieldByName(u"Situacao do Pedido"_s)
            .setAsString(completas == linhas ? u"FATURADO"_s : u"ABERTO"_s);
    }
    cabPedido.post();
}

void TRegrasCupom::FaturaItensPedido()
{
    db::Table& cabPedido = *m_dm.PedidoC;
    db::Table& itensPedido = *m_dm.PedidoI;
    db::Table& linhas = *m_dm.FaturaI;
    abre(cabPedido);
    abre(itensPedido);
    abre(linhas);
    // An order number not found in PedidoC bills nothing and leaves the totals as they are.
    if (!cabPedido.locate(u"Numero do Pedido"_s, PedidoFaturado)) {
        return;
    }
    std::vector<int> itensDoPedido;
    // Item numbers are collected first, because each round refreshes and moves the order-line
    // table.
    for (itensPedido.first(); !itensPedido.eof(); itensPedido.next()) {
        itensDoPedido.push_back(itensPedido.fieldByName(u"Item do Pedido"_s).asInteger());
    }
    const QString pedido = PedidoFaturado;
    const bool atualizaEstoque = str(*m_dm.FaturaC, u"Atualiza Estoque"_s) == u"S"_s;
    for (int itemPedido : itensDoPedido) {
        // The order header is found again each round, since billing a line moves the order tables.
        cabPedido.locate(u"Numero do Pedido"_s, pedido);
        // The order line as it stands now (another station may bill it); the store weighs it
        // again under its lock.
        itensPedido.refresh();
        if (!itensPedido.locate(u"Item do Pedido"_s, itemPedido)) {
            continue;
        }
        const double faturada = num(itensPedido, u"Quantidade Faturada"_s);
        // Order lines with a negative billed quantity, or nothing pending, are not billed.
        if (faturada < 0) {
            continue;
        }
        double pendente = TruncaDecimais(3, num(itensPedido, u"Quantidade"_s) - faturada + 1e-9);
        if (pendente <= 0) {
            continue;
        }
        const QString item = str(itensPedido, u"Codigo do Item"_s);
        db::Table& ficha = *m_dm.Sdestq;
        // The stock record table is reopened so the balance read is the current one.
        ficha.close();
        ficha.open();
        const bool temFicha = ficha.locate(ChaveFicha, {Param.Codigo_Empresa, item, AnoAtual(), MesAtual()});
        const double saldo = temFicha ? num(ficha, u"Saldo Atual"_s) : 0.0;
        // Available stock is the positive balance plus the saved quantity minus the pending one: a
        // balance of 4 and a pending 6 give −2.
        const double disponivel = (saldo > 0 ? saldo : 0.0) + FQUANT - pendente;
        // Services, made-to-measure goods and the other kinds that never move stock are billed
        // whatever the balance.
        const bool moveEstoque = TDM_Cupom::TipoMovimentaEstoque(str(itensPedido, u"Tipo do Item"_s));
        // Only lines that move stock in a sale that updates it are weighed; the shortfall is
        // compared as Currency against zero.
        if (text::Currency(disponivel) < text::Currency() && atualizaEstoque && moveEstoque) {
            QString texto = u"Item: "_s + item + u" - "_s + str(itensPedido, u"Descricao do Item"_s) + CRLF + CRLF
                            + u"Estoque insuficiente em "_s + qtd(disponivel) + u", Verificar !"_s + CRLF + CRLF
                            + u"Quantidade Pedida "_s + qtd(pendente);
            if (Param.Bloqueia_Estoque_Negativo == u"S"_s) {
                // With negative stock blocked, a line with no balance at all is skipped with a
                // warning, while a partial balance bills what the record holds: with a balance of
                // 4, 4 of the 6 pending are billed.
                if (-pendente >= disponivel) {
                    Avisos << texto + CRLF + u"Saida não permitida."_s;
                    continue;
                }
                pendente = saldo;
                texto += CRLF + u"Faturado Parcial: "_s + qtd(pendente);
            }
            Avisos << texto;
        }

        const int numero = int(proximoItem(linhas));
        linhas.append();
        try {
            linhas.fieldByName(u"Item da OF"_s).setAsInteger(numero);
            linhas.fieldByName(u"Numero Pedido_Orcamento"_s).setAsString(str(cabPedido, u"Numero do Pedido"_s));
            linhas.fieldByName(u"Item Pedido_Orcamento"_s).setAsInteger(itemPedido);
            for (const char* coluna : ColunasDoPedido) {
                copiaColuna(linhas, itensPedido, QString::fromLatin1(coluna));
            }
            linhas.fieldByName(u"Quantidade"_s).setAsFloat(pendente);
            // Like every other line: its own quantity at its price net of the order line's unit
            // discount (the order line's totals are those of the whole order line, billed or not).
            TOrigemDesconto origem = TOrigemDesconto::Valor;
            // An order line with a unit discount becomes a unit-discount line, billed by rate or
            // value as OrigemDescontoPedido finds.
            if (num(linhas, u"Taxa Desconto Unitario"_s) > 0 || num(linhas, u"Valor Desconto Unitario"_s) > 0) {
                linhas.fieldByName(u"Tipo Desconto Item"_s).setAsString(u"U"_s);
                origem = OrigemDescontoPedido(itensPedido);
            }
            CalculaFigurasLinha(linhas, origem);
            // Each order line is billed in a write of its own: stock moves out ("S"), the line is
            // stored and the order line billed; a failure refuses, leaving the lines already
            // billed stored.
            db::TransactionGuard escrita(m_dm.conexao(TPathDirBDE::N_VENDAS), {u"N_VENDAS"_s, u"N_ESTOQUE"_s});
            m_dm.Atualiza_Estoque(linhas, TTipoOperacao::toInserir, u"S"_s);
            linhas.post();
            DirecaoPedido = TDirecaoPedido::dpFaturar;
            AtualizaPedido(linhas);
            escrita.commit();
        } catch (const std::exception& erro) {
            escreveItemNaoGravado(linhas);
            throw ERecusaVenda(textoDe(erro));
        }
    }
    try {
        db::TransactionGuard escrita(m_dm.conexao(TPathDirBDE::N_VENDAS), {u"N_VENDAS"_s});
        // The order's situation is set once, after all its lines.
        AtualizaSituacaoPedido(pedido);
        escrita.commit();
    } catch (const std::exception& erro) {
        throw ERecusaVenda(textoDe(erro));
    }
    SomaTotais();
}

// ---------------------------------------------------------------------------------------------
// Abort

void TRegrasCupom::excluiLinhas(db::Table& linhas, const QString& movimento, bool devolvePedido)
{
    abre(linhas);
    QSet<QString> pedidos;
    linhas.first();
    // The first line is taken each round until the table is empty; each gives its stock back, and
    // when asked, its quantity to its order line.
    while (!linhas.isEmpty()) {
        linhas.first();
        if (linhas.eof()) {
            break;
        }
        m_dm.Atualiza_Estoque(linhas, TTipoOperacao::toExcluir, movimento);
        const QString pedido = devolvePedido ? str(linhas, u"Numero Pedido_Orcamento"_s) : QString();
        if (!pedido.isEmpty()) {
            AtualizaPedido(linhas);
            pedidos.insert(pedido);
        }
        linhas.remove();
    }
    // Each order touched gets its situation set once, after all its lines are gone.
    for (const QString& pedido : pedidos) {
        AtualizaSituacaoPedido(pedido);
    }
}

void TRegrasCupom::AbortaVenda()
{
    db::Table& cab = *m_dm.FaturaC;
    // With no current header, or one without a number, there is nothing to abort.
    if (!cab.isActive() || cab.isEmpty() || str(cab, u"Numero da OF"_s).isEmpty()) {
        return;
    }
    const QString numero = str(cab, u"Numero da OF"_s);
    // Returning direction makes the order lines take back what the sale billed.
    DirecaoPedido = TDirecaoPedido::dpDevolver;
    try {
        // Lines, incoming lines, installments, FaturaCC rows, commission splits and the header are
        // removed in one write, so a failure leaves the sale whole.
        db::TransactionGuard escrita(m_dm.conexao(TPathDirBDE::N_VENDAS), {u"N_VENDAS"_s, u"N_ESTOQUE"_s});
        excluiLinhas(*m_dm.FaturaI, tipoMovimento(), true);
        excluiLinhas(*m_dm.Faturaid, u"E"_s, false);
        for (db::Table* detalhe : {m_dm.FaturaV, m_dm.FaturaCC, m_dm.FaturaIC}) {
            abre(*detalhe);
            while (!detalhe->isEmpty()) {
                detalhe->first();
                detalhe->remove();
            }
        }
        if (cab.isEditing()) {
            cab.cancel();
        }
        // The header is found again by number before it is deleted; not found refuses the abort.
        if (!cab.locate(u"Numero da OF"_s, numero)) {
            throw ERecusaVenda(u"Venda "_s + numero + u" não encontrada."_s);
        }
        cab.remove();
        escrita.commit();
    } catch (const std::exception& erro) {
        DirecaoPedido = TDirecaoPedido::dpFaturar;
        throw ERecusaVenda(u"A venda não foi abortada."_s + CRLF + textoDe(erro));
    }
    DirecaoPedido = TDirecaoPedido::dpFaturar;
    NLancto.clear();
}

// ---------------------------------------------------------------------------------------------
// Checks

QString TRegrasCupom::ConfereCfop() const
{
    const db::Table& cab = *m_dm.FaturaC;
    db::Table& empresas = *m_dm.Empresas;
    abre(empresas);
    QString ufEmpresa = u"??"_s;
    if (empresas.locate(u"Codigo da Empresa"_s, str(cab, u"Codigo da Empresa"_s))) {
        ufEmpresa = str(empresas, u"UF Empresa"_s);
    }
    // A sale whose client code is the company's own code is not checked.
    if (str(cab, u"Codigo"_s) == str(cab, u"Codigo da Empresa"_s)) {
        return {};
    }
    const QString cfo = str(cab, u"CFO"_s);
    const QString ufCliente = str(cab, u"UF"_s);
    auto texto = [&](const QString& sentido, const QString& relacao) {
        return u"O Estado \""_s + ufCliente + u"\""_s + sentido + u"\""_s + cfo + u"\""_s + relacao + u"\""_s
               + ufEmpresa + u"\" !"_s;
    };
    const QString origem = u" de origem usado para o CFOP "_s;
    const QString destino = u" de destino usado para o CFOP "_s;
    const QString diferente = u" é diferente da sua Empresa "_s;
    const QString igual = u" é igual a sua Empresa "_s;
    // A CFOP starting with 1 or 5 needs the client's UF equal to the company's, and one starting
    // with 2 or 6 a different UF; any other CFOP passes.
    if (cfo.startsWith(u'1') && ufCliente != ufEmpresa) {
        return texto(origem, diferente);
    }
    if (cfo.startsWith(u'5') && ufCliente != ufEmpresa) {
        return texto(destino, diferente);
    }
    if (cfo.startsWith(u'2') && ufCliente == ufEmpresa) {
        return texto(origem, igual);
    }
    if (cfo.startsWith(u'6') && ufCliente == ufEmpresa) {
        return texto(destino, igual);
    }
    return {};
}

// ---------------------------------------------------------------------------------------------
// Client payment rules

namespace {

// Whole days from the issue date to the client's fixed day of the next month.
int diasAteDiaFixo(const QDate& emissao, const QString& dia)
{
    const QDate ultimo = TDM_Cupom::Ultimo_Dia_Data(emissao);
    // Days from the issue date to the last day of its month plus the fixed day: issued on day 10
    // of a 30-day month, fixed day 5, gives 20 + 5 = 25.
    return int(emissao.daysTo(ultimo.addDays(dia.toInt())));
}

bool formaAVista(const QString& forma)
{
    for (const QString& codigo : {u"DN"_s, u"CT"_s, u"CD"_s, u"CL"_s, u"TC"_s}) {
        // True when the form is contained in one of the five codes, so one letter such as "D" or
        // an empty form also counts.
        if (codigo.contains(forma)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool RegraPagamentoCliente = false;

bool TRegrasCupom::PegaCondicaoeFormaPagamento(const QString& tipo, const QString& codigo)
{
    db::Table& cab = *m_dm.FaturaC;
    db::Table& clientes = *m_dm.Destinat;
    abre(clientes);
    // Nothing is done unless client terms are in use, the sale moves stock out ("S"), its
    // destination's description holds "VEND", and the client exists with a payment condition.
    if (Param.Utiliza_CP_e_FP_Cliente != u"S"_s || str(cab, u"Tipo Movimento Estoque"_s) != u"S"_s
        || !str(cab, u"Descricao da Destinacao"_s).contains(u"VEND"_s) || !clientes.locate(u"Codigo"_s, codigo)
        || str(clientes, u"CondPagto Cliente"_s).isEmpty()) {
        return false;
    }
    if (!cab.isEditing()) {
        cab.edit();
    }
    const QString condicao = str(clientes, u"CondPagto Cliente"_s);
    const QString dia = str(clientes, u"Dia_Vencimento_Notinha"_s);
    const bool diaFixo = str(clientes, u"Tipo Assistencia"_s) == u"RECEBEDIAFIXO"_s && !dia.isEmpty();
    const QDate emissao = cab.fieldByName(u"Data de Emissao"_s).asDate();
    // PEGAR writes the client's condition, its form when set, and the days to a fixed day;
    // VERIFICAR only recomputes those days when the header already holds the client's condition;
    // any other value changes nothing but leaves the header in edit.
    if (tipo == u"PEGAR"_s) {
        cab.fieldByName(u"Condicao de Pagamento"_s).setAsString(condicao);
        const QString forma = str(clientes, u"Forma Pagamento Cliente"_s);
        if (!forma.isEmpty()) {
            cab.fieldByName(u"Forma de Pagamento"_s).setAsString(forma);
        }
        if (diaFixo) {
            cab.fieldByName(u"Composicao de Dias"_s).setAsString(QString::number(diasAteDiaFixo(emissao, dia)));
        }
    } else if (tipo == u"VERIFICAR"_s) {
        if (str(cab, u"Condicao de Pagamento"_s) == condicao && diaFixo) {
            cab.fieldByName(u"Composicao de Dias"_s).setAsString(QString::number(diasAteDiaFixo(emissao, dia)));
        }
    }
    // After a run of the terms, true only for users of level "P".
    return Param.Utiliza_CP_e_FP_Cliente == u"S"_s && Sys.Nivel_Usuario == u"P"_s;
}

QString TRegrasCupom::LiberaCondicaoeFormaPagamento() const
{
    const db::Table& cab = *m_dm.FaturaC;
    db::Table& clientes = *m_dm.Destinat;
    db::Table& condicoes = *m_dm.CondPgto;
    db::Table& parcelas = *m_dm.FaturaV;
    abre(clientes);
    abre(condicoes);
    abre(parcelas);
    const QString codigo = str(cab, u"Codigo"_s);
    // The first refusal found is returned; an empty text means the sale's terms are allowed.
    if (!clientes.locate(u"Codigo"_s, codigo)) {
        return u"Pessoa não cadastrada, "_s + codigo + CRLF + u"LiberaCondicaoeFormaPagamento !"_s;
    }
    const QString condCliente = str(clientes, u"CondPagto Cliente"_s);
    if (!condicoes.locate(u"Condicao de Pagamento"_s, condCliente)) {
        return u"Condição Pagto não cadastrada, "_s + condCliente + CRLF + u"LiberaCondicaoeFormaPagamento !"_s;
    }
    const QString tipoC = str(condicoes, u"Tipo de Pagamento"_s);
    const QString tipoH = str(cab, u"Tipo de Pagamento"_s);
    const QString condH = str(cab, u"Condicao de Pagamento"_s);
    // The form of payment checked is that of the first installment, empty when there is none.
    parcelas.first();
    const QString formaV = parcelas.isEmpty() ? QString() : str(parcelas, u"Forma de Pagamento"_s);
    const QString formaCliente = str(clientes, u"Forma Pagamento Cliente"_s);
    // With the client's own condition, the header's payment type must be the condition's.
    if (condH == condCliente && tipoH != tipoC) {
        return u"Cliente com condição de pagamento ["_s + condCliente + u","_s + tipoC + u"] pré-definida !"_s;
    }
    // With another condition, a client on terms ("P") may not use another term condition ("P") or
    // type "O", and a cash client ("V") must sell in cash.
    if (condH != condCliente) {
        if (tipoC == u"P"_s && tipoH == u"P"_s) {
            return u"Cliente com condição de pagamento ["_s + condCliente + u"] pré-definida !"_s;
        }
        if (tipoC == u"P"_s && tipoH == u"O"_s) {
            return u"Cliente com permissão de venda a Prazo,"_s + CRLF + u" caso contrário só a Vista !"_s;
        }
        if (tipoC == u"V"_s && tipoH != u"V"_s) {
            return u"Cliente com permissão de venda somente a Vista !"_s;
        }
    }
    // Cash sales must use a cash form; a cash client may also use its own form.
    if (tipoC == u"P"_s && tipoH == u"V"_s && !formaAVista(formaV)) {
        return u"Cliente com permissão de venda a Vista para forma de pagamento [DN/CT/CD/CL/TC] !"_s;
    }
    if (tipoC == u"V"_s && tipoH == u"V"_s && formaV != formaCliente && !formaAVista(formaV)) {
        return u"Cliente com permissão de venda a Vista para forma de pagamento [DN/CT/CD/CL] !"_s;
    }
    // Term sales of a term client must keep the days to its fixed day and use the client's own
    // form.
    if (tipoC == u"P"_s && tipoH == u"P"_s) {
        const QString dia = str(clientes, u"Dia_Vencimento_Notinha"_s);
        if (str(clientes, u"Tipo Assistencia"_s) == u"RECEBEDIAFIXO"_s && !dia.isEmpty()) {
            const int dias = diasAteDiaFixo(cab.fieldByName(u"Data de Emissao"_s).asDate(), dia);
            if (dias != str(cab, u"Composicao de Dias"_s).toInt()) {
                return u"Composição de Dias fora da permissão de venda para o Cliente ["_s + QString::number(dias)
                       + u"] !"_s;
            }
        }
        if (formaV != formaCliente) {
            return u"Cliente com permissão de venda para forma de pagamento ["_s + formaCliente + u"] !"_s;
        }
    }
    return {};
}

void TRegrasCupom::MostraAvisos()
{
    // The list is copied and cleared before the messages are shown, so warnings added while they
    // are open wait for the next call.
    const QStringList avisos = Avisos;
    Avisos.clear();
    for (const QString& aviso : avisos) {
        kit::TMensagens::MSG_Atencao(aviso);
    }
    // The data module's stock warnings follow the sale's own.
    m_dm.MostraAvisosEstoque();
}

} // namespace sarvel
