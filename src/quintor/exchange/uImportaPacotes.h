#pragma once

#include "quintor/exchange/uImportaTabelas.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace db { class Connection; }

namespace quintor {

class TLog;

// The waiting data packages of the synchronised folder: files "PCTSN*.arj" (name and extension in
// any case), in name order.
QStringList PacotesPendentes(const QString& pasta);

// What became of one package.
struct ResultadoPacote
{
    enum class Fim { Importado, Cancelado, Falhou };
    Fim fim = Fim::Falhou;
    // Falhou: the reason (extraction, matching, import, rename); shown by the window.
    QString erro;
    // The matching refused the package (no table file, another company): the warning to show.
    QString aviso;
    int tabelas = 0;
    int registros = 0;
};

// Imports one package: extracts it with `extrator` into a fresh folder of its own (removed
// afterwards, whatever happens: nothing of the shared folder is touched), matches the files
// (company check against `cgcEmpresa`), imports every matched table (TImportador: one
// transaction, all or nothing) and, only after the commit, renames the package to "IMPORTADO_" +
// its name. A package that fails or is cancelled keeps its name. Failures are logged (`log`).
ResultadoPacote ImportaPacote(db::Connection& conexao, const QString& extrator, const QString& pacote,
                              const QString& cgcEmpresa, TLog* log, const TImportador::Eventos& eventos,
                              const std::function<QString()>& proximoCodigo);

} // namespace quintor
