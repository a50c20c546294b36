/*
 * Builds data trees from SQL scripts embedded as Qt resources. It makes the drive's folders and
 * NF-e template files, one SQLite database per alias with its schema and optional demo rows,
 * sample sales, and a copy of the schema and demo on a server. comandos splits a script into
 * statements, and each alias's script runs in its own transaction that is rolled back on any
 * exception. The server path first builds a temporary SQLite tree, reads its column types and
 * keys, creates only the missing tables, key triggers and indexes, and copies demo rows only when
 * the server has no users. InstalaArvoreDadosServidor wraps that path and the drive files as a
 * command that reports on the given streams.
 */
#include "sarvel/core/ArvoreDados.h"

#include "kit/ExportacaoNFe.h"

#include "platform/db/DbError.h"
#include "platform/db/FbSession.h"
#include "platform/db/SqliteSession.h"
#include "platform/db/TransactionGuard.h"
#include "platform/os/Permissoes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

// Qt's resource macro cannot be used inside a namespace, hence this free function. Each public
// entry point calls it before reading ":/sarvel/datatree".
static void initRecursos()
{
    Q_INIT_RESOURCE(ArvoreDados);
}

namespace sarvel {

namespace {

// Blank and "--" lines are skipped only between statements. A statement ends at a line whose
// trimmed text ends with ';', which is cut off: "CREATE TABLE x (\n a INT\n);" yields "CREATE
// TABLE x (\n a INT\n)". A ';' inside a line does not split, and text after the last ';' is
// dropped.
QStringList comandos(const QString& recurso)
{
    QFile arquivo(recurso);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        throw db::DbError(db::ErrorKind::NotFound, u"Recurso %1 não encontrado."_s.arg(recurso));
    }
    QStringList resultado;
    QString atual;
    const QStringList linhas = QString::fromUtf8(arquivo.readAll()).split(u'\n');
    for (const QString& linha : linhas) {
        const QString limpa = linha.trimmed();
        if (atual.isEmpty() && (limpa.isEmpty() || limpa.startsWith(u"--"_s))) {
            continue;
        }
        atual += linha + u'\n';
        if (limpa.endsWith(u';')) {
            atual = atual.trimmed();
            atual.chop(1);
            resultado << atual;
            atual.clear();
        }
    }
    return resultado;
}

// The schema names its tables and indexes unqualified; the session wants new ones named with
// their alias.
QString qualifica(const QString& comando, const QString& alias)
{
    static const QRegularExpression criaTabela(u"^CREATE TABLE IF NOT EXISTS \""_s);
    static const QRegularExpression criaIndice(u"^CREATE (UNIQUE )?INDEX IF NOT EXISTS \""_s);
    QString resultado = comando;
    // For alias N_CADASTRO, `CREATE TABLE IF NOT EXISTS "USUARIOS" (` becomes `CREATE TABLE IF NOT
    // EXISTS N_CADASTRO."USUARIOS" (`. For an index, the optional "UNIQUE " is kept. Any other
    // statement passes unchanged.
    if (criaTabela.match(resultado).hasMatch()) {
        resultado.replace(criaTabela, u"CREATE TABLE IF NOT EXISTS "_s + alias + u".\""_s);
    } else if (const QRegularExpressionMatch m = criaIndice.match(resultado); m.hasMatch()) {
        resultado.replace(criaIndice, u"CREATE "_s + m.captured(1) + u"INDEX IF NOT EXISTS "_s + alias + u".\""_s);
    }
    return resultado;
}

// An index as read from the schema script, later recreated on the server.
struct Indice
{
    QString nome;
    QString tabela;
    QStringList colunas;
    bool unico = false;
    bool maiusculas = false; // on the upper-cased text of its one column
};

// The tables and indexes the schema of an alias declares, in its order.
void leEsquema(const QString& alias, QStringList& tabelas, QList<Indice>& indices)
{
    static const QRegularExpression criaTabela(u"^CREATE TABLE IF NOT EXISTS \"([^\"]+)\""_s);
    static const QRegularExpression criaIndice(
        u"^CREATE (UNIQUE )?INDEX IF NOT EXISTS \"([^\"]+)\" ON \"([^\"]+)\"\\s*\\((.*)\\)$"_s);
    static const QRegularExpression maiusculas(u"^upper\\(\"([^\"]+)\"\\)$"_s, QRegularExpression::CaseInsensitiveOption);
    for (const QString& comando : comandos(u":/sarvel/datatree/schema/"_s + alias + u".sql"_s)) {
        if (const QRegularExpressionMatch m = criaTabela.match(comando); m.hasMatch()) {
            tabelas << m.captured(1);
        } else if (const QRegularExpressionMatch i = criaIndice.match(comando); i.hasMatch()) {
            Indice indice;
            indice.unico = !i.captured(1).isEmpty();
            indice.nome = i.captured(2);
            indice.tabela = i.captured(3);
            // A column list of exactly `upper("Nome")` gives an upper-case index on Nome.
            // Otherwise the list is split on commas with quotes removed, so `"A", "B"` gives A and
            // B.
            if (const QRegularExpressionMatch m = maiusculas.match(i.captured(4).trimmed()); m.hasMatch()) {
                indice.maiusculas = true;
                indice.colunas << m.captured(1);
            } else {
                for (const QString& coluna : i.captured(4).split(u',')) {
                    indice.colunas << coluna.trimmed().remove(u'"');
                }
            }
            indices << indice;
        }
    }
}

// pasta chooses between the folder and file forms; any refusal becomes a Connection error.
void doGrupo(const QString& caminho, bool pasta)
{
    if (!(pasta ? os::pastaDoGrupo(caminho) : os::arquivoDoGrupo(caminho))) {
        throw db::DbError(db::ErrorKind::Connection,
                          u"Não foi possível dar ao grupo o direito de gravar em %1."_s.arg(caminho));
    }
}

// The nine alias folders "Sistemas/<FOLDER>" and every folder above them up to the drive root,
// the group's; the NF-e templates in the VENDAS folder.
void criaPastasEModelos(const QString& raiz)
{
    // The stations of the firm share the drive through one group: every folder and file of it is
    // the group's to write, and what the programs create later in its folders belongs to it.
    os::criaParaOGrupo();
    QStringList pastas;
    for (const QString& alias : db::SqliteSession::defaultAliases()) {
        const QString pasta = QFileInfo(db::SqliteSession::aliasFilePath(raiz, alias)).path();
        if (!QDir().mkpath(pasta)) {
            throw db::DbError(db::ErrorKind::Connection, u"Não foi possível criar a pasta %1."_s.arg(pasta));
        }
        // Walks upward until it reaches a folder already listed, the root given, or the filesystem
        // root, whose path is itself. With root /d and alias folders /d/S/A and /d/S/B, the list
        // is /d/S/A, /d/S, /d, then /d/S/B.
        for (QString acima = pasta; !pastas.contains(acima); acima = QFileInfo(acima).path()) {
            pastas << acima;
            if (QFileInfo(acima) == QFileInfo(raiz) || QFileInfo(acima).path() == acima) {
                break;
            }
        }
    }
    for (const QString& pasta : pastas) {
        doGrupo(pasta, true);
    }
    const QString vendas = QFileInfo(db::SqliteSession::aliasFilePath(raiz, u"N_VENDAS"_s)).path();
    // The template error is converted, so callers only catch DbError.
    try {
        CriaModelosNFe(vendas);
    } catch (const paradox::ParadoxError& e) {
        throw db::DbError(db::ErrorKind::Connection, e.message());
    }
    // Only the OF_NFE* files of the VENDAS folder are given to the group.
    for (const QString& arquivo : QDir(vendas).entryList({u"OF_NFE*"_s}, QDir::Files)) {
        doGrupo(vendas + u"/"_s + arquivo, false);
    }
}

// The demo firm's files on the drive (the mail settings), each under the path it has below
// demo/vendas/arquivos; a file already there is kept.
void copiaArquivosDemo(const QString& raiz)
{
    const QString arquivos = u":/sarvel/datatree/demo/vendas/arquivos"_s;
    QDirIterator it(arquivos, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString origem = it.next();
        QString destino = raiz;
        // Each path part is matched case-insensitively against what already exists: a part
        // "Sistemas" reuses an existing "SISTEMAS" instead of creating a second folder.
        for (const QString& parte : origem.mid(arquivos.size() + 1).split(u'/')) {
            QString achado = parte;
            for (const QString& e : QDir(destino).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
                if (e.compare(parte, Qt::CaseInsensitive) == 0) {
                    achado = e;
                    break;
                }
            }
            destino = QDir(destino).filePath(achado);
        }
        if (QFileInfo::exists(destino)) {
            continue;
        }
        QDir().mkpath(QFileInfo(destino).path());
        if (!QFile::copy(origem, destino)) {
            throw db::DbError(db::ErrorKind::Connection, u"Não foi possível criar o arquivo %1."_s.arg(destino));
        }
        // Resource files copy read-only, so owner and group write are added.
        QFile::setPermissions(destino, QFile::permissions(destino) | QFileDevice::WriteOwner | QFileDevice::WriteGroup);
        os::arquivoDoGrupo(destino);
    }
}

} // namespace

