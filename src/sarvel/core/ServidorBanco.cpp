#include "sarvel/core/ServidorBanco.h"

#include "sarvel/core/U_CPR001.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace sarvel {

namespace {

const QString Servico = u"Sarvel"_s;
const QString Chave = u"BANCO/Senha"_s;

// Runs a keychain job to its end; a store that does not answer in time counts as missing.
bool executa(QKeychain::Job& job)
{
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    job.setAutoDelete(false);
    job.start();
    loop.exec();
    return job.error() == QKeychain::NoError;
}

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
    s.user = usuario.trimmed().isEmpty() ? u"SYSDBA"_s : usuario.trimmed();
    s.password = LeSenhaServidor();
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

QString LeSenhaServidor()
{
    QKeychain::ReadPasswordJob job(Servico);
    job.setKey(Chave);
    if (executa(job)) {
        return job.textData();
    }
    return qEnvironmentVariable("ISC_PASSWORD");
}

bool GravaSenhaServidor(const QString& senha)
{
    QKeychain::WritePasswordJob job(Servico);
    job.setKey(Chave);
    job.setTextData(senha);
    return executa(job);
}

} // namespace sarvel
