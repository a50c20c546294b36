#include "kit/LeituraCMC7.h"

namespace kit {

std::optional<DadosCMC7> LeCMC7(const QString& linha)
{
    if (linha.size() <= 33) {
        return std::nullopt;
    }
    // Positions are counted from 1, as printed on the cheque's band.
    auto trecho = [&](int de, int ate) { return linha.mid(de - 1, ate - de + 1).trimmed(); };
    return DadosCMC7{trecho(2, 4), trecho(5, 8), trecho(14, 19), trecho(25, 32)};
}

} // namespace kit
