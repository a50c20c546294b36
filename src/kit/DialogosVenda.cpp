#include "kit/DialogosVenda.h"

namespace kit {

namespace {
DialogosVenda& atual()
{
    static DialogosVenda dialogos;
    return dialogos;
}
} // namespace

void defineDialogosVenda(const DialogosVenda& dialogos)
{
    atual() = dialogos;
}

const DialogosVenda& dialogosVenda()
{
    return atual();
}

} // namespace kit
