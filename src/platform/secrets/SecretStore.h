#pragma once

#include <QObject>
#include <QString>

#include <cstdio>
#include <optional>

namespace secrets {

// What became of one call to the secret store.
enum class Situacao {
    Feito,        // read: the store gave the secret; write / delete: the store confirmed it
    NaoHa,        // read / delete: the store answered that it holds no such entry
    SemCofre,     // no secret service on this station (no desktop session, none installed)
    Recusado,     // the person at the station or the store refused (prompt dismissed, no access)
    SemResposta,  // the store did not answer within the wait
    Falhou,       // any other error of the store
};

// The answer of one call. Only Feito means done; NaoHa is a known answer for a read (there is
// none). Every other situation is "unknown": a read gives no secret at all, never an empty one
// standing for it, and a write or delete did not happen as far as the caller can tell.
struct Resposta
{
    Situacao situacao = Situacao::Falhou;
    QString segredo;   // a read that found it
    QString detalhe;   // the store's own text (for the log; often in English)

    bool feito() const { return situacao == Situacao::Feito; }
    // A read whose answer is known: the secret, or that there is none.
    bool conhecida() const { return situacao == Situacao::Feito || situacao == Situacao::NaoHa; }
    // What happened, in Portuguese, for a message or the log ("" when done).
    QString descricao() const;
};

// One operation of a backend. Emits `terminou` at most once, at once (inside inicia()), later, or
// never.
class Trabalho : public QObject
{
    Q_OBJECT
public:
    ~Trabalho() override;
    virtual void inicia() = 0;
    // The caller stopped waiting: cancel when the backend can. The object then belongs to itself:
    // it deletes itself once the backend is done with it (an answer that comes later reaches no
    // one), and nothing the backend still answers to is freed before that.
    virtual void abandona() = 0;

signals:
    void terminou(const secrets::Resposta& resposta);
};

// Where the secrets go: the desktop's secret store (QtKeychain) unless a test installs its own.
class Backend
{
public:
    enum class Operacao { Le, Grava, Apaga };
    virtual ~Backend() = default;
    // A new operation, not started; the store starts it, waits for it and deletes or abandons it.
    virtual Trabalho* cria(Operacao operacao, const QString& servico, const QString& chave, const QString& segredo) = 0;
    // Asked after a read answered "no such entry": whether the store does hold that entry in a
    // collection that is still locked. The secret service answers a read whose unlock prompt was
    // dismissed as if the entry did not exist. Nothing when it cannot tell (no such question on
    // this store). Answers without a prompt.
    virtual std::optional<bool> entradaTrancada(const QString& servico, const QString& chave)
    {
        Q_UNUSED(servico);
        Q_UNUSED(chave);
        return std::nullopt;
    }
};

// The secret store of the programs: one place for every password they keep out of their settings
// files (Quintor's server and e-mail passwords, Sarvel's server password, TolmMail's passwords).
//
// Each call starts one operation and waits for its answer, at most espera() milliseconds, in a
// local event loop that delivers no user input (the window repaints; the person cannot act on
// it meanwhile). The secret service may show a prompt (unlock or create a keyring) that the
// person answers, dismisses or leaves open.
//
// - A write or delete counts only when the store answered without error (Feito); a settings file
//   keeps a password until then.
// - A read that was refused, failed or not answered in time is unknown (conhecida() false). A
//   read answered "no such entry" while the entry sits in a collection still locked (its unlock
//   prompt dismissed) is refused (Recusado), not "none".
// - An operation that outlives the wait is abandoned: the QtKeychain job cannot be cancelled, so
//   it is left to finish on its own and delete itself; its late answer reaches no one (a late
//   write may still store the secret, which is harmless: the file kept it too).
//
// Notes:
// - GUI thread only; the calls nest an event loop (timers and paint events run).
// - instala() takes no ownership and returns the backend it replaces; nullptr restores the
//   desktop's. Tests install their own, so that no test reaches the desktop of the person who runs
//   it; defineEspera(0) makes a silent backend give up at the next turn of the loop, with no time
//   measured.
// - A session bus that takes the connection but does not answer (its daemon stopped or hung) gives
//   SemResposta after at most min(espera(), 5 s), without QtDBus ever waiting on it; no session
//   bus at all, or one without a secret service, gives SemCofre at once.
// - QtKeychain runs its jobs one after the other: while one waits on an open prompt, the next
//   calls wait behind it and give SemResposta.
class SecretStore
{
public:
    static Resposta le(const QString& servico, const QString& chave);
    static Resposta grava(const QString& servico, const QString& chave, const QString& segredo);
    static Resposta apaga(const QString& servico, const QString& chave);

    static Backend* instala(Backend* backend);
    static int espera();
    static void defineEspera(int ms);
    static constexpr int EsperaPadrao = 30000;
};

// One line of `entrada` with its line end removed (false at the end of the input). At a terminal the
// typed text is not echoed, and `avisos` gets the prompt "Senha: " first.
bool leSenhaDaEntrada(std::FILE* entrada, std::FILE* avisos, QString& senha);

} // namespace secrets