// Only the drive's folders and files; no database is created here.
void CriaArquivosDrive(const QString& raiz, bool demo)
{
    initRecursos();
    criaPastasEModelos(raiz);
    if (demo) {
        copiaArquivosDemo(raiz);
    }
}

void CriaArvoreDados(const QString& raiz, bool demo)
{
    initRecursos();
    criaPastasEModelos(raiz);
    const QStringList aliases = db::SqliteSession::defaultAliases();
    {
        // A first session is opened and closed, and the alias files then get group rights before
        // the session that runs the scripts opens.
        db::SqliteSession criacao(raiz);
    }
    for (const QString& alias : aliases) {
        doGrupo(db::SqliteSession::aliasFilePath(raiz, alias), false);
    }
    db::SqliteSession sessao(raiz);
    for (const QString& alias : aliases) {
        std::unique_ptr<db::Connection> conexao = sessao.onAlias(alias);
        // Each alias commits on its own: a failing statement rolls back that alias only, while
        // aliases done before it stay committed.
        sessao.beginTransaction();
        try {
            for (const QString& comando : comandos(u":/sarvel/datatree/schema/"_s + alias + u".sql"_s)) {
                // Schema statements get the alias prefix; demo scripts below run as written.
                conexao->execute(qualifica(comando, alias));
            }
            sessao.commit();
        } catch (...) {
            sessao.rollback();
            throw;
        }
    }
    if (!demo) {
        return;
    }
    {
        // Demo rows load only while USUARIOS is empty, so a second run with demo adds nothing.
        std::unique_ptr<db::ResultSet> usuarios = sessao.select(u"SELECT COUNT(*) FROM N_CADASTRO.\"USUARIOS\""_s);
        if (usuarios->next() && usuarios->value(0).toLongLong() > 0) {
            return;
        }
    }
    for (const QString& alias : aliases) {
        std::unique_ptr<db::Connection> conexao = sessao.onAlias(alias);
        sessao.beginTransaction();
        try {
            for (const QString& comando : comandos(u":/sarvel/datatree/demo/"_s + alias + u".sql"_s)) {
                conexao->execute(comando);
            }
            sessao.commit();
        } catch (...) {
            sessao.rollback();
            throw;
        }
    }
}

