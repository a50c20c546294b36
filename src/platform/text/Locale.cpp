/*
 * Builds the Brazilian Portuguese locale for the texts users see.
 */
#include "platform/text/Locale.h"

namespace text {

QLocale ptBR()
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}

} // namespace text
