#include "platform/secrets/SecretStore.h"

#include <qt6keychain/keychain.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QEventLoop>
#include <QTimer>

#include <optional>

namespace secrets {

namespace {

Resposta traduz(QKeychain::Job& job)
{
    Resposta r;
    r.detalhe = job.errorString();
    switch (job.error()) {
    case QKeychain::NoError:
        r.situacao = Situacao::Feito;
        r.detalhe.clear();
        if (auto* leitura = qobject_cast<QKeychain::ReadPasswordJob*>(&job)) {
            r.segredo = leitura->textData();
        }
        break;
    case QKeychain::EntryNotFound:
        r.situacao = Situacao::NaoHa;
        break;
    case QKeychain::AccessDeniedByUser:
    case QKeychain::AccessDenied:
        r.situacao = Situacao::Recusado;
        break;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        r.situacao = Situacao::SemCofre;
        break;
    case QKeychain::CouldNotDeleteEntry:
    case QKeychain::OtherError:
        r.situacao = Situacao::Falhou;
        break;
    }
    return r;
}

// A QtKeychain job. The job cannot be cancelled and must not be freed before it finishes (its
// backend calls back into it): it has no parent and deletes itself once finished; this object
// only relays its answer, or, abandoned, waits for it to delete itself too.
class TrabalhoKeychain final : public Trabalho
{
public:
    TrabalhoKeychain(Backend::Operacao operacao, const QString& servico, const QString& chave, const QString& segredo)
    {
        switch (operacao) {
        case Backend::Operacao::Le:
            m_job = new QKeychain::ReadPasswordJob(servico);
            break;
        case Backend::Operacao::Grava: {
            auto* gravacao = new QKeychain::WritePasswordJob(servico);
            gravacao->setTextData(segredo);
            m_job = gravacao;
            break;
        }
        case Backend::Operacao::Apaga:
            m_job = new QKeychain::DeletePasswordJob(servico);
            break;
        }
        m_job->setKey(chave);
        m_job->setAutoDelete(true);
        connect(m_job, &QKeychain::Job::finished, this, [this](QKeychain::Job* job) {
            if (m_abandonado) {
                deleteLater();
                return;
            }
            emit terminou(traduz(*job));
        });
    }
    void inicia() override { m_job->start(); }
    void abandona() override { m_abandonado = true; }

private:
    QKeychain::Job* m_job = nullptr;
    bool m_abandonado = false;
};

// A job that answers at once that there is no store.
class TrabalhoSemCofre final : public Trabalho
{
public:
    explicit TrabalhoSemCofre(QString detalhe)
        : m_detalhe(std::move(detalhe))
    {
    }
    void inicia() override { emit terminou(Resposta{Situacao::SemCofre, {}, m_detalhe}); }
    void abandona() override { deleteLater(); }

private:
    QString m_detalhe;
};

// Whether the session has a secret service QtKeychain can use (running or started on demand):
// without one QtKeychain answers with a bare "unknown error", which is no store at all.
QString semServicoDeSegredos()
{
    QDBusConnection barramento = QDBusConnection::sessionBus();
    if (!barramento.isConnected()) {
        return QStringLiteral("no D-Bus session bus");
    }
    QDBusConnectionInterface* interface = barramento.interface();
    if (interface == nullptr) {
        return QStringLiteral("no D-Bus bus interface");
    }
    const QStringList ativaveis = interface->activatableServiceNames().value();
    for (const QString& nome : {QStringLiteral("org.freedesktop.secrets"), QStringLiteral("org.kde.kwalletd5"),
                                QStringLiteral("org.kde.kwalletd6"), QStringLiteral("org.kde.kwalletd")}) {
        if (interface->isServiceRegistered(nome).value() || ativaveis.contains(nome)) {
            return QString();
        }
    }
    return QStringLiteral("no secret service on the session bus");
}

class BackendKeychain final : public Backend
{
public:
    Trabalho* cria(Operacao operacao, const QString& servico, const QString& chave, const QString& segredo) override
    {
        if (const QString falta = semServicoDeSegredos(); !falta.isEmpty()) {
            return new TrabalhoSemCofre(falta);
        }
        return new TrabalhoKeychain(operacao, servico, chave, segredo);
    }
};

Backend* g_backend = nullptr;
int g_espera = SecretStore::EsperaPadrao;

Backend& backend()
{
    static BackendKeychain desktop;
    return g_backend != nullptr ? *g_backend : desktop;
}

const char* nomeOperacao(Backend::Operacao operacao)
{
    switch (operacao) {
    case Backend::Operacao::Le:
        return "leitura";
    case Backend::Operacao::Grava:
        return "gravação";
    case Backend::Operacao::Apaga:
        return "remoção";
    }
    return "";
}

Resposta executa(Backend::Operacao operacao, const QString& servico, const QString& chave, const QString& segredo)
{
    Trabalho* trabalho = backend().cria(operacao, servico, chave, segredo);
    if (trabalho == nullptr) {
        return Resposta{Situacao::Falhou, {}, {}};
    }
    std::optional<Resposta> resposta;
    QEventLoop loop;
    // The loop is the context: once it is gone (the wait over) a late answer reaches nothing here.
    QObject::connect(trabalho, &Trabalho::terminou, &loop, [&resposta, &loop](const Resposta& r) {
        if (!resposta) {
            resposta = r;
        }
        loop.quit();
    });
    QTimer relogio;
    relogio.setSingleShot(true);
    QObject::connect(&relogio, &QTimer::timeout, &loop, &QEventLoop::quit);
    trabalho->inicia();
    if (!resposta) {
        relogio.start(g_espera);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    Resposta r;
    if (resposta) {
        trabalho->deleteLater();
        r = *resposta;
    } else {
        QObject::disconnect(trabalho, nullptr, &loop, nullptr);
        trabalho->abandona();
        r.situacao = Situacao::SemResposta;
    }
    // No store at all is the station's normal state; the programs say it where it matters.
    if (!r.conhecida() && r.situacao != Situacao::SemCofre) {
        qWarning("Cofre de senhas: %s de %s/%s: %s %s", nomeOperacao(operacao), qPrintable(servico), qPrintable(chave),
                 qPrintable(r.descricao()), qPrintable(r.detalhe));
    }
    return r;
}

} // namespace

Trabalho::~Trabalho() = default;

QString Resposta::descricao() const
{
    switch (situacao) {
    case Situacao::Feito:
        return QString();
    case Situacao::NaoHa:
        return QStringLiteral("O cofre de senhas do sistema não guarda esta senha.");
    case Situacao::SemCofre:
        return QStringLiteral("Esta estação não tem cofre de senhas do sistema (o serviço de segredos da sessão, "
                              "como o gnome-keyring ou o KWallet).");
    case Situacao::Recusado:
        return QStringLiteral("O cofre de senhas do sistema recusou o pedido, ou o pedido foi cancelado.");
    case Situacao::SemResposta:
        return QStringLiteral("O cofre de senhas do sistema não respondeu a tempo (um pedido de senha do cofre pode "
                              "ter ficado aberto na tela).");
    case Situacao::Falhou:
        return QStringLiteral("O cofre de senhas do sistema falhou.");
    }
    return QString();
}

Resposta SecretStore::le(const QString& servico, const QString& chave)
{
    return executa(Backend::Operacao::Le, servico, chave, QString());
}

Resposta SecretStore::grava(const QString& servico, const QString& chave, const QString& segredo)
{
    return executa(Backend::Operacao::Grava, servico, chave, segredo);
}

Resposta SecretStore::apaga(const QString& servico, const QString& chave)
{
    return executa(Backend::Operacao::Apaga, servico, chave, QString());
}

Backend* SecretStore::instala(Backend* novo)
{
    Backend* anterior = g_backend;
    g_backend = novo;
    return anterior;
}

int SecretStore::espera()
{
    return g_espera;
}

void SecretStore::defineEspera(int ms)
{
    g_espera = ms;
}

} // namespace secrets
