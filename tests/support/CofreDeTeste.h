#pragma once

#include "platform/secrets/SecretStore.h"

#include <QHash>
#include <QList>
#include <QPointer>

namespace testsupport {

// A secret store the test controls, installed in place of the desktop's while it lives (the
// previous one and the wait are given back when it ends). Secrets live in `guardadas`, keyed
// "servico/chave".
//
// Modes:
//   Responde     answers at once (reads from `guardadas`, writes and deletes into it)
//   SemCofre     answers at once that there is no store
//   Recusa       answers at once that the request was refused (a prompt dismissed)
//   Falha        answers at once with another error
//   Nunca        never answers: the wait (0 ms here) ends, the store abandons the job
//   Tarde        answers only when the test calls respondePendentes(), after the wait ended
//   Cancela      silent until the store abandons the job, which then reports itself cancelled
// A job that never answered stays in `pendentes` (it deletes itself once answered).
class CofreDeTeste : public secrets::Backend
{
public:
    enum class Modo { Responde, SemCofre, Recusa, Falha, Nunca, Tarde, Cancela };

    explicit CofreDeTeste(Modo modo = Modo::Responde);
    ~CofreDeTeste() override;
    CofreDeTeste(const CofreDeTeste&) = delete;
    CofreDeTeste& operator=(const CofreDeTeste&) = delete;

    secrets::Trabalho* cria(Operacao operacao, const QString& servico, const QString& chave,
                            const QString& segredo) override;
    // Whether the entry is kept while the collection is locked (trancada).
    std::optional<bool> entradaTrancada(const QString& servico, const QString& chave) override;

    // The late answers of every pending job (as Responde would give them); a write answered late
    // does store the secret, as the real store would.
    void respondePendentes();

    Modo modo;
    // In Responde: writes are refused (a prompt dismissed), reads and deletes answered.
    bool recusaGravacao = false;
    // In Responde: the collection is locked and its unlock prompt dismissed: a read answers "no
    // such entry", as the secret service does, though the entry is kept (entradaTrancada tells).
    bool trancada = false;
    QHash<QString, QString> guardadas;
    int pedidos = 0;
    int abandonados = 0;
    QList<QPointer<secrets::Trabalho>> pendentes;

    secrets::Resposta executa(Operacao operacao, const QString& id, const QString& segredo);

private:
    secrets::Backend* m_anterior = nullptr;
    int m_esperaAnterior = 0;
};

} // namespace testsupport
