#include "sarvel/core/ArvoreDados.h"

#include "platform/db/DbError.h"
#include "platform/db/SqliteSession.h"
#include "platform/os/Permissoes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <memory>

using namespace Qt::StringLiterals;

static void initRecursos()
{
    Q_INIT_RESOURCE(ArvoreDados);
}

namespace sarvel {

namespace {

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
    if (criaTabela.match(resultado).hasMatch()) {
        resultado.replace(criaTabela, u"CREATE TABLE IF NOT EXISTS "_s + alias + u".\""_s);
    } else if (const QRegularExpressionMatch m = criaIndice.match(resultado); m.hasMatch()) {
        resultado.replace(criaIndice, u"CREATE "_s + m.captured(1) + u"INDEX IF NOT EXISTS "_s + alias + u".\""_s);
    }
    return resultado;
}

} // namespace

void CriaArvoreDados(const QString& raiz, bool demo)
{
    initRecursos();
    // The stations of the firm share the tree through one group: every folder and file of it is
    // the group's to write, and what the programs create later in its folders belongs to it.
    os::criaParaOGrupo();
    auto doGrupo = [](const QString& caminho, bool pasta) {
        if (!(pasta ? os::pastaDoGrupo(caminho) : os::arquivoDoGrupo(caminho))) {
            throw db::DbError(db::ErrorKind::Connection,
                              u"Não foi possível dar ao grupo o direito de gravar em %1."_s.arg(caminho));
        }
    };
    const QStringList aliases = db::SqliteSession::defaultAliases();
    QStringList pastas;
    for (const QString& alias : aliases) {
        const QString pasta = QFileInfo(db::SqliteSession::aliasFilePath(raiz, alias)).path();
        if (!QDir().mkpath(pasta)) {
            throw db::DbError(db::ErrorKind::Connection, u"Não foi possível criar a pasta %1."_s.arg(pasta));
        }
        // The alias folder and every folder above it up to the drive root.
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
    {
        db::SqliteSession criacao(raiz);
    }
    for (const QString& alias : aliases) {
        doGrupo(db::SqliteSession::aliasFilePath(raiz, alias), false);
    }
    db::SqliteSession sessao(raiz);
    for (const QString& alias : aliases) {
        std::unique_ptr<db::Connection> conexao = sessao.onAlias(alias);
        sessao.beginTransaction();
        try {
            for (const QString& comando : comandos(u":/sarvel/datatree/schema/"_s + alias + u".sql"_s)) {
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

} // namespace sarvel
