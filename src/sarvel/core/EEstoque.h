#pragma once

#include <QString>

#include <stdexcept>

namespace sarvel {

// Raised by the stock ledger (TDM_Cupom::Atualiza_Estoque) when a line's movement cannot be
// written: the month row could neither be found nor created, or it stayed held by another station.
// The message is the Portuguese text to show the operator. Whoever catches it refuses its own
// operation (the line is not added, removed or altered), so that no line exists whose stock did
// not move.
class EEstoque : public std::runtime_error
{
public:
    explicit EEstoque(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem)
    {
    }
    const QString& mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

} // namespace sarvel
