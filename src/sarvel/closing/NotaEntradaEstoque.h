#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

namespace db {
class DataSet;
class Table;
} // namespace db

namespace sarvel {

// The stock entry notes that the registration of a sale's note writes: a header in NOTAEC and
// its lines in NOTAEI (alias N_ESTOQUE), through the data module's NotaEC and NotaEI (NotaEI is
// NotaEC's detail by "Numero do Lancamento"). Two kinds are written: the returned goods of an
// exchange ("Tipo de Operacao" "D", "Sistema Gerador" "NF") and the goods a transfer sale brings
// into the receiving company ("T", "BA").
//
// Every call runs inside the registration's transaction (TEmissaoDocumento::FinalizaNota) and
// shows no dialog: a write that fails after the gateway's retries queues its message
// (TMensagens.MSG_Erro, held by the registration's message queue) and raises
// TEmissaoDocumento::EFalhaRegistro, which rolls the whole registration back.
//
// Finding an earlier note: a note carries the document columns of the TPDOCTOS row of the
// issued document's code (its series may differ from the series the note was issued under: in
// the demo an "NF1" note of series "M-1" is written with series "1"). The earlier note is looked
// for by those same columns, so it is always found again; the document code takes part, as two
// codes may share a series.
//
// Notes:
// - Numbers are drawn in key order from NotaEC (its order is set to "Numero do Lancamento"): a
//   code another station holds moves on to the next one; 51 failed stores or an empty code
//   (end of the codes) fail the registration.
// - Apaga leaves NotaEC on another row (or at its end); the caller locates again.
class TNotaEntradaEstoque
{
public:
    // "Codigo do Documento", "Tipo do Documento" and "Serie do Documento" of a note's entry
    // note: those of the TPDOCTOS row of the document code; without a row, the code itself as
    // code and type, and the note's own series.
    struct Documento
    {
        QString codigo;
        QString tipo;
        QString serie;
    };
    static Documento DocumentoDaNota(const QString& codigoDocumento, const QString& serieNota);

    // Positions NotaEC on the first entry note (in number order) whose columns hold the values;
    // false when there is none.
    static bool Localiza(const QStringList& campos, const QVariantList& valores);

    // Claims the next number by storing a header row that holds only it; the row is current
    // (browse) afterwards. Fails the registration on an empty code or 51 failed stores.
    static QString ReservaNumero();

    // Deletes the current NotaEC row and its lines. With `mensagemEmUso`, the header is locked
    // first and a lock that fails after the gateway's retries fails with that message.
    // `antesDeApagar` runs on each line (NotaEI current), first to last, before it is deleted.
    // A delete that fails fails with `mensagemFalha`.
    static void Apaga(const QString& mensagemEmUso, const QString& mensagemFalha,
                      const std::function<void(db::Table& linha)>& antesDeApagar = {});

    // Stores the row being written; a failure fails the registration with `mensagem`.
    static void Grava(db::Table& tabela, const QString& mensagem);

    // Copies the columns of the current row of `origem` into the row being written.
    static void Copia(db::DataSet& destino, const db::DataSet& origem, const QStringList& campos);

    // Queues the message and raises TEmissaoDocumento::EFalhaRegistro.
    [[noreturn]] static void Falha(const QString& mensagem);
};

} // namespace sarvel
