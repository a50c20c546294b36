/*
 * Builds a client's credit position from four queries on one connection: the client with its
 * credit record and notes, the open orders, the receivable titles and the received cheques. Each
 * group is summed as it is read. At the end, totalizar adds the open orders, the titles to come
 * and overdue, and the cheques. disponibilidade is the credit limit minus that total. The current
 * moment comes in as agora, so the overdue days and the cheque window depend only on that value.
 */
#include "sarvel/core/PosicaoCredito.h"

#include "platform/db/Connection.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/text/Currency.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace sarvel {
namespace {

// Due dates are compared at the start of their day. A title due today therefore counts as overdue
// as soon as agora is past midnight.
QDateTime meiaNoite(const QDate& data)
{
    return QDateTime(data, QTime(0, 0));
}

// A date column may come back as a date-time or as a date; either way only the calendar day is
// kept.
QDate data(const QVariant& valor)
{
    return valor.typeId() == QMetaType::QDateTime ? valor.toDateTime().date() : valor.toDate();
}

// The days between two moments as the query shows them: rounded to whole days.
int dias(const QDateTime& de, const QDateTime& ate)
{
    // Rounds to the nearest whole day, halves away from zero. Example: 37 hours is 1.54 days and
    // gives 2; 11 hours is 0.46 days and gives 0.
    return int(std::lround(double(de.msecsTo(ate)) / 86400000.0));
}

} // namespace

