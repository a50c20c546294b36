#include "platform/secrets/SecretStore.h"

#include <qt6keychain/keychain.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <optional>

#include <sys/socket.h>
#include <sys/un.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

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

// A job that answers at once (no store, or a session bus that does not answer).
class TrabalhoImediato final : public Trabalho
{
public:
    explicit TrabalhoImediato(Resposta resposta)
        : m_resposta(std::move(resposta))
    {
    }
    void inicia() override { emit terminou(m_resposta); }
    void abandona() override { deleteLater(); }

private:
    Resposta m_resposta;
};

// The unix socket of the session bus libdbus would connect to: DBUS_SESSION_BUS_ADDRESS (its first
// address), or the user bus of XDG_RUNTIME_DIR when that is unset. None for another transport.
struct SocketDoBarramento
{
    QByteArray caminho;
    bool abstrato = false;
};

std::optional<SocketDoBarramento> socketDoBarramento()
{
    const QByteArray endereco = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (endereco.isEmpty()) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty()) {
            return std::nullopt;
        }
        return SocketDoBarramento{runtime + "/bus", false};
    }
    const QByteArray primeiro = endereco.split(';').constFirst();
    if (!primeiro.startsWith("unix:")) {
        return std::nullopt;
    }
    for (const QByteArray& par : primeiro.mid(5).split(',')) {
        if (par.startsWith("path=")) {
            return SocketDoBarramento{QByteArray::fromPercentEncoding(par.mid(5)), false};
        }
        if (par.startsWith("abstract=")) {
            return SocketDoBarramento{QByteArray::fromPercentEncoding(par.mid(9)), true};
        }
    }
    return std::nullopt;
}

// Whether the session bus is there but silent: it takes the connection and gives no answer to the
// first line of the D-Bus handshake within `ms` (a bus daemon stopped or hung). QtDBus would wait
// on such a bus forever, with the window frozen. False when nothing listens there (QtDBus says so
// at once by itself) or the bus answered.
bool barramentoMudo(const SocketDoBarramento& alvo, int ms)
{
    sockaddr_un endereco{};
    endereco.sun_family = AF_UNIX;
    const qsizetype deslocamento = alvo.abstrato ? 1 : 0;
    if (alvo.caminho.isEmpty() || alvo.caminho.size() + deslocamento >= qsizetype(sizeof endereco.sun_path)) {
        return false;
    }
    std::memcpy(endereco.sun_path + deslocamento, alvo.caminho.constData(), size_t(alvo.caminho.size()));
    const auto tamanho = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(deslocamento + alvo.caminho.size())
                                   + (alvo.abstrato ? 0 : 1));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return false;
    }
    bool mudo = false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&endereco), tamanho) != 0) {
        // A listener whose queue is full accepts no one: as silent as one that never answers.
        mudo = errno == EAGAIN;
    } else {
        const QByteArray pedido = QByteArray(1, '\0') + "AUTH EXTERNAL " + QByteArray::number(::getuid()).toHex() + "\r\n";
        if (::send(fd, pedido.constData(), size_t(pedido.size()), MSG_NOSIGNAL) == pedido.size()) {
            pollfd espera{fd, POLLIN, 0};
            int n = 0;
            do {
                n = ::poll(&espera, 1, ms);
            } while (n < 0 && errno == EINTR);
            mudo = n == 0;
        }
    }
    ::close(fd);
    return mudo;
}

// Whether the session has a secret service QtKeychain can use (running or started on demand):
// without one QtKeychain answers with a bare "unknown error", which is no store at all.
QString semServicoDeSegredos()
{
    QDBusConnection barramento = QDBusConnection::sessionBus();
    if (!barramento.isConnected()) {
        return QStringLiteral("não há barramento de sessão do D-Bus");
    }
    QDBusConnectionInterface* interface = barramento.interface();
    if (interface == nullptr) {
        return QStringLiteral("o barramento de sessão do D-Bus não atende");
    }
    const QStringList ativaveis = interface->activatableServiceNames().value();
    for (const QString& nome : {QStringLiteral("org.freedesktop.secrets"), QStringLiteral("org.kde.kwalletd5"),
                                QStringLiteral("org.kde.kwalletd6"), QStringLiteral("org.kde.kwalletd")}) {
        if (interface->isServiceRegistered(nome).value() || ativaveis.contains(nome)) {
            return QString();
        }
    }
    return QStringLiteral("não há serviço de segredos no barramento de sessão do D-Bus");
}

