#pragma once

#include "kit/TAplicacao.h"

#include <functional>

namespace sarvel {

// The program's application object: the kit's exception net (kit::TAplicacao). Every exception
// that no handler of a form caught and that reaches the event loop is shown through
// TMensagens.MSG_Erro with its text, and the program goes on with the next event.
class TAplicacaoSarvel : public kit::TAplicacao
{
    Q_OBJECT
public:
    using kit::TAplicacao::TAplicacao;
};

// Runs one delivery; an exception it raises is shown through TMensagens.MSG_Erro (engine errors
// with the engine's message) and answered as "not handled" (false).
bool ApplicationEvents1Exception(const std::function<bool()>& entrega);

} // namespace sarvel
