#pragma once

#include "platform/db/FieldType.h"

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <stdexcept>
#include <vector>

namespace db { class Connection; }

namespace quintor {

class TLog;

// The importable tables, in import order (the ordinal is the list's "Seq.").
enum class TTabelasImportacao {
    CAD_CIDADES, CAD_DESTINAT, CAD_AREA, CAD_ATIVID, CAD_CARTOES, CAD_CFO, CAD_PAISES, CAD_COBRADOR,
    CAD_EMPRESAS, CAD_P_DEST, CAD_REPRESEN, CAD_DESTAUT, CAD_DESTINFO, CAD_DESTMSG, CAD_DESTOBS,
    CAD_END_COB, CAD_FICHACLI, CAD_ROTA, CAD_TPPAGTO, CAD_USUARIOS, CHE_BANCO, CHE_CDPESSOA,
    CHE_CHEQUEC, CHE_CHEQUEI, COR_CCUSTO, EST_CORES, EST_FAMILIA, EST_ITENS, EST_MARCAS, EST_TPGRADE,
    EST_TPPAGTO, REC_DUPLIC, VEN_CONDPGTO, VEN_DESTIN, VEN_ESTADOS, VEN_P_QUIWIN, VEN_TRANSPOR,
    VEN_TABFRETE, VEN_TBPRCAB, VEN_TBPRITE, VEN_TRDESCTO, VEN_PEDIDOC, VEN_PEDIDOG, VEN_PEDIDOV,
    VEN_VEN_REGC, VEN_VEN_REGD, EST_ITEN_COR, EST_ITEN_COM, CAD_SYSTABLE,
};
constexpr int QuantidadeTabelasImportacao = 49;

// The 49 names, in the enumeration's order. Table names in statements come only from here.
const QStringList& NomesTabelasImportacao();
QString NomeTabela(TTabelasImportacao tabela);

// One row of an importer's file list: one per importable table.
struct ArquivoImportacao
{
    int ID = 0;                   // the ordinal
    bool IMPORTAR = false;
    QString TABELA;
    bool ENCONTRADO = false;
    QString ARQUIVO;              // the file's full path
    int NUMERO_DE_REGISTROS = 0;  // the file's lines (blank lines not counted)
};

// A fresh list: every table, none found.
QList<ArquivoImportacao> ListaArquivosVazia();

// What matching a folder gave: the list (found rows marked) and, when nothing may be imported, the
// warning to show ("Não existem dados para serem importados!", "Os arquivos selecionados não
// pertencem à Empresa do sistema!", or an unreadable CAD_EMPRESAS.txt).
struct ResultadoCasamento
{
    QList<ArquivoImportacao> arquivos;
    QString aviso;
    int encontrados() const;
};

// Marks the tables whose file "<TABLE>.txt" (name and extension in any case) is in `pasta`; other
// files are ignored. Company check: when `cgcEmpresa` holds digits, some row of the folder's
// CAD_EMPRESAS.txt must carry those same digits in its CGC_EMPRESA field (the column position
// comes from the table in `conexao`); otherwise nothing is marked and the warning says so.
ResultadoCasamento CasaArquivos(db::Connection& conexao, const QString& pasta, const QString& cgcEmpresa);

// A table file's lines as text: Windows-1252 unless the file starts with a byte-order mark
// (UTF-8, UTF-16); a line ends with CR LF, CR or LF; blank lines left out. ErroImportacao (file,
// line and position) when unreadable, when the file without a mark is UTF-8 with multi-byte
// sequences or is UTF-16, when bytes after a UTF-8 mark are not UTF-8, when UTF-16 after its mark
// does not pair up, for UTF-32, and when text after a mark holds a character that Windows-1252
// (the database's code page) does not have: it would be stored as "?".
QStringList LeLinhasArquivo(const QString& arquivo);

// A failure of the import, naming the file, the line (1-based, 0 for the whole file) and the
// column where a value is at fault.
class ErroImportacao : public std::runtime_error
{
public:
    ErroImportacao(const QString& tabela, const QString& mensagem);
    const QString& tabela() const { return m_tabela; }
    const QString& message() const { return m_message; }

private:
    QString m_tabela;
    QString m_message;
};

// Reads one field of a table file by its column's type. Empty (after trimming, for non-text
// types) gives null. Text and memo: as written, at most the column's length; small integer,
// integer, large integer: a decimal number; float and exact decimal: an integer number of
// hundredths, written either without a point or with one point followed by exactly two digits
// ("00001234.50" and "123450" give 1234.50; "12.5" and "12.999" are refused); date "dd/MM/yyyy";
// date-time "dd/MM/yyyy" with an optional " hh:mm:ss"; time "hh:mm:ss" or "hh:mm". Binary columns
// stay null. Answers false (valor untouched) for a value not of the column's type; `motivo` says why.
bool LeValorCampo(const db::ColumnInfo& coluna, const QString& texto, QVariant& valor, QString& motivo);

// What an import ended with.
struct ResultadoImportacao
{
    enum class Fim { Concluida, Cancelada, Falhou };
    Fim fim = Fim::Falhou;
    QString erro;          // Falhou: the message (file, line, column)
    int tabelasImportadas = 0;
    int registros = 0;     // Concluida: the records stored (lines of the tables written)
};

// The import of a file list into the database, all or nothing.
//
// importa() runs, in one transaction on `conexao`, every marked row of the list in list order:
// CAD_CIDADES is skipped when the table already holds as many rows as the file has lines; the
// file is read whole and checked, and any of these refuses it with file, line and column: a file in
// UTF-8 without a byte-order mark (the head office writes ANSI), a line with more or fewer fields
// than the table has columns after ID (a short line is a file cut off), a NUL character in a value,
// a value not of its column's type or out of its range (see LeValorCampo), a line without its key
// (the code that names the row empty, or no value at all), a second line with the same key (the
// table's code columns). Then the table is emptied ("DELETE FROM" the table;
// VEN_TBPRCAB and VEN_TBPRITE only for the price tables CODIGO_DA_TABELA present in the file; the
// customers' companion tables CAD_DESTAUT, CAD_DESTINFO, CAD_DESTMSG, CAD_DESTOBS, CAD_END_COB and
// CAD_FICHACLI keep the rows of the customers registered here, TELEX "N", and of the local
// customers this import gave to the head office, unless the file brings rows for that customer;
// CAD_DESTINAT is merged, below; orders, below) and every line inserted through one
// prepared INSERT with the explicit column list (ID from the table's trigger) and bound values.
// A file of 0 bytes empties its table, except that a package leaving no row in CAD_USUARIOS or
// in VEN_P_QUIWIN is refused (nobody could log in again). Any failure rolls everything back and is
// logged in colour ("Erro:", "Arquivo <table> contem
// erros", the reason, "nothing was stored", a rule); an abort (the `abortar` callback, asked before
// and after each table and between lines) rolls everything back too and says so. Nothing is
// committed unless every table went in, and the log's lines for the tables ("Importado - <table>
// Qtd.: <lines> Tempo: hh:mm:ss") and the merge's moves are written only after the commit.
//
// Customer merge (CAD_DESTINAT): only the customers registered here (TELEX "N") stay and the
// file's customers go in with TELEX null; only then are the rows of no customer removed from the
// companion tables (CAD_DESTAUT, CAD_DESTINFO, CAD_DESTMSG, CAD_DESTOBS, CAD_END_COB,
// CAD_FICHACLI), CHE_CHEQUEC, CHE_CHEQUEI (a cheque whose header is gone and whose customer is
// gone or not named) and REC_DUPLIC: those of the head
// office's customers the file no longer brings (each table's count logged), while every code the
// file brings back keeps its rows. A local customer whose CGC digits equal those of a file
// customer (whose first six CGC characters hold digits other than "000000") is that customer:
// its orders, cheques (CHE_CHEQUEC.CODIGO, CHE_CHEQUEI.CODIGO_CLIENTE), titles and authorised
// persons (CAD_DESTAUT, numbered after the code's own) move to the file's code; its rows of the
// one-row-a-code companion tables move only where that code has none, and are dropped (logged)
// where it has its own. The local row is removed (under the same code too, its rows staying). A
// local customer left whose code a file customer brings takes a fresh code (`proximoCodigo`,
// asked after the file's customers are in, so it is free in both) and its rows go with it. Every
// move is decided first and carried out row by row (by ID), so that codes handed from one local
// customer to another (a chain or a swap) never mix their rows. Each move is logged, table by
// table with the number of rows.
//
// Orders: an order of VEN_PEDIDOC.txt replaces the local order of its number whole (header, lines,
// instalments, lot notes, monthly lots, and whatever rows an earlier order of that number left);
// a local order the file does not bring is removed with all its rows, unless it is still the
// logged representative's to send (PedidoDoRepresentanteAEnviar: not confirmed nor invoiced by
// the head office), which stays untouched. The log names every order replaced, removed and kept.
// VEN_PEDIDOG.txt and VEN_PEDIDOV.txt replace the rows of the orders they name and drop rows of no
// order; a row for an order still the representative's (not in the package's VEN_PEDIDOC) refuses
// the package. An order under entry or alteration (PodeLerPedido) is never touched: a package that
// would replace or remove it, bring a header of its number or change its lines or instalments is
// refused, naming it; the lines of a new order being typed (no header stored yet) stay.
class TImportador
{
public:
    struct Eventos
    {
        // A table begins: its name, its place among the marked rows (from 1) and their count.
        std::function<void(const QString& tabela, int posicao, int total)> inicioTabela;
        // Lines of the current table: done, total (read and write each run from 0 to total).
        std::function<void(int feitas, int total)> progresso;
        // True when the user asked to stop.
        std::function<bool()> abortar;
    };