void CriaVendasExemplo(const QString& raiz)
{
    initRecursos();
    os::criaParaOGrupo();
    db::SqliteSession sessao(raiz);
    {
        // If either sample sale already exists, nothing is loaded. Aliases without a sample script
        // are skipped.
        std::unique_ptr<db::ResultSet> vendas = sessao.select(
            u"SELECT COUNT(*) FROM N_VENDAS.\"FATURAC\" WHERE \"Numero da OF\" IN ('000501', '000502')"_s);
        if (vendas->next() && vendas->value(0).toLongLong() > 0) {
            return;
        }
    }
    for (const QString& alias : db::SqliteSession::defaultAliases()) {
        const QString arquivo = u":/sarvel/datatree/demo/vendas/"_s + alias + u".sql"_s;
        if (!QFileInfo::exists(arquivo)) {
            continue;
        }
        std::unique_ptr<db::Connection> conexao = sessao.onAlias(alias);
        sessao.beginTransaction();
        try {
            for (const QString& comando : comandos(arquivo)) {
                conexao->execute(comando);
            }
            sessao.commit();
        } catch (...) {
            sessao.rollback();
            throw;
        }
    }
    copiaArquivosDemo(raiz);
}

QList<paradox::FieldDef> LayoutModeloNFe(const QString& modelo)
{
    return kit::LayoutModeloNFe(modelo);
}

void CriaModelosNFe(const QString& pastaVendas)
{
    kit::CriaModelosNFe(pastaVendas, {u"OF_NFEC"_s, u"OF_NFEH"_s, u"OF_NFEI"_s, u"OF_NFEV"_s, u"OF_NFED"_s});
}

