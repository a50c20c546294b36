#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace db { class Connection; }

namespace sarvel {

// The credit position of one client, as the credit query shows it: its open sale orders, its
// receivable titles split into overdue and not yet due, its cheques in three lists, and the
// summary that adds the exposure up and subtracts it from the credit limit.
//
// The rows are read with the client code bound as a parameter (a code with an apostrophe finds
// nothing and breaks nothing); the lists live in memory, so no shared scratch table is written
// and stations never see each other's rows.
//
// Rules:
// - Open orders: "ABERTO" orders of the client whose destination contains "VEND"; value =
//   Σ "Preco Unitario" × ("Quantidade" − "Quantidade Faturada") over lines billed below their
//   quantity.
// - Titles with a balance above 0: overdue when `agora` (date and time) is later than the due
//   date, else not yet due; "ndd" = the days between them, rounded to whole days.
// - Cheques: "SEM FUNDO" → Sem Fundo (A); not "LIQUIDADO", not "EM COBRANCA", not containing
//   "TROCADO" → A Compensar (B); "LIQUIDADO" due no earlier than `agora` − 7 days → Compensados
//   (C); others are left out. Cheques a descontar = A + B, a compensar = C, cheques = A + B + C.
// - Total = orders + titles not yet due + overdue titles + cheques; Disponibilidade = limit − Total.
struct PedidoCredito
{
    QString numero;
    QDate emissao;
    QDate entrega;
    QString condPagto;
    double valor = 0;   // the open value
};

struct TituloCredito
{
    int sequenciaMaster = 1;
    int sequencia = 0;
    QDate vencimento;
    QDate emissao;
    QString tipoDocumento;
    QString numeroDocumento;
    QString tipoPagamento;
    QString descricao;
    double saldo = 0;
    double valorDocumento = 0;
    int ndd = 0;
};

struct ChequeCredito
{
    QDate vencimento;
    QString banco;
    QString numero;
    QString titular;
    double valor = 0;
    QString situacao;
};

struct PosicaoCredito
{
    bool encontrado = false;
    QString codigo;
    QString razaoSocial;
    double limiteCredito = 0;
    // The client's columns, its purchase and delay history (FICHACLI) and "Observacoes" (DESTOBS),
    // by column name.
    QVariantMap cliente;

    QList<PedidoCredito> pedidos;
    QList<TituloCredito> vencidos;
    QList<TituloCredito> aVencer;
    QList<ChequeCredito> aCompensar;
    QList<ChequeCredito> semFundo;
    QList<ChequeCredito> compensados;

    double pedidosEmAberto = 0;
    double titulosAVencer = 0;
    double titulosVencidos = 0;
    double chequesADescontar = 0;
    double chequesACompensar = 0;
    double totalCheques = 0;
    double totalizar = 0;
    double disponibilidade = 0;
};

// Reads the position of client `codigo` at `agora` over the data tree's session (the aliases
// N_CADASTRO, N_VENDAS, N_CTAREC and N_CHEQREC). An unknown code answers encontrado = false and
// nothing else. Engine failures come out as db::DbError.
PosicaoCredito ConsultaPosicaoCredito(db::Connection& conexao, const QString& codigo, const QDateTime& agora);

} // namespace sarvel