PosicaoCredito ConsultaPosicaoCredito(db::Connection& conexao, const QString& codigo, const QDateTime& agora)
{
    PosicaoCredito p;
    p.codigo = codigo;
    const db::Params parametro{{u"pCodigo"_s, codigo}};

    db::Query cliente(conexao, u"select Destinat.*, Fichacli.\"Data da Maior Fatura\", Fichacli.\"Maior Fatura\", "
                               "Fichacli.\"Maior Atraso\", Fichacli.\"Data do Maior Atraso\", "
                               "Fichacli.\"Valor do Maior Atraso\", Fichacli.\"Numero de Atrasos\", "
                               "Fichacli.\"Data da Primeira Compra\", Fichacli.\"Valor da Primeira Compra\", "
                               "Fichacli.\"Data da Ultima Compra\", Fichacli.\"Valor da Ultima Compra\", "
                               "Fichacli.\"Limite de Credito\", DestObs.\"Observacoes\" "
                               "from \":N_CADASTRO:Destinat\" Destinat "
                               "left join \":N_CADASTRO:Fichacli\" Fichacli on (Fichacli.\"Codigo\" = Destinat.\"Codigo\") "
                               "left join \":N_CADASTRO:DestObs\" DestObs on (DestObs.\"Codigo\" = Destinat.\"Codigo\") "
                               "where Destinat.\"Codigo\" = :pCodigo"_s);
    cliente.setParam(u"pCodigo"_s, codigo);
    cliente.open();
    // An unknown code answers with encontrado false and every sum zero. No other query runs.
    if (cliente.isEmpty()) {
        return p;
    }
    p.encontrado = true;
    p.razaoSocial = cliente.fieldValue(u"Razao Social"_s).toString();
    p.limiteCredito = cliente.fieldValue(u"Limite de Credito"_s).toDouble();
    // Every column of the joined row is kept under its field name, so the caller can show any
    // client field.
    for (int i = 0; i < cliente.fieldCount(); ++i) {
        p.cliente.insert(cliente.field(i).fieldName(), cliente.field(i).value());
    }

    // Open orders.
    db::Query pedidos(conexao, u"select PedidoC.\"Numero do Pedido\", PedidoC.\"Data de Emissao\", "
                               "PedidoC.\"Data de Entrega\", PedidoC.\"Descricao CondPagto\", "
                               "PedidoC.\"Descricao da Destinacao\" "
                               "from \":N_VENDAS:PedidoC\" PedidoC "
                               "where (PedidoC.\"Codigo\" = :pCodigo) and (PedidoC.\"Situacao do Pedido\" = 'ABERTO') "
                               "order by PedidoC.\"Numero do Pedido\""_s);
    pedidos.setParam(u"pCodigo"_s, codigo);
    pedidos.open();
    db::Query itens(conexao, u"select PedidoI.\"Quantidade\", PedidoI.\"Quantidade Faturada\", PedidoI.\"Preco Unitario\" "
                             "from \":N_VENDAS:PedidoI\" PedidoI where PedidoI.\"Numero do Pedido\" = :pNumero"_s);
    for (pedidos.first(); !pedidos.eof(); pedidos.next()) {
        // Only orders whose destination description contains "VEND" count. QString::contains is
        // case-sensitive here.
        if (!pedidos.fieldValue(u"Descricao da Destinacao"_s).toString().contains(u"VEND"_s)) {
            continue;
        }
        PedidoCredito pedido;
        pedido.numero = pedidos.fieldValue(u"Numero do Pedido"_s).toString();
        pedido.emissao = data(pedidos.fieldValue(u"Data de Emissao"_s));
        pedido.entrega = data(pedidos.fieldValue(u"Data de Entrega"_s));
        pedido.condPagto = pedidos.fieldValue(u"Descricao CondPagto"_s).toString();
        // One item query serves every order: it is closed, given this order's number and opened
        // again.
        itens.close();
        itens.setParam(u"pNumero"_s, pedido.numero);
        itens.open();
        for (itens.first(); !itens.eof(); itens.next()) {
            const double quantidade = itens.fieldValue(u"Quantidade"_s).toDouble();
            const double faturada = itens.fieldValue(u"Quantidade Faturada"_s).toDouble();
            // Only the unbilled part counts. Example: quantity 10, billed 4, unit price 2.50 adds
            // 15.00. An order with every item billed still appears in the list, with value 0.
            if (text::Currency(faturada) < text::Currency(quantidade)) {
                pedido.valor += itens.fieldValue(u"Preco Unitario"_s).toDouble() * (quantidade - faturada);
            }
        }
        p.pedidosEmAberto += pedido.valor;
        p.pedidos << pedido;
    }

    // Titles.
    db::Query titulos(conexao, u"select Duplic.\"Tipo do Documento\", Duplic.\"Numero do Documento\", "
                               "Duplic.\"Data de Emissao\", Duplic.\"Data de Vencimento\", Duplic.\"Saldo do Documento\", "
                               "Duplic.\"Tipo do Pagamento\", Duplic.\"Descricao do Lancamento\", Duplic.\"Valor do Documento\" "
                               "from \":N_CTAREC:Duplic\" Duplic where Duplic.\"Codigo do Destinatario\" = :pCodigo "
                               "order by Duplic.\"Data de Vencimento\", Duplic.\"Numero do Documento\""_s);
    titulos.setParam(u"pCodigo"_s, codigo);
    titulos.open();
    // contador numbers only the titles kept, so sequencia runs 1, 2, 3 over the positive-balance
    // titles in due-date order, across both lists.
    int contador = 0;
    for (titulos.first(); !titulos.eof(); titulos.next()) {
        const double saldo = titulos.fieldValue(u"Saldo do Documento"_s).toDouble();
        // Written as a negation, so a zero, negative or NaN balance is skipped.
        if (!(saldo > 0)) {
            continue;
        }
        TituloCredito t;
        t.sequencia = ++contador;
        t.tipoDocumento = titulos.fieldValue(u"Tipo do Documento"_s).toString();
        t.numeroDocumento = titulos.fieldValue(u"Numero do Documento"_s).toString();
        t.emissao = data(titulos.fieldValue(u"Data de Emissao"_s));
        t.vencimento = data(titulos.fieldValue(u"Data de Vencimento"_s));
        t.saldo = saldo;
        t.tipoPagamento = titulos.fieldValue(u"Tipo do Pagamento"_s).toString();
        t.descricao = titulos.fieldValue(u"Descricao do Lancamento"_s).toString();
        t.valorDocumento = titulos.fieldValue(u"Valor do Documento"_s).toDouble();
        const QDateTime vencimento = meiaNoite(t.vencimento);
        // Example: due on the 10th with agora on the 12th at 06:00 is 2.25 days overdue, so ndd is
        // 2. With agora on the 8th at 18:00 it is 1.25 days to go, so ndd is 1.
        if (agora > vencimento) {
            t.ndd = dias(vencimento, agora);
            p.titulosVencidos += saldo;
            p.vencidos << t;
        } else {
            t.ndd = dias(agora, vencimento);
            p.titulosAVencer += saldo;
            p.aVencer << t;
        }
    }

    // Cheques.
    db::Query cheques(conexao, u"select ChequeI.\"Codigo_Banco\", ChequeI.\"Numero_Cheque\", ChequeI.\"Titular_Cheque\", "
                               "ChequeI.\"Data Vencimento\", ChequeI.\"Valor\", ChequeI.\"Situacao\" "
                               "from \":N_CHEQREC:ChequeI\" ChequeI where ChequeI.\"Codigo_Cliente\" = :pCodigo "
                               "order by ChequeI.\"Data Vencimento\""_s);
    cheques.setParam(u"pCodigo"_s, codigo);
    cheques.open();
    // a sums bounced cheques, b cheques still open, and c cheques recently settled.
    double a = 0, b = 0, c = 0;
    // A settled cheque counts only when its due date at midnight is not before agora minus seven
    // days.
    const QDateTime limiteCompensados = agora.addDays(-7);
    for (cheques.first(); !cheques.eof(); cheques.next()) {
        ChequeCredito ch;
        ch.banco = cheques.fieldValue(u"Codigo_Banco"_s).toString();
        ch.numero = cheques.fieldValue(u"Numero_Cheque"_s).toString();
        ch.titular = cheques.fieldValue(u"Titular_Cheque"_s).toString();
        ch.vencimento = data(cheques.fieldValue(u"Data Vencimento"_s));
        ch.valor = cheques.fieldValue(u"Valor"_s).toDouble();
        ch.situacao = cheques.fieldValue(u"Situacao"_s).toString();
        // Bounced cheques are taken first. The second branch takes any status other than LIQUIDADO
        // or EM COBRANCA, or one containing TROCADO, so an empty status lands there too. The third
        // branch takes settled cheques inside the window; all others are left out.
        if (ch.situacao == u"SEM FUNDO"_s) {
            a += ch.valor;
            p.semFundo << ch;
        } else if (ch.situacao != u"LIQUIDADO"_s && ch.situacao != u"EM COBRANCA"_s && !ch.situacao.contains(u"TROCADO"_s)) {
            b += ch.valor;
            p.aCompensar << ch;
        } else if (ch.situacao == u"LIQUIDADO"_s && !(meiaNoite(ch.vencimento) < limiteCompensados)) {
            c += ch.valor;
            p.compensados << ch;
        }
    }
    // chequesACompensar receives the settled sum c; chequesADescontar receives the bounced plus
    // open sum a + b.
    p.chequesACompensar = c;
    p.chequesADescontar = a + b;
    p.totalCheques = a + b + c;

    // Example: open orders 300, titles to come 500, overdue 200 and cheques 100 give 1100. A limit
    // of 1000 then leaves disponibilidade at -100.
    p.totalizar = p.pedidosEmAberto + p.titulosAVencer + p.titulosVencidos + p.totalCheques;
    p.disponibilidade = p.limiteCredito - p.totalizar;
    return p;
}

} // namespace sarvel
