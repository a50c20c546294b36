#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace db { class Connection; }

namespace quintor {

// A column of an older database that the engine cannot re-type in place.
struct TrocaTipo
{
    QString tabela;
    QString coluna;
    QString tipoNovo;        // the declaration of a new database ("NUMERIC(15,4)")
    QString sufixoCopia;     // the new column while it is filled ("_NUM")
    QString sufixoAntiga;    // the old column once set aside ("_DBL")
    // The column still in its old form: RDB$FIELD_TYPE and RDB$FIELD_SUB_TYPE.
    std::function<bool(int tipo, int subtipo)> formaAntiga;
    // The rows whose copy differs from the old value: a condition on %1 (old) and %2 (copy).
    QString diferentes;
    // Why the copy is refused: %1 the number of rows that differ.
    QString motivo;
};

// Brings one column to its new type: add "<COLUNA><sufixoCopia>", copy, check that every value
// came over (nulls kept, `diferentes` finds none), set the old column aside
// ("<COLUNA><sufixoAntiga>"), give the copy the column's name, put it back in its position (the
// exchange files rely on the column order), drop the old one. Each step commits on its own and
// the next start resumes where a cut run stopped (a copy still beside the old column is copied and
// checked again; a copy alone is the column). A column whose copy fails or does not check keeps its
// type and its data; the copy is dropped and the failure thrown. A column already in its new form,
// or absent, sends no statement.
void TrocaTipoColuna(db::Connection& conexao, const TrocaTipo& troca);

// VEN_PEDIDOC.OBSERVACAO_COMERCIAL as a new database has it, a text blob: databases upgraded by
// earlier versions got a binary one, where the text of the order screen and of the head office's
// packages is not a text. Answers the failure ("VEN_PEDIDOC.OBSERVACAO_COMERCIAL: texto"), or none.
QStringList ConverteObservacaoComercial(db::Connection& conexao);

} // namespace quintor