class BackendKeychain final : public Backend
{
public:
    Trabalho* cria(Operacao operacao, const QString& servico, const QString& chave, const QString& segredo) override
    {
        // Asked first, with the wait of the store (at most 5 s): QtDBus would hang on a silent bus.
        if (const auto alvo = socketDoBarramento(); alvo && barramentoMudo(*alvo, std::clamp(SecretStore::espera(), 0, 5000))) {
            return new TrabalhoImediato(Resposta{Situacao::SemResposta, {}, QStringLiteral("o barramento de sessão do D-Bus não responde")});
        }
        if (const QString falta = semServicoDeSegredos(); !falta.isEmpty()) {
            return new TrabalhoImediato(Resposta{Situacao::SemCofre, {}, falta});
        }
        return new TrabalhoKeychain(operacao, servico, chave, segredo);
    }

    // The secret service's own search, which sees the entries of a locked collection without
    // unlocking it (no prompt): an entry found among the locked ones is there, behind the lock.
    // The attributes are those QtKeychain stores an entry under.
    std::optional<bool> entradaTrancada(const QString& servico, const QString& chave) override
    {
        QDBusConnection barramento = QDBusConnection::sessionBus();
        if (!barramento.isConnected()) {
            return std::nullopt;
        }
        QDBusMessage pergunta = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
            QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("SearchItems"));
        static const QMetaType registrado = qDBusRegisterMetaType<QMap<QString, QString>>();
        Q_UNUSED(registrado);
        QMap<QString, QString> atributos;
        atributos.insert(QStringLiteral("user"), chave);
        atributos.insert(QStringLiteral("server"), servico);
        pergunta << QVariant::fromValue(atributos);
        const QDBusMessage resposta = barramento.call(pergunta, QDBus::Block, std::clamp(SecretStore::espera(), 1, 5000));
        if (resposta.type() != QDBusMessage::ReplyMessage || resposta.arguments().size() < 2) {
            return std::nullopt;
        }
        const auto trancadas = qdbus_cast<QList<QDBusObjectPath>>(resposta.arguments().at(1));
        return !trancadas.isEmpty();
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
        // "No such entry" from a collection whose unlock was dismissed: the entry may be there.
        if (operacao == Backend::Operacao::Le && r.situacao == Situacao::NaoHa
            && backend().entradaTrancada(servico, chave).value_or(false)) {
            r.situacao = Situacao::Recusado;
            r.detalhe = QStringLiteral("a coleção que guarda a senha continua trancada (o pedido para destrancá-la "
                                       "foi recusado)");
        }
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

bool leSenhaDaEntrada(std::FILE* entrada, std::FILE* avisos, QString& senha)
{
    const int fd = ::fileno(entrada);
    termios antes{};
    bool semEco = false;
    if (fd >= 0 && ::isatty(fd) && ::tcgetattr(fd, &antes) == 0) {
        termios oculto = antes;
        oculto.c_lflag &= ~tcflag_t(ECHO);
        oculto.c_lflag |= ECHONL;
        semEco = ::tcsetattr(fd, TCSANOW, &oculto) == 0;
        std::fputs("Senha: ", avisos);
        std::fflush(avisos);
    }
    char linha[512] = {};
    const bool lida = std::fgets(linha, sizeof linha, entrada) != nullptr;
    if (semEco) {
        ::tcsetattr(fd, TCSANOW, &antes);
    }
    senha = lida ? QString::fromLocal8Bit(linha).remove(QLatin1Char('\n')).remove(QLatin1Char('\r')) : QString();
    std::memset(linha, 0, sizeof linha);
    return lida;
}

} // namespace secrets