QString AssinaturaArvoreDados()
{
    initRecursos();
    // Paths are sorted and hashed with their contents, so iteration order does not matter, and an
    // added, changed or renamed file changes the signature. Files that fail to open are left out.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    QStringList arquivos;
    QDirIterator it(u":/sarvel/datatree"_s, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        arquivos << it.next();
    }
    arquivos.sort();
    for (const QString& caminho : std::as_const(arquivos)) {
        QFile arquivo(caminho);
        if (arquivo.open(QIODevice::ReadOnly)) {
            hash.addData(caminho.toUtf8());
            hash.addData(arquivo.readAll());
        }
    }
    return QString::fromLatin1(hash.result().toHex());
}

ArvoreServidorFeita CriaArvoreDadosServidor(const db::FbConnection::Settings& servidor, bool demo, bool cria, bool vendasExemplo)
{
    initRecursos();
    ArvoreServidorFeita feito;
    if (cria) {
        bool existe = true;
        try {
            // Opening a connection is the test; it closes at the end of the try block.
            db::FbConnection teste(servidor);
        } catch (const db::DbError& e) {
            // Only "no such database" makes one; a server that does not answer, or refuses the
            // user, is said as it is.
            if (e.kind() != db::ErrorKind::NotFound) {
                throw;
            }
            existe = false;
        }
        if (!existe) {
            db::FbConnection::CreateOptions opcoes;
            opcoes.database = servidor.database;
            opcoes.server = servidor.server;
            // Quotes doubled: the user and the password reach the server as typed.
            const auto literal = [](QString valor) { return valor.replace(u'\'', u"''"_s); };
            opcoes.lines = {u"USER '%1'"_s.arg(literal(servidor.user)), u"PASSWORD '%1'"_s.arg(literal(servidor.password)),
                            u"PAGE_SIZE 8192"_s, u"DEFAULT CHARACTER SET WIN1252"_s};
            db::FbConnection::createDatabase(opcoes);
            feito.baseCriada = true;
        }
    }
    db::FbSession::Options opcoes;
    opcoes.settings = servidor;
    db::FbSession destino(opcoes);
    // The tree the rows come from: the schema's types as SQLite declares them, and the demo firm.
    QTemporaryDir temporaria;
    if (!temporaria.isValid()) {
        throw db::DbError(db::ErrorKind::Connection, u"Não foi possível criar uma pasta temporária."_s);
    }
    CriaArvoreDados(temporaria.path(), demo);
    if (demo && vendasExemplo) {
        CriaVendasExemplo(temporaria.path());
    }
    db::SqliteSession origem(temporaria.path());
    const QStringList aliases = db::SqliteSession::defaultAliases();
    QHash<QString, QList<Indice>> indicesDe;
    QHash<QString, QStringList> tabelasDe;
    for (const QString& alias : aliases) {
        leEsquema(alias, tabelasDe[alias], indicesDe[alias]);
        std::unique_ptr<db::Connection> deOrigem = origem.onAlias(alias);
        for (const QString& tabela : std::as_const(tabelasDe[alias])) {
            // Existing tables are counted and left as they are, indexes included. A new table
            // takes its columns and key from SQLite, an optional key trigger, and the schema's
            // indexes naming it, matched case-insensitively.
            if (destino.connection().tableExists(db::FbSession::tableNameFor(alias, tabela))) {
                ++feito.tabelasExistentes;
                continue;
            }
            ++feito.tabelasCriadas;
            const QList<db::ColumnInfo> colunas = deOrigem->tableColumns(tabela);
            const QStringList chave = deOrigem->primaryKey(tabela);
            destino.recordSpellings(colunas);
            destino.executeNative(db::FbSession::createTableSql(alias, tabela, colunas, chave));
            const QString gatilho = db::FbSession::createKeyTriggerSql(alias, tabela, colunas, chave);
            if (!gatilho.isEmpty()) {
                destino.connection().executeImmediate(gatilho);
            }
            for (const Indice& indice : std::as_const(indicesDe[alias])) {
                if (indice.tabela.compare(tabela, Qt::CaseInsensitive) == 0) {
                    destino.executeNative(
                        indice.maiusculas
                            ? db::FbSession::createUpperIndexSql(alias, tabela, indice.nome, indice.colunas.value(0))
                            : db::FbSession::createIndexSql(alias, tabela, indice.nome, indice.colunas, indice.unico));
                }
            }
        }
    }
    if (!demo) {
        return feito;
    }
    {
        // The same users check as the local tree, made on the server.
        std::unique_ptr<db::ResultSet> usuarios = destino.select(u"SELECT COUNT(*) FROM \":N_CADASTRO:USUARIOS\""_s);
        if (usuarios->next() && usuarios->value(0).toLongLong() > 0) {
            return feito;
        }
    }
    // One transaction per alias, committed only after all its tables. Every table of the alias in
    // the temporary tree is copied, including those that already existed. An exception skips the
    // commit and propagates.
    for (const QString& alias : aliases) {
        db::TransactionGuard transacao(destino);
        for (const QString& tabela : std::as_const(tabelasDe[alias])) {
            std::unique_ptr<db::ResultSet> linhas =
                origem.select(u"SELECT * FROM \":%1:%2\""_s.arg(alias, tabela));
            const QList<db::ColumnInfo> colunas = linhas->columns();
            QStringList nomes;
            QStringList marcas;
            for (qsizetype i = 0; i < colunas.size(); ++i) {
                nomes << destino.quoteIdentifier(colunas[i].name);
                // Positional parameters: three columns give ":p0, :p1, :p2", filled per row in the
                // same order.
                marcas << u":p%1"_s.arg(i);
            }
            const QString insercao = u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(
                destino.qualifiedTableName(u":%1:%2"_s.arg(alias, tabela)), nomes.join(u", "_s), marcas.join(u", "_s));
            while (linhas->next()) {
                db::Params valores;
                for (qsizetype i = 0; i < colunas.size(); ++i) {
                    valores.insert(u"p%1"_s.arg(i), linhas->value(int(i)));
                }
                destino.executeNative(insercao, valores);
            }
        }
        transacao.commit();
    }
    feito.demoGravado = true;
    return feito;
}

