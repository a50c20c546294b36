#pragma once

#include "platform/paradox/Paradox.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace db { class DataSet; }

namespace kit {

// One table of an NF-e export: the firm's Paradox template (a .DB and, for the tables with a
// memo, its .MB) and the rows of one source table that fill a working copy of it.
struct TabelaNFe
{
    QString modelo;       // template base name, "OF_NFEC"
    QString letra;        // letter of the working copy and of the result, "C"
    bool temMemo = false; // the template has a .MB, and so do the working copy and the result
    QString origem;       // source table as messages name it, "FaturaC"
};

// The text of a failed export, shown as it is.
class ErroExportacaoNFe : public std::runtime_error
{
public:
    explicit ErroExportacaoNFe(const QString& texto);
    QString texto() const { return m_texto; }

private:
    QString m_texto;
};

// The file work of an NF-e export, shared by both programs: it checks the firm's templates, makes
// the working copies beside them, fills them from the source rows and hands them to the target
// folder under the result names.
//
// Working copies: "OF_" + a four-digit number (the first from 0000 to 1000 for which neither the
// .DB nor the .MB of that letter exists, claimed by creating the .DB exclusively) + the letter +
// ".DB" / ".MB". Each is created new from its template's field list (the templates are only read,
// and their .MB never opened). The destructor removes every working copy that is left.
//
// Delivery: each result file is copied under a temporary name in the target folder (a copy is
// tried six times, os::Clock::wait(1000) between tries) and renamed over the result name. With
// juntos false each file is renamed as soon as it is copied, so files already delivered stay when
// a later one fails; with juntos true the names are given only when every file was copied, and a
// failure removes the temporary files, so that the reader never sees part of a set.
//
// Errors: ErroExportacaoNFe with the programs' texts:
//   "Não foi encontrado o arquivo \r\n" + path                (VerificaModelos)
//   "Não foi possível copiar a tabela X.DB para carregar !"    (CriaCopias)
//   "Não foi possível gravar a Tabela X"                       (Grava)
//   "Não foi possível copiar a tabela X.DB para novo diretório" (Entrega)
// and a template whose field count differs from its source's column count is refused (Grava by
// position).
class ExportacaoNFe
{
public:
    ExportacaoNFe(QString pastaModelos, QList<TabelaNFe> tabelas);
    ~ExportacaoNFe();
    ExportacaoNFe(const ExportacaoNFe&) = delete;
    ExportacaoNFe& operator=(const ExportacaoNFe&) = delete;

    // The template files in order (.DB, then .MB when the table has one).
    void VerificaModelos() const;
    // Reads each template's fields and creates its working copy.
    void CriaCopias();
    // Appends every row of `origem` (from its first row) to table i's working copy: field k takes
    // column k (porNome false; the counts must be equal), or the column whose name matches the
    // field's with case, blanks and "_" ignored (porNome true; "ID" is never used, fields without
    // a column stay blank). Values keep their types.
    void Grava(int i, db::DataSet& origem, bool porNome);
    // Closes the working copies and delivers them as prefixo + letter + ".DB"/".MB" into pasta.
    void Entrega(const QString& pasta, const QString& prefixo, bool juntos);
    // Removes the working copies; answers the message of each one that stays (six tries).
    QStringList RemoveCopias();

    // The working copy of table i (its .DB), once created.
    QString Copia(int i) const;
    const QList<paradox::FieldDef>& Campos(int i) const;

private:
    struct Copia_;
    QString m_pasta;
    QList<TabelaNFe> m_tabelas;
    QList<Copia_*> m_copias;
};

// The field list of one of the firm's NF-e templates ("OF_NFEC", "OF_NFEH", "OF_NFEI", "OF_NFEV",
// "OF_NFED"): the fields of its source table (FATURAC, FATURACC, FATURAI, FATURAV, DESTINAT) in
// their order, memos keeping one character in the record. Throws paradox::ParadoxError for another
// name.
QList<paradox::FieldDef> LayoutModeloNFe(const QString& modelo);

// Writes the named templates into a folder as empty Paradox tables (.DB, and .MB for those with a
// memo); a template whose .DB exists is kept. Throws paradox::ParadoxError on a write failure.
void CriaModelosNFe(const QString& pasta, const QStringList& modelos);

// A name part that may become part of a file name: letters and digits only, not empty.
bool NomeSimplesNFe(const QString& texto);

// Refuses (ErroExportacaoNFe) a company code or note number that cannot name a result file.
void ConfereNomesNFe(const QString& empresa, const QString& nota);

// The folder an export delivers into: `diretorio`, or the program folder when it is empty. A folder
// given that does not exist: ErroExportacaoNFe "Diretório Inválido !".
QString PastaEntregaNFe(const QString& diretorio);

} // namespace kit