    TImportador(db::Connection& conexao, std::function<QString()> proximoCodigo);

    ResultadoImportacao importa(const QList<ArquivoImportacao>& arquivos, TLog* log, const Eventos& eventos);

    static const QColor CorErro;

private:
    struct Tabela;
    void importaTabela(const ArquivoImportacao& arquivo, TLog* log, const Eventos& eventos);
    void checaBaseUtilizavel(const QList<ArquivoImportacao>& arquivos);
    std::vector<QVariantList> leArquivo(const Tabela& tabela, const QString& arquivo, const Eventos& eventos);
    void insere(const Tabela& tabela, const std::vector<QVariantList>& linhas, const Eventos& eventos);
    void mesclaClientes(const Tabela& tabela, std::vector<QVariantList>& linhas, TLog* log, const Eventos& eventos);
    void checaAbortar(const Eventos& eventos);
    // A local customer's rows going to another code: from, to, and the log's line for it.
    struct Mudanca
    {
        QString de;
        QString para;
        QString titulo;
    };
    void moveClientes(const std::vector<Mudanca>& mudancas);
    void substituiPedidos(const Tabela& tabela, const std::vector<QVariantList>& linhas);
    void substituiDetalhesPedidos(const Tabela& tabela, const std::vector<QVariantList>& linhas);
    qint64 apagaPorPedido(const QString& tabela, const QStringList& numeros);
    bool pedidoEmEdicao(const QString& numero);
    void recusaPedidoEmEdicao(const QString& tabela, const QString& numero, const QString& oQueFaria);

    db::Connection& m_conexao;
    std::function<QString()> m_proximoCodigo;
    QStringList m_linhasLog;        // written to the log after the commit
    // The local customers this import gave to the head office: its code -> their local code
    // (recorded in CAD_DEST_ADOTADO for the tables where the code holds rows).
    QHash<QString, QString> m_adotados;
    // "<companion table>|<code>" -> the local code the rows came from and how many moved.
    QHash<QString, QPair<QString, qint64>> m_movidos;
    // The logged representative (his orders not yet with the head office stay) and the orders
    // the package's VEN_PEDIDOC brings.
    QString m_representante;
    QSet<QString> m_pedidosDoArquivo;
    int m_registros = 0;
    QString m_nomeArquivo;          // the current table's file and its lines' numbers in it
    std::vector<int> m_numeros;
};

} // namespace quintor
