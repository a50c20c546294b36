/*
 * Builds the Firebird attachment from the [BANCO] ini entries and the server password, and stores
 * that password from the command line. DoIni reads the names. settings() trims them and fetches
 * the password through LeSenhaServidor, which tries the secret store and then ISC_PASSWORD.
 * SenhaServidorPelaEntrada writes through GravaSenhaServidor. Reads and writes use the same
 * service and key constants, so a stored password is the one later read.
 */
#include "sarvel/core/ServidorBanco.h"

#include "sarvel/core/U_CPR001.h"

#include "platform/db/DbError.h"

using namespace Qt::StringLiterals;

namespace sarvel {

namespace {

const QString Servico = u"Sarvel"_s;
const QString Chave = u"BANCO/Senha"_s;

} // namespace

QString ServidorBanco::descricao() const
{
    return servidor.trimmed() + u':' + base.trimmed();
}

db::FbConnection::Settings ServidorBanco::settings() const
{
    db::FbConnection::Settings s;
    s.server = servidor.trimmed();
    s.database = base.trimmed();
    // A user of only blanks falls back to SYSDBA as well, not only an empty one.
    s.user = usuario.trimmed().isEmpty() ? u"SYSDBA"_s : usuario.trimmed();
    const SenhaServidor senha = LeSenhaServidor();
    // Settings are not built at all when the password is unknown; the exception carries the
    // store's reason and how to record the password.
    if (!senha.conhecida) {
        throw db::DbError(db::ErrorKind::Connection, u"A senha do servidor não pôde ser lida do cofre de senhas do "
                                                     "sistema: "_s
                                                         + senha.motivo + u"\r\n"_s + ComoGravarSenhaServidor());
    }
    s.password = senha.senha;
    return s;
}

ServidorBanco ServidorBanco::DoIni()
{
    ServidorBanco b;
    b.servidor = LeIni(u"BANCO"_s, u"SERVIDOR"_s, QString()).trimmed();
    b.base = LeIni(u"BANCO"_s, u"BASE"_s, QString()).trimmed();
    b.usuario = LeIni(u"BANCO"_s, u"USUARIO"_s, u"SYSDBA"_s).trimmed();
    return b;
}

QString ComoGravarSenhaServidor()
{
    return u"Grave a senha do servidor com \"sarvel --senha-servidor\" (ela fica no cofre de senhas do sistema, "
           "nunca em Sarvel.ini) ou informe-a na variável ISC_PASSWORD."_s;
}

SenhaServidor LeSenhaServidor()
{
    const secrets::Resposta r = secrets::SecretStore::le(Servico, Chave);
    // An empty secret from the store counts as none and falls through to ISC_PASSWORD.
    if (r.feito() && !r.segredo.isEmpty()) {
        return {true, r.segredo, {}};
    }
    const QString isc = qEnvironmentVariable("ISC_PASSWORD");
    // The password reported as known may be an empty string here: the store answered conhecida(),
    // or there is no store, while ISC_PASSWORD is unset. Any other store outcome with an empty
    // ISC_PASSWORD gives an unknown password carrying the store's description.
    if (r.conhecida() || r.situacao == secrets::Situacao::SemCofre || !isc.isEmpty()) {
        return {true, isc, {}};
    }
    return {false, {}, r.descricao()};
}

secrets::Resposta GravaSenhaServidor(const QString& senha)
{
    return secrets::SecretStore::grava(Servico, Chave, senha);
}

int SenhaServidorPelaEntrada(std::FILE* entrada, std::FILE* saida, std::FILE* erros)
{
    QString senha;
    if (!secrets::leSenhaDaEntrada(entrada, erros, senha)) {
        std::fputs("Informe a senha do servidor na entrada padrão.\n", erros);
        return 2;
    }
    // An empty line is no password: storing it would replace the one in force.
    if (senha.isEmpty()) {
        std::fputs("A senha do servidor informada está vazia: nada foi guardado.\n", erros);
        return 2;
    }
    const secrets::Resposta r = GravaSenhaServidor(senha);
    // Only feito() counts as stored. Without a store the message points to ISC_PASSWORD; for any
    // other outcome it asks the user to answer the store's prompt and run the command again.
    if (!r.feito()) {
        QString texto = u"A senha do servidor NÃO foi guardada. "_s + r.descricao() + u'\n';
        if (r.situacao == secrets::Situacao::SemCofre) {
            texto += u"Sem cofre de senhas, o Sarvel usa a variável ISC_PASSWORD do ambiente em que ele é iniciado.\n"_s;
        } else {
            texto += u"Responda ao pedido do cofre de senhas na tela da sessão e rode de novo "
                     "\"sarvel --senha-servidor\".\n"_s;
        }
        // Converted with toLocal8Bit so the console receives the accented text in the locale's
        // encoding.
        std::fputs(texto.toLocal8Bit().constData(), erros);
        return 1;
    }
    std::fputs("Senha do servidor guardada no cofre de senhas do sistema.\n", saida);
    return 0;
}

} // namespace sarvel
