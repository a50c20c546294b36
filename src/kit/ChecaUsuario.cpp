/*
 * Computes the stored password digest: each UTF-16 unit times its one-based position, summed in 64
 * bits.
 */
#include "kit/ChecaUsuario.h"

namespace kit {

QString CodificaSenha(const QString& texto)
{
    qint64 soma = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        soma += qint64(i + 1) * texto.at(i).unicode();
    }
    return QString::number(soma);
}

} // namespace kit