namespace {

// The data layer's warnings carry the engine's own texts (in English); the command says what
// happened in its own words.
void semAvisos(QtMsgType tipo, const QMessageLogContext&, const QString& texto)
{
    // Debug, info and warning messages are dropped; critical and fatal ones go to stderr.
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", texto.toLocal8Bit().constData());
    }
}

} // namespace

int InstalaArvoreDadosServidor(const db::FbConnection::Settings& servidor, const QString& descricao, const QString& pasta,
                               bool demo, std::FILE* saida, std::FILE* erros)
{
    // The previous handler is restored before returning. Both steps catch their exceptions, so
    // that point is always reached.
    const QtMessageHandler anterior = qInstallMessageHandler(&semAvisos);
    const auto linha = [](std::FILE* f, const QString& texto) {
        std::fprintf(f, "%s\n", texto.toUtf8().constData());
        std::fflush(f);
    };
    int status = 0;
    try {
        // The sample sales are loaded exactly when demo is asked for.
        const ArvoreServidorFeita feito = CriaArvoreDadosServidor(servidor, demo, true, demo);
        linha(saida, feito.baseCriada ? u"Base de Dados criada: %1."_s.arg(descricao)
                                      : u"Base de Dados encontrada: %1 (já existia)."_s.arg(descricao));
        linha(saida, u"Tabelas: %1 criada(s), %2 já existente(s) mantida(s)."_s.arg(feito.tabelasCriadas).arg(feito.tabelasExistentes));
        if (demo) {
            linha(saida, feito.demoGravado ? u"Dados de demonstração gravados."_s
                                           : u"Dados de demonstração não gravados: a base já tem usuários."_s);
        }
    } catch (const std::exception& e) {
        // A DbError's message is preferred over what().
        const auto* erro = dynamic_cast<const db::DbError*>(&e);
        linha(erros, u"Erro ao criar a árvore de dados no servidor %1: %2"_s.arg(
                         descricao, erro ? erro->message() : QString::fromUtf8(e.what())));
        status = 1;
    }
    // Drive files are written only after the server step succeeded. A failure in either step
    // returns 1.
    if (status == 0) {
        try {
            CriaArquivosDrive(pasta, demo);
            linha(saida, u"Arquivos do drive de dados gravados em %1."_s.arg(QDir(pasta).absolutePath()));
        } catch (const std::exception& e) {
            const auto* erro = dynamic_cast<const db::DbError*>(&e);
            linha(erros, u"Erro ao gravar os arquivos do drive de dados em %1: %2"_s.arg(
                             pasta, erro ? erro->message() : QString::fromUtf8(e.what())));
            status = 1;
        }
    }
    qInstallMessageHandler(anterior);
    return status;
}

} // namespace sarvel
