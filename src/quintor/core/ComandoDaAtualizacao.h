#pragma once

#include <functional>

namespace quintor {

// The start-up's scripts and upgrade, statement by statement: each statement they send, once it
// has gone through (committed, with what records it), passes here. Nothing listens in the
// program; tests end the program at a chosen statement to see that the next start finishes the
// work.
using AoComandoDaAtualizacao = std::function<void()>;
// Installs the listener (an empty one removes it); answers the one it replaces.
AoComandoDaAtualizacao DefineAoComandoDaAtualizacao(AoComandoDaAtualizacao ouvinte);
void ComandoDaAtualizacaoFeito();
// The moment a statement has been sent and its transaction is about to commit (the record of
// applied scripts as it is made, each statement of a script): where a program killed leaves the
// statement neither done nor undone until the engine sees it dead.
AoComandoDaAtualizacao DefineAoComandoPorConfirmar(AoComandoDaAtualizacao ouvinte);
void ComandoDaAtualizacaoPorConfirmar();

} // namespace quintor
