#include "support/CofreDeTeste.h"

namespace testsupport {

namespace {

using secrets::Resposta;
using secrets::Situacao;

class TrabalhoDeTeste final : public secrets::Trabalho
{
public:
    TrabalhoDeTeste(CofreDeTeste& cofre, secrets::Backend::Operacao operacao, QString id, QString segredo)
        : m_cofre(cofre)
        , m_operacao(operacao)
        , m_id(std::move(id))
        , m_segredo(std::move(segredo))
    {
    }

    void inicia() override
    {
        // In Responde, a refused write is checked before the lock; `trancada` only makes reads
        // miss, so writes still land.
        switch (m_cofre.modo) {
        case CofreDeTeste::Modo::Responde:
            if (m_cofre.recusaGravacao && m_operacao == secrets::Backend::Operacao::Grava) {
                emit terminou(Resposta{Situacao::Recusado, {}, QStringLiteral("Access denied by user")});
                break;
            }
            if (m_cofre.trancada && m_operacao == secrets::Backend::Operacao::Le) {
                emit terminou(Resposta{Situacao::NaoHa, {}, QStringLiteral("Entry not found")});
                break;
            }
            emit terminou(m_cofre.executa(m_operacao, m_id, m_segredo));
            break;
        case CofreDeTeste::Modo::SemCofre:
            emit terminou(Resposta{Situacao::SemCofre, {}, QStringLiteral("No keychain service available")});
            break;
        case CofreDeTeste::Modo::Recusa:
            emit terminou(Resposta{Situacao::Recusado, {}, QStringLiteral("Access denied by user")});
            break;
        case CofreDeTeste::Modo::Falha:
            emit terminou(Resposta{Situacao::Falhou, {}, QStringLiteral("Unknown error")});
            break;
        case CofreDeTeste::Modo::Nunca:
        case CofreDeTeste::Modo::Tarde:
        case CofreDeTeste::Modo::Cancela:
            // Parked jobs answer only through `respondePendentes` (Nunca simply never calls it);
            // the QPointer list drops any job deleted meanwhile.
            m_cofre.pendentes.append(this);
            break;
        }
    }

    void abandona() override
    {
        m_abandonado = true;
        // Counted in every mode, even when the job is still parked.
        ++m_cofre.abandonados;
        if (m_cofre.modo == CofreDeTeste::Modo::Cancela) {
            // Cancelled: it answers (to no one) and is gone.
            emit terminou(Resposta{Situacao::Recusado, {}, QStringLiteral("Cancelled")});
            deleteLater();
        }
    }

    void respondeTarde()
    {
        // After a late answer, an abandoned job frees itself; one not abandoned stays with whoever
        // holds it.
        emit terminou(m_cofre.executa(m_operacao, m_id, m_segredo));
        if (m_abandonado) {
            deleteLater();
        }
    }

private:
    CofreDeTeste& m_cofre;
    secrets::Backend::Operacao m_operacao;
    QString m_id;
    QString m_segredo;
    bool m_abandonado = false;
};

} // namespace

CofreDeTeste::CofreDeTeste(Modo m)
    : modo(m)
{
    // Keeps the backend it replaces so the destructor can restore it.
    m_anterior = secrets::SecretStore::instala(this);
    m_esperaAnterior = secrets::SecretStore::espera();
    // A silent store gives up at the next turn of the loop: no time is measured.
    secrets::SecretStore::defineEspera(0);
}

CofreDeTeste::~CofreDeTeste()
{
    // Jobs still parked are deleted here; a QPointer already cleared yields delete of null.
    for (const QPointer<secrets::Trabalho>& t : pendentes) {
        delete t.data();
    }
    secrets::SecretStore::instala(m_anterior);
    secrets::SecretStore::defineEspera(m_esperaAnterior);
}

secrets::Trabalho* CofreDeTeste::cria(Operacao operacao, const QString& servico, const QString& chave,
                                      const QString& segredo)
{
    ++pedidos;
    // Service "s" and key "k" give the id "s/k", the same key `guardadas` and `entradaTrancada`
    // use.
    return new TrabalhoDeTeste(*this, operacao, servico + QLatin1Char('/') + chave, segredo);
}

std::optional<bool> CofreDeTeste::entradaTrancada(const QString& servico, const QString& chave)
{
    // Never empty: true only when locked and the entry is held.
    return trancada && guardadas.contains(servico + QLatin1Char('/') + chave);
}

secrets::Resposta CofreDeTeste::executa(Operacao operacao, const QString& id, const QString& segredo)
{
    switch (operacao) {
    case Operacao::Le:
        if (!guardadas.contains(id)) {
            return Resposta{Situacao::NaoHa, {}, {}};
        }
        return Resposta{Situacao::Feito, guardadas.value(id), {}};
    case Operacao::Grava:
        guardadas.insert(id, segredo);
        return Resposta{Situacao::Feito, {}, {}};
    case Operacao::Apaga:
        // Deleting an id that is not held answers NaoHa.
        return Resposta{guardadas.remove(id) > 0 ? Situacao::Feito : Situacao::NaoHa, {}, {}};
    }
    return Resposta{};
}

void CofreDeTeste::respondePendentes()
{
    // The list is copied and cleared first, so a job parked by a handler during these answers
    // waits for the next call.
    const QList<QPointer<secrets::Trabalho>> agora = pendentes;
    pendentes.clear();
    for (const QPointer<secrets::Trabalho>& t : agora) {
        if (t) {
            static_cast<TrabalhoDeTeste*>(t.data())->respondeTarde();
        }
    }
}

} // namespace testsupport
