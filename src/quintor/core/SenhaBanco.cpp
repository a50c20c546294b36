#include "quintor/core/SenhaBanco.h"

#include "quintor/core/U_CPR001.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>
#include <QTimer>

namespace quintor {

namespace {

const QString Servico = QStringLiteral("Quintor");
const QString Chave = QStringLiteral("DADOS/Password");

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

class CofreDesktop final : public CofreSenhaBanco
{
public:
    QString le(bool& respondeu) override
    {
        QKeychain::ReadPasswordJob job(Servico);
        job.setKey(Chave);
        const bool achou = executa(job);
        respondeu = achou || job.error() == QKeychain::EntryNotFound;
        return achou ? job.textData() : QString();
    }
    bool grava(const QString& senha) override
    {
        QKeychain::WritePasswordJob job(Servico);
        job.setKey(Chave);
        job.setTextData(senha);
        return executa(job);
    }
};

CofreSenhaBanco* g_cofre = nullptr;

CofreSenhaBanco& cofre()
{
    static CofreDesktop desktop;
    return g_cofre != nullptr ? *g_cofre : desktop;
}

} // namespace

void defineCofreSenhaBanco(CofreSenhaBanco* novo)
{
    g_cofre = novo;
}

QString LeSenhaBanco()
{
    const QString doArquivo = LeIni(QStringLiteral("DADOS"), QStringLiteral("Password"));
    if (!doArquivo.isEmpty()) {
        // Moved to the store; while there is none it keeps working from the file.
        if (cofre().grava(doArquivo)) {
            GravaIni(QStringLiteral("DADOS"), QStringLiteral("Password"), QString());
        }
        return doArquivo;
    }
    if (LeIni(QStringLiteral("DADOS"), QStringLiteral("Server"), QStringLiteral("localhost")).trimmed().isEmpty()) {
        return QString();
    }
    bool respondeu = false;
    const QString doCofre = cofre().le(respondeu);
    if (!doCofre.isEmpty()) {
        return doCofre;
    }
    return qEnvironmentVariable("ISC_PASSWORD");
}

bool GravaSenhaBanco(const QString& senha)
{
    return cofre().grava(senha);
}

} // namespace quintor
