#pragma once

#include "platform/db/Connection.h"
#include "quintor/orders/RegrasPedido.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

namespace quintor {

// The mark of an order that the order screen is entering (F1) or altering (F8), kept in
// VEN_PEDIDO_EDICAO until the order is finished. Lines are stored one by one as they are typed
// while the header waits in edit state, so between F8 (or F1) and the store of F12/F9 the stored
// order is half old, half new; the mark says what it goes back to when the program dies in
// between: an alteration keeps the order as it was before F8 (header, lines, instalments, lot
// notes and lots, every column), a new order goes away whole.
//
// Life of a mark (one per order, owned by the order screen; GUI thread):
// - inicia() inserts the mark (committed at once) and holds its row locked in a lock
//   transaction of its own while the program lives; the order's header is held in edit too.
// - MarcaPedidoGravado(), inside the transaction that stores the finished order (the discount
//   split of F12 and of F9), sets GRAVADO = "S" in that same transaction: from its commit the
//   stored order is the finished one, whatever happens before the screen lets go of it.
// - reabre(): the totals dialog was left without finishing (after a store that the steps after it
//   did not complete, perhaps): the order is under entry again and the mark pending.
// - encerra(): the screen is done with the finished order; the mark goes.
// - desfaz(): the entry or alteration is abandoned: the order is put back (alteration) or
//   removed (new order), and the mark goes, in one transaction.
// - A mark whose object goes without encerra()/desfaz() stays for RecuperaPedidosInterrompidos.
//
// RecuperaPedidosInterrompidos() (start-up, opening an order, "Enviar Pedido") treats every mark
// that no running program holds: GRAVADO "S", the mark goes; an alteration, the copy is put back;
// a new order, the order goes. A mark counts as held while its row or its order's header is
// locked (NO WAIT), or while this program holds it; a program that dies releases its locks with
// its connection.
//
// Errors: database failures raise db::DbError; what several rows do happens under one
// db::TransactionGuard. After a rollback of the connection's transaction the mark is taken
// locked again (a failed store leaves the order under entry, still marked).
class EdicaoPedido : private db::TransactionListener
{
public:
    enum class Tipo { Nova, Alteracao };

    // Marks the order `numero` (an alteration first takes its copy). Refuses (DbError) an order
    // that has a mark already.
    static std::unique_ptr<EdicaoPedido> inicia(const QString& numero, Tipo tipo);
    ~EdicaoPedido() override;
    EdicaoPedido(const EdicaoPedido&) = delete;
    EdicaoPedido& operator=(const EdicaoPedido&) = delete;

    const QString& numero() const { return m_numero; }
    Tipo tipo() const { return m_tipo; }
    // The order may have been stored finished (GRAVADO "S") since the mark was last pending.
    bool gravado() const { return m_gravado; }

    void reabre();
    void encerra();
    void desfaz();

private:
    EdicaoPedido(QString numero, Tipo tipo, DetalhesPedido copia);
    void bloqueia();
    void solta();
    void insere();
    void transactionRolledBack() override;
    friend bool MarcaPedidoGravado(const QString& numero);
    friend void SoltaMarcaDoPedido(const QString& numero);

    QString m_numero;
    Tipo m_tipo;
    DetalhesPedido m_copia;
    QVariant m_id;
    bool m_bloqueado = false;
    bool m_gravado = false;
    bool m_ativo = true;
};

// Inside the transaction that stores the order `numero` finished: its mark held by this program
// is set GRAVADO "S" in that transaction. False when this program holds no mark of the order.
bool MarcaPedidoGravado(const QString& numero);

// Inside a transaction that removes the order `numero` with its mark: this program's lock on the
// mark goes, so that the transaction's DELETE takes the row (a rollback takes the lock again).
void SoltaMarcaDoPedido(const QString& numero);

// Whether the order has a mark (it is being entered or altered, or was left so).
bool PedidoEmEdicao(const QString& numero);

// Every mark no running program holds, treated as the class comment says. Answers the failures
// ("Pedido 000104: ..."), each of which left that order and its mark as they were.
QStringList RecuperaPedidosInterrompidos();
// The same, with the failures shown in one error message (after every transaction ended). A
// failure to read the marks at all is shown too. With `avisadas`, the failures last shown: the
// same failures again are not shown (a caller that runs on every activation of its window, which
// each box shown brings again), and `avisadas` becomes the failures of this run.
void RecuperaPedidosInterrompidosEAvisa(QStringList* avisadas = nullptr);


} // namespace quintor
