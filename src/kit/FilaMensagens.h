#pragma once

#include "kit/UMensagensTolm.h"

#include <QList>
#include <QString>

#include <stdexcept>
#include <utility>

namespace kit {

// Raised when a question or a modal form is asked for while a TFilaMensagens is alive: the
// operation that runs there holds the other stations' writes and cannot wait for the user.
class EDialogoProibido : public std::logic_error
{
public:
    explicit EDialogoProibido(const QString& texto);
};

// A scope in which TMensagens::MSG_Erro, MSG_Atencao and MSG_Informacao do not show their box but
// queue it; the queued boxes are shown, in the order they were asked for, when the outermost
// scope ends (mostra() or the destructor). Any other dialog inside the scope (a question, an
// option list, a supervisor release, a modal form run through ui::ModalRunner) raises
// EDialogoProibido before anything is shown.
//
// Scopes nest: an inner scope adds to the outer one's queue and shows nothing itself.
//
// Walk-through:
//     {
//         kit::TFilaMensagens fila;
//         db::TransactionGuard guarda(conexao);
//         ...                          // MSG_Erro(...) is queued here
//         guarda.commit();
//     }                                // the transaction has ended: the queued boxes show now
//
// Notes:
// - Declare the scope before the transaction guard, so that the guard ends first.
// - mostra() may be called before the end to show the queue at a chosen point; it empties it.
// - descarta() drops what is queued (nothing is shown).
class TFilaMensagens
{
public:
    TFilaMensagens();
    ~TFilaMensagens();
    TFilaMensagens(const TFilaMensagens&) = delete;
    TFilaMensagens& operator=(const TFilaMensagens&) = delete;

    // Ends the scope now (the destructor then does nothing) and shows the queue when this is
    // the outermost scope.
    void mostra();
    void descarta();
    // The texts queued so far (all scopes).
    static QStringList pendentes();
    // True while a scope is alive.
    static bool ativa();

    // Used by TMensagens: queues a box when a scope is alive; false when none is.
    static bool enfileira(TTipoMensagem tipo, const QString& texto);

private:
    bool m_viva = true;
    bool m_externa = false;
};

} // namespace kit
